/*
 * Runs HTTP requests on one libcurl multi handle that moves only when it is driven. Start puts a
 * request in failedToStart_, in heldQueue_ or, through Launch, in running_. Drive lets curl work,
 * relaunches redirects as new hops and hands over what has ended. Poll completes those requests
 * and then runs their callbacks, while Advance only gathers them in settled_ for the next Poll.
 * The curl callbacks in Transfer write into the Request through a raw pointer, so the shared_ptr
 * in running_ is what keeps that pointer valid during a transfer.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Debug.h"
#include "engine/net/Request.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

namespace engine::net {
namespace {

// call_once makes the process-wide curl setup happen a single time, however many clients are
// created.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Line ends are stripped only at the back, because curl hands over header lines with their CR LF
// still attached.
std::string Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// Downloads grow under this name and take the real one only on success, so a half-written body
// never appears at the requested path. Opening, renaming and every cleanup must use the same name.
std::string PartPath(const Request& r, const std::string& path) {
    (void)r;
    return path + ".part";
}

// HTTP header names ignore case, so "location" matches "Location". The casts matter because
// tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsRedirectStatus(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Headers that describe the body or the answer wanted, never who asks: they may follow a redirect anywhere.
bool IsContentHeader(const std::string& name) {
    // This is a list of what may pass, so Authorization, Cookie or any custom header is dropped
    // when a redirect leaves the origin.
    for (const char* safe : {"Content-Type", "Content-Language", "Accept", "Accept-Language", "Expect", "User-Agent"})
        if (SameName(name, safe)) return true;
    return false;
}

struct Origin {
    std::string scheme, host, port;
    bool operator==(const Origin&) const = default;
};

// Scheme, host and port (the default one when none is written), lower case; empty parts for a bad address.
Origin OriginOf(const std::string& url) {
    Origin o;
    CURLU* u = curl_url();
    // With no flags set, curl refuses an address that has no scheme, and all three parts then stay
    // empty.
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        auto part = [&](CURLUPart which, unsigned flags) {
            char* text = nullptr;
            std::string out;
            if (curl_url_get(u, which, &text, flags) == CURLUE_OK && text) out = text;
            // curl allocated the text, so it is copied into out first and then released with
            // curl's own function.
            curl_free(text);
            for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return out;
        };
        o.scheme = part(CURLUPART_SCHEME, 0);
        o.host = part(CURLUPART_HOST, 0);
        o.port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    }
    curl_url_cleanup(u);
    return o;
}

// The descriptors this process has open, with what each one is (the listing's own is among them).
std::map<int, std::string> OpenDescriptors() {
    // The link target is kept beside the number because numbers are reused: the same number with
    // another target is a different descriptor. If the directory can't be opened, the map is
    // empty.
    std::map<int, std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        out[std::atoi(name.c_str())] = std::filesystem::read_symlink(entry.path(), ec).string();
    }
    return out;
}

// The slot is registered once per process, and SslContext and Verify must both use this same index
// to find the request.
int SslRequestIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

}  // namespace

// curl's callbacks reach a request's private state through this friend-free shim.
struct Transfer {
    // Connections are closed on exec, so a process the app starts (a web view's helper) never holds one open
    // after the app or its peer closed it.
    static curl_socket_t OpenSocket(void*, curlsocktype, curl_sockaddr* address) {
        // Setting the flag inside the socket call leaves no moment in which another thread could
        // start a process that inherits the socket.
        return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    // curl takes any return value other than n as a failure and ends the transfer with a write
    // error. The flag set just before tells Complete which message to give.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<Request*>(user);
        const std::size_t n = size * count;
        if (IsRedirectStatus(r->hopCode_) && r->hopHasLocation_) return n;  // the next hop's answer counts
        // Zero means no limit. With a limit of 1000 and 900 bytes stored, a chunk of 100 still
        // fits, while a chunk of 200 is refused whole and nothing of it is kept.
        if (r->maxResponseBytes_ != 0 && r->downloadedBytes_ + n > r->maxResponseBytes_) {
            r->overLimit_ = true;
            return 0;
        }
        if (r->file_) {
            if (std::fwrite(data, 1, n, r->file_) != n) {
                r->writeFailed_ = true;
                return 0;
            }
        } else {
            r->body_.insert(r->body_.end(), data, data + n);
        }
        r->downloadedBytes_ += n;
        return n;
    }

    static size_t Header(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<Request*>(user);
        const std::string_view line(data, size * count);
        // Searching backwards from position 0 tests only the start of the line.
        if (line.rfind("HTTP/", 0) == 0) {
            // A new answer (after an interim 100 or a redirect): only the final one's headers count.
            r->statusLine_ = Trim(line);
            r->responseHeaders_.clear();
            const auto space = r->statusLine_.find(' ');
            // For "HTTP/1.1 404 Not Found" the number is read from after the first space, giving
            // 404; atol stops at the next space.
            r->hopCode_ = space == std::string::npos ? 0 : std::atol(r->statusLine_.c_str() + space + 1);
            r->hopHasLocation_ = false;
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            r->responseHeaders_.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
            // Headers arrive before the body, so Write can rely on this flag. A 302 without
            // Location is not skipped there, and its body is kept as the final answer.
            if (SameName(r->responseHeaders_.back().first, "Location")) r->hopHasLocation_ = true;
        }
        return size * count;
    }

    // curl passes a total of 0 while the length is unknown, so expectedBytes_ keeps the 0 that
    // Launch gave it. Returning anything but 0 would abort the transfer in most cases.
    static int Progress(void* user, curl_off_t downloadTotal, curl_off_t, curl_off_t, curl_off_t) {
        auto* r = static_cast<Request*>(user);
        if (downloadTotal > 0) r->expectedBytes_ = static_cast<std::uint64_t>(downloadTotal);
        return 0;
    }

    // OpenSSL calls this while it checks the certificates of the chain. Returning 1 lets the check
    // go on and 0 fails the handshake.
    static int Verify(int preverified, X509_STORE_CTX* store) {
        if (!preverified) return 0;  // the standard validation refused: nothing may overrule it
        // Depth 0 is the server's own certificate. The issuers above it pass on the standard
        // result alone.
        if (X509_STORE_CTX_get_error_depth(store) != 0) return 1;
        // The way back to the request runs from the store context to the SSL object, to its
        // SSL_CTX and to the slot filled by SslContext.
        auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
        auto* r = ssl ? static_cast<Request*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), SslRequestIndex())) : nullptr;
        if (!r || !r->certificateHandler_) return 1;
        X509* cert = X509_STORE_CTX_get_current_cert(store);
        // Called with a null output, i2d_X509 only returns the encoded length. A missing or
        // unencodable certificate is refused.
        const int length = cert ? i2d_X509(cert, nullptr) : -1;
        if (length <= 0) return 0;
        std::vector<std::uint8_t> der(static_cast<std::size_t>(length));
        // i2d_X509 moves the pointer it is given past the written bytes, so it gets a separate
        // copy of the vector's address.
        unsigned char* out = der.data();
        i2d_X509(cert, &out);
        // Starts as false, so a handler that throws counts as a refusal. The exception is caught
        // here because it must not unwind through OpenSSL's C code.
        bool accepted = false;
        try {
            accepted = r->certificateHandler_->ValidateCertificate(der);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("certificate handler failed: ") + e.what());
        }
        // Lets Complete report the refusal by name instead of curl's general handshake error.
        if (!accepted) r->certificateRefused_ = true;
        return accepted ? 1 : 0;
    }

    // curl calls this with the SSL_CTX it has prepared, before the connection is made. The context
    // then carries the request pointer that Verify looks up, and peer verification stays on.
    static CURLcode SslContext(CURL*, void* context, void* user) {
        auto* ctx = static_cast<SSL_CTX*>(context);
        SSL_CTX_set_ex_data(ctx, SslRequestIndex(), user);
        SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, Verify);
        return CURLE_OK;
    }
};

HttpClient::HttpClient() {
    // Taken before GlobalInit, so that whatever curl opens from here on shows up as new in the
    // comparison below.
    const std::map<int, std::string> before = OpenDescriptors();
    GlobalInit();
    multi_ = curl_multi_init();
    // curl makes its own descriptors (the multi handle's wake-up pair) without close-on-exec: mark what it opened.
    for (const auto& [fd, what] : OpenDescriptors())
        if (auto it = before.find(fd); it == before.end() || it->second != what)
            ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    // Registered last and removed first in the destructor, because Advance and AwaitProgress need
    // a live multi handle.
    engine::TimeLockstep::AddSource(this);
}

HttpClient::~HttpClient() {
    engine::TimeLockstep::RemoveSource(this);
    // Requests are shared and may outlive the client, so each is given a final result and loses
    // its pointers to the client and the handle. Its completion callback is not run. Requests in
    // the held line have no handle yet, and curl's cleanup accepts null.
    auto abandon = [this](Request& request) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request.easy_));
        curl_easy_cleanup(static_cast<CURL*>(request.easy_));
        request.easy_ = nullptr;
        request.client_ = nullptr;
        if (request.file_) {
            std::fclose(request.file_);
            request.file_ = nullptr;
            std::error_code ignored;
            std::filesystem::remove(PartPath(request, request.downloadPath_), ignored);
        }
        request.result_ = RequestResult::ConnectionError;
        request.error_ = "Request aborted";
    };
    for (auto& [easy, request] : running_) abandon(*request);
    for (Settled& d : settled_) abandon(*d.request);
    for (auto& request : heldQueue_) abandon(*request);
    running_.clear();
    settled_.clear();
    heldQueue_.clear();
    // The multi handle goes last, after the easy handles have been taken out of it.
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Nothing is probed here: the answer comes from the latest transfer that told something about the
// network. Complete sets and clears the flag.
NetworkReachability HttpClient::GetInternetReachability() const {
    return lastReachFailed_ ? NetworkReachability::NotReachable : setting_;
}

// A request that can't start is not reported from inside this call. It waits in failedToStart_, so
// its callback runs from the next Poll, like that of any other request.
void HttpClient::Start(std::shared_ptr<Request> request) {
    Request& r = *request;
    if (!r.startError_.empty()) {
        failedToStart_.push_back(std::move(request));
        return;
    }
    if (r.kind_ == DownloadKind::File) {
        // Opening for writing empties a leftover part file at the same path.
        r.file_ = std::fopen(PartPath(r, r.downloadPath_).c_str(), "wbe");  // closed on exec
        if (!r.file_) {
            r.startError_ = "cannot create download file";
            r.startErrorResult_ = RequestResult::DataProcessingError;
            failedToStart_.push_back(std::move(request));
            return;
        }
    }
    // The total timeout counts from here, across all redirect hops.
    r.sentAt_ = std::chrono::steady_clock::now();
    // Poll uses this number to deliver held answers in sending order.
    r.sendNumber_ = ++sendCount_;
    // Redirects change only these hop copies, so the address, method and headers the caller set
    // stay as they were.
    r.hopUrl_ = r.url_;
    r.hopMethod_ = r.method_;
    r.hopHeaders_ = r.requestHeaders_;
    // POST and PUT count as having a body even when it is empty, so they still announce a length
    // of 0.
    r.hopHasBody_ = r.method_ == RequestMethod::Post || r.method_ == RequestMethod::Put || !r.requestBody_.empty();
    // The queue is tested as well as the running ones, because after an Abort the line can still
    // have waiters while nothing held is running. A new request must not overtake them.
    if (engine::TimeLockstep::IsOn() && IsHeld(r.hopUrl_) && (HeldRunning() || !heldQueue_.empty())) {
        r.client_ = this;  // so that Abort finds it in the line
        heldQueue_.push_back(std::move(request));
        return;
    }
    Launch(std::move(request));
}

bool HttpClient::IsHeld(const std::string& url) {
    for (const std::string& origin : engine::TimeLockstep::HeldOrigins())
        if (SameOrigin(url, origin)) return true;
    return false;
}

// Looks only at running_, so a held request that has settled but is not yet completed does not
// block the next one.
bool HttpClient::HeldRunning() const {
    return std::any_of(running_.begin(), running_.end(), [](const auto& entry) { return entry.second->held_; });
}

// Starts one hop on a fresh easy handle from the hop fields. It serves first sends, redirects and
// requests leaving the held line. The reference r stays valid after the move because running_
// takes over the shared_ptr.
void HttpClient::Launch(std::shared_ptr<Request> request) {
    Request& r = *request;
    // Decided anew for each hop, since a redirect may enter or leave a held origin.
    r.held_ = IsHeld(r.hopUrl_);
    if (r.redirects_ == 0) r.launchedAt_ = std::chrono::steady_clock::now();
    long timeoutMs = 0;
    if (r.timeoutSeconds_ > 0 && !r.held_) {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - r.sentAt_);
        // A 10 s limit with 3 s already spent leaves 7000 ms. When the time is used up the result
        // would be zero or negative, and curl reads 0 as no limit, so the floor is 1 ms.
        timeoutMs = std::max<long>(1, r.timeoutSeconds_ * 1000L - static_cast<long>(spent.count()));
    }
    r.hopCode_ = 0;
    r.hopHasLocation_ = false;
    r.expectedBytes_ = 0;

    CURL* easy = curl_easy_init();
    // curl writes into this buffer for as long as the handle lives, so it belongs to the request.
    // Refilling it also clears the previous hop's text.
    r.errorBuffer_.assign(CURL_ERROR_SIZE, '\0');
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.errorBuffer_.data());
    curl_easy_setopt(easy, CURLOPT_URL, r.hopUrl_.c_str());
    // Keeps curl from using signals for its timeouts, which is unsuitable in a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &Transfer::OpenSocket);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, hop by hop, so each hop's headers and scheme can be checked.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &r);
    // Without this, curl never calls Progress.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (timeoutMs > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Two limits work together: one bounds the connecting phase, the other ends a transfer that
    // stays below 1 byte per second for the given time. Both end in the same curl code as the
    // total timeout, which Complete has to tell apart.
    if (r.idleTimeoutSeconds_ > 0 && !r.held_) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(r.idleTimeoutSeconds_));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(r.idleTimeoutSeconds_));
    }
    if (r.certificateHandler_) {
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &Transfer::SslContext);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &r);
        // A reused connection would skip the handler.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        // Closing the connection afterwards also keeps it out of the pool that later requests draw
        // from.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }

    switch (r.hopMethod_) {
        case RequestMethod::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
        case RequestMethod::Post: curl_easy_setopt(easy, CURLOPT_POST, 1L); break;
        case RequestMethod::Put: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT"); break;
        case RequestMethod::Delete: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
    }
    if (r.hopHasBody_) {
        static const char kEmpty[] = "";
        // The explicit size lets the body contain zero bytes, since curl would otherwise measure
        // it as a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.requestBody_.size()));
        // curl does not copy this data, so requestBody_ must stay unchanged until the transfer
        // ends. An empty vector may give a null pointer, which would make curl ask a read callback
        // for the body, hence kEmpty.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         r.requestBody_.empty() ? kEmpty : reinterpret_cast<const char*>(r.requestBody_.data()));
    }

    // This is the previous hop's list. FollowRedirect has already destroyed the handle that used
    // it, so it can be freed now.
    if (r.headerList_) {
        curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
        r.headerList_ = nullptr;
    }
    curl_slist* list = nullptr;
    auto has = [&](const char* name) {
        return std::any_of(r.hopHeaders_.begin(), r.hopHeaders_.end(), [&](const auto& h) { return SameName(h.first, name); });
    };
    for (const auto& [name, value] : r.hopHeaders_) {
        // "Name:" alone would tell curl to drop the header; "Name;" sends it with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    // curl would otherwise add a form content type of its own to every body.
    if (r.hopHasBody_ && !has("Content-Type")) list = curl_slist_append(list, "Content-Type:");
    // An empty Expect stops curl from adding "Expect: 100-continue" by itself and waiting for the
    // interim answer before it sends the body.
    if (!r.useHttpContinue_ && !has("Expect")) list = curl_slist_append(list, "Expect:");
    // curl keeps only a pointer to the list, so the request owns it until the handle is gone.
    r.headerList_ = list;
    if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    r.easy_ = easy;
    r.client_ = this;
    running_.emplace(easy, std::move(request));
    // Adding the handle only queues the transfer; data moves when Drive next calls
    // curl_multi_perform.
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
}

// Returns true when the next hop has been launched, and request has then been moved away. False
// leaves it with the caller to complete, either as an ordinary answer or with redirectRefusal_
// set.
bool HttpClient::FollowRedirect(std::shared_ptr<Request>& request) {
    Request& r = *request;
    CURL* easy = static_cast<CURL*>(r.easy_);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    // With automatic following switched off, curl reports here the address it would have gone to,
    // with a relative Location already made absolute.
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
    if (!IsRedirectStatus(status) || !location || !*location) return false;

    // The text belongs to the easy handle, so it is copied before that handle is cleaned up below.
    std::string next = location;
    const std::string refusal = RedirectRefusal(r.hopUrl_, next, r.redirects_);

    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    r.easy_ = nullptr;
    if (!refusal.empty()) {
        r.redirectRefusal_ = refusal;
        return false;
    }
    ++r.redirects_;
    // Must be compared before hopUrl_ is overwritten. Going from http to https on the same host
    // counts as another origin.
    const bool sameOrigin = SameOrigin(r.hopUrl_, next);
    r.hopUrl_ = std::move(next);
    if (!sameOrigin) {
        // Credentials belong to the origin they were set for: another origin gets only the content headers.
        std::erase_if(r.hopHeaders_, [](const auto& h) { return !IsContentHeader(h.first); });
    }
    // 303 turns every method into GET, 301 and 302 do so only for POST, and 307 and 308 repeat the
    // method and body unchanged.
    if (status == 303 || ((status == 301 || status == 302) && r.hopMethod_ == RequestMethod::Post)) {
        r.hopMethod_ = RequestMethod::Get;
        r.hopHasBody_ = false;
    }
    Launch(std::move(request));
    return true;
}

// An empty result means the redirect may be followed. redirectsSoFar does not count the one being
// judged, so exactly kMaxRedirects hops are followed. A step up from http to https is allowed.
std::string HttpClient::RedirectRefusal(const std::string& from, const std::string& to, int redirectsSoFar) {
    const Origin a = OriginOf(from), b = OriginOf(to);
    if (redirectsSoFar >= kMaxRedirects) return "too many redirects";
    if (b.host.empty() || (b.scheme != "http" && b.scheme != "https")) return "redirect to an unsupported address refused";
    if (a.scheme == "https" && b.scheme == "http") return "redirect from https to http refused";
    return "";
}

bool HttpClient::SameOrigin(const std::string& a, const std::string& b) { return OriginOf(a) == OriginOf(b); }

// Looks through the running, settled and waiting requests in turn. One that is in none of them,
// because it has completed or failed to start, is left as it is. The completion callback is not
// run.
void HttpClient::Abort(Request& r) {
    // Holds the request through the rest of the method, because the entry erased below may have
    // been its last owner.
    std::shared_ptr<Request> keep;
    if (auto it = running_.find(r.easy_); it != running_.end()) {
        keep = it->second;
        running_.erase(it);
    } else if (auto s = std::find_if(settled_.begin(), settled_.end(), [&r](const Settled& d) { return d.request.get() == &r; });
               s != settled_.end()) {
        keep = s->request;
        settled_.erase(s);
    } else if (auto q = std::find_if(heldQueue_.begin(), heldQueue_.end(), [&r](const auto& queued) { return queued.get() == &r; });
               q != heldQueue_.end()) {
        keep = *q;
        heldQueue_.erase(q);
    } else {
        return;
    }
    // A request from the held line has no handle here; curl rejects the null in the first call and
    // ignores it in the second.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(r.easy_));
    curl_easy_cleanup(static_cast<CURL*>(r.easy_));
    r.easy_ = nullptr;
    r.client_ = nullptr;
    if (r.file_) {
        std::fclose(r.file_);
        r.file_ = nullptr;
        std::error_code ignored;
        std::filesystem::remove(PartPath(r, r.downloadPath_), ignored);
    }
    r.body_.clear();
    r.result_ = RequestResult::ConnectionError;
    r.error_ = "Request aborted";
}

// Gives a request its final result and releases what the transfer used. It is reached after a
// refused redirect, a failed start or an ended transfer, and the branches are tested in that
// order. Callbacks are left to Poll.
void HttpClient::Complete(Request& r, int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    if (!r.redirectRefusal_.empty()) {
        // The refused hop's handle is gone already; the request ends as a connection error.
        r.client_ = nullptr;
        if (r.headerList_) {
            curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
            r.headerList_ = nullptr;
        }
        if (r.file_) {
            std::fclose(r.file_);
            r.file_ = nullptr;
            std::error_code ignored;
            std::filesystem::remove(PartPath(r, r.downloadPath_), ignored);
        }
        r.responseCode_ = 0;
        r.body_.clear();
        r.result_ = RequestResult::ConnectionError;
        r.error_ = r.redirectRefusal_;
        return;
    }
    if (r.easy_) {
        long status = 0;
        // The status has to be read before the handle is destroyed.
        curl_easy_getinfo(static_cast<CURL*>(r.easy_), CURLINFO_RESPONSE_CODE, &status);
        r.responseCode_ = status;
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(r.easy_));
        curl_easy_cleanup(static_cast<CURL*>(r.easy_));
        r.easy_ = nullptr;
    }
    r.client_ = nullptr;
    if (r.headerList_) {
        curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
        r.headerList_ = nullptr;
    }
    bool fileOk = true;
    if (r.file_) {
        // Closing writes out the last buffered bytes, so a full disk may show only here. The file
        // must also be closed before it is renamed.
        fileOk = std::fclose(r.file_) == 0;
        r.file_ = nullptr;
    }

    if (!r.startError_.empty()) {
        r.result_ = r.startErrorResult_;
        r.error_ = r.startError_;
        return;
    }

    if (code != CURLE_OK) {
        // Both flags come from Write and reach this point as a plain curl write error, so they are
        // tested before the code.
        if (r.overLimit_) {
            r.result_ = RequestResult::DataProcessingError;
            r.error_ = "response body exceeds " + std::to_string(r.maxResponseBytes_) + " bytes";
        } else if (r.writeFailed_) {
            r.result_ = RequestResult::DataProcessingError;
            r.error_ = "cannot write download file";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            // No whole answer in time: the caller sees no status, whatever part of an answer came.
            r.result_ = RequestResult::ConnectionError;
            r.responseCode_ = 0;
            const auto spent = std::chrono::steady_clock::now() - r.sentAt_;
            // The total and idle limits share one curl code, so the elapsed time tells them apart.
            // With a 10 s limit, anything from 9.95 s counts as the total; the 50 ms allow for a
            // timer that fires slightly early.
            const bool whole = r.timeoutSeconds_ > 0 && spent >= std::chrono::seconds(r.timeoutSeconds_) -
                                                                   std::chrono::milliseconds(50);
            r.error_ = whole ? "Request timed out after " + std::to_string(r.timeoutSeconds_) + " s"
                             : "Request timed out: nothing arrived for " + std::to_string(r.idleTimeoutSeconds_) + " s";
        } else {
            r.result_ = RequestResult::ConnectionError;
            // The most specific reason wins: the handler's refusal, then curl's detailed text,
            // then its general text for the code.
            r.error_ = r.certificateRefused_ ? "server certificate refused"
                       : r.errorBuffer_[0] ? std::string(r.errorBuffer_.data())
                                           : std::string(curl_easy_strerror(code));
        }
        // A partial body is dropped when the transfer fails. An answer of 400 or above keeps its
        // body, so the caller can read the server's explanation.
        r.body_.clear();
        // Only failures to find, connect to or hear from the peer count against the network. A
        // refused certificate or a full disk leaves the flag as it was.
        if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY || code == CURLE_COULDNT_CONNECT ||
            code == CURLE_OPERATION_TIMEDOUT)
            lastReachFailed_ = true;
    } else {
        // Any whole answer proves the network works, even a 404.
        lastReachFailed_ = false;
        if (r.responseCode_ >= 400) {
            r.result_ = RequestResult::ProtocolError;
            r.error_ = r.statusLine_.empty() ? "HTTP " + std::to_string(r.responseCode_) : r.statusLine_;
        } else if (!fileOk) {
            r.result_ = RequestResult::DataProcessingError;
            r.error_ = "cannot write download file";
        } else {
            r.result_ = RequestResult::Success;
        }
    }

    if (r.kind_ == DownloadKind::File) {
        const std::string part = PartPath(r, r.downloadPath_);
        std::error_code error;
        if (r.result_ == RequestResult::Success) {
            // Both names are in the same directory, so the rename puts the finished file in place
            // in one step and replaces an older one. If it fails, the result changes and the part
            // file is removed below.
            std::filesystem::rename(part, r.downloadPath_, error);
            if (error) {
                r.result_ = RequestResult::DataProcessingError;
                r.error_ = "cannot write download file";
            }
        }
        if (r.result_ != RequestResult::Success) std::filesystem::remove(part, error);
    } else if (r.result_ == RequestResult::Success && r.kind_ == DownloadKind::Texture) {
        RgbaImage image;
        std::string why;
        // Decoding runs inside Poll, and a body that can't be decoded turns a successful transfer
        // into a data error.
        if (ImageCodec::Decode(r.body_.data(), r.body_.size(), image, why)) {
            r.image_ = std::move(image);
        } else {
            r.result_ = RequestResult::DataProcessingError;
            r.error_ = "cannot decode image: " + why;
        }
    } else if (r.result_ == RequestResult::Success && r.kind_ == DownloadKind::AudioClip) {
        OggVorbisInfo info;
        std::string why;
        // Only the stream's information is stored; the encoded bytes stay in body_.
        if (OggVorbis::Probe(r.body_.data(), r.body_.size(), info, why)) {
            r.audio_ = info;
        } else {
            r.result_ = RequestResult::DataProcessingError;
            r.error_ = "cannot decode audio: " + why;
        }
    }
}

// Lets curl do what it can without waiting, then collects the ended transfers into done. The
// caller decides when they are completed.
void HttpClient::Drive(std::vector<Settled>& done) {
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = running_.find(message->easy_handle);
        if (it == running_.end()) continue;
        std::shared_ptr<Request> request = std::move(it->second);
        running_.erase(it);
        const CURLcode result = message->data.result;  // the message dies with its handle, which a redirect frees
        if (result == CURLE_OK && FollowRedirect(request)) continue;
        // Read before the move: the initializer runs from left to right, so request would already
        // be empty when its flag was needed.
        const bool held = request->held_;
        done.push_back({std::move(request), int(result), held});
    }
    // The next exchange in the held line starts once the one before has its answer.
    const bool lockstep = engine::TimeLockstep::IsOn();
    // Under lockstep, launching a held request makes HeldRunning true, so one leaves the line at a
    // time. With lockstep off, the whole line is launched.
    while (!heldQueue_.empty() && (!lockstep || !HeldRunning())) {
        std::shared_ptr<Request> next = std::move(heldQueue_.front());
        heldQueue_.pop_front();
        Launch(std::move(next));
    }
}

// Drives the transfers without completing any, so no callback runs here. Returns the held exchange
// that has been on the wire longest, or nothing when none is outstanding.
std::optional<engine::TimeLockstep::Pending> HttpClient::Advance() {
    Drive(settled_);
    // An exchange's limit counts from its start on the wire, not from its wait in the held line.
    std::optional<engine::TimeLockstep::Pending> oldest;
    auto consider = [&oldest](const Request& request, std::chrono::steady_clock::time_point since) {
        if (oldest && since >= oldest->since) return;
        // Indexed by the method's enum value, so the order must match RequestMethod.
        static const char* const kMethods[] = {"GET", "POST", "PUT", "DELETE"};
        const std::string url = request.hopUrl_.substr(0, request.hopUrl_.find_first_of("?#"));  // queries may carry ids
        oldest = engine::TimeLockstep::Pending{std::string(kMethods[int(request.hopMethod_)]) + " " + url, since};
    };
    for (const auto& [easy, request] : running_)
        if (request->held_) consider(*request, request->launchedAt_);
    // A waiting request is given the current time, so its wait is not counted against it.
    if (!oldest && !heldQueue_.empty()) consider(*heldQueue_.front(), std::chrono::steady_clock::now());
    return oldest;
}

void HttpClient::AwaitProgress(std::chrono::milliseconds timeout) { Wait(int(timeout.count())); }

void HttpClient::Poll() {
    std::vector<std::shared_ptr<Request>> finished;
    // Swapped out first, so a request that a callback starts and that fails at once is handled by
    // the next Poll.
    finished.swap(failedToStart_);
    for (auto& r : finished) Complete(*r, CURLE_OK);

    // What ended before this Poll (between frames, in a lockstep run): held answers in the order they were sent.
    std::vector<Settled> done;
    // settled_ must be empty before the loop below, which may put requests back into it.
    done.swap(settled_);
    std::stable_sort(done.begin(), done.end(), [](const Settled& a, const Settled& b) {
        // Held answers go first, by sending number; the others keep the order in which they ended.
        // For held 5, a free one and held 3, the result is 3, 5, then the free one.
        if (a.held != b.held) return a.held;
        return a.held && a.request->sendNumber_ < b.request->sendNumber_;
    });
    // Entries below this index ended before this Poll, and Drive appends the newer ones after
    // them.
    const std::size_t before = done.size();
    Drive(done);
    const bool lockstep = engine::TimeLockstep::IsOn();
    for (std::size_t i = 0; i < done.size(); ++i) {
        Settled& d = done[i];
        if (i >= before && lockstep && d.held) {
            // A held answer that ends inside this Poll completes at the next one, as if it had ended between
            // frames: it is the frame after the request's that sees it, on every run.
            settled_.push_back(std::move(d));
            continue;
        }
        Complete(*d.request, d.code);
        finished.push_back(std::move(d.request));
    }
    // Callbacks start only after every finished request has its result, and they are free to call
    // Start. An Abort on another request in this list finds it in no queue and changes nothing.
    for (auto& request : finished) {
        if (!request->onComplete_) continue;
        // Taken out of the request before the call, so it can't run twice, and whatever it
        // captured is released when this round ends.
        auto callback = std::move(request->onComplete_);
        try {
            callback(*request);
        } catch (const std::exception& e) {
            // The exception is logged and goes no further, so the remaining callbacks still run.
            engine::Debug::LogError(std::string("request callback failed: ") + e.what());
        }
    }
}

// Returns early when a transfer has activity, and sleeps for the full time when there is nothing
// to watch. It moves no data itself; that takes the next Drive.
void HttpClient::Wait(int milliseconds) {
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, nullptr);
}

}  // namespace engine::net
