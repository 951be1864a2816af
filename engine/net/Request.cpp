/*
 * Builds a request, hands it to an HttpClient and gives typed access to what came back. The
 * factories fix the method and the kind of download, the setters adjust the rest, and Send passes
 * shared ownership to the client. Sending freezes the configuration: from then on the setters,
 * apart from the completion callback, do nothing. The getters read response fields that nothing
 * here fills in.
 */
#include "engine/net/Request.h"

#include "engine/net/HttpClient.h"
#include "engine/net/NetService.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>

namespace engine::net {
namespace {
// Header names compare without regard to case. The casts matter because std::tolower is undefined
// for negative char values.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
// A name may not hold a colon, spaces, control characters or DEL. A value may be empty and may
// hold spaces and tabs, but no line break or NUL.
bool ValidHeader(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    for (char c : name)
        if (c == ':' || static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    for (char c : value)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}
}  // namespace

Request::Request(RequestMethod method, std::string url) : method_(method), url_(std::move(url)) {}

// The request owns both handles. curl reads the header list during the transfer without copying
// it, so the request must outlive its transfer.
Request::~Request() {
    if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    if (file_) std::fclose(file_);
}

std::shared_ptr<Request> Request::Get(std::string url) {
    return std::shared_ptr<Request>(new Request(RequestMethod::Get, std::move(url)));
}
std::shared_ptr<Request> Request::Post(std::string url, std::vector<std::uint8_t> body) {
    auto r = std::shared_ptr<Request>(new Request(RequestMethod::Post, std::move(url)));
    r->requestBody_ = std::move(body);
    return r;
}
std::shared_ptr<Request> Request::Post(std::string url, const std::string& body) {
    return Post(std::move(url), std::vector<std::uint8_t>(body.begin(), body.end()));
}
std::shared_ptr<Request> Request::Put(std::string url, std::vector<std::uint8_t> body) {
    auto r = std::shared_ptr<Request>(new Request(RequestMethod::Put, std::move(url)));
    r->requestBody_ = std::move(body);
    return r;
}
std::shared_ptr<Request> Request::Put(std::string url, const std::string& body) {
    return Put(std::move(url), std::vector<std::uint8_t>(body.begin(), body.end()));
}
std::shared_ptr<Request> Request::Delete(std::string url) {
    return std::shared_ptr<Request>(new Request(RequestMethod::Delete, std::move(url)));
}
std::shared_ptr<Request> Request::GetTexture(std::string url) {
    auto r = Get(std::move(url));
    r->kind_ = DownloadKind::Texture;
    return r;
}
std::shared_ptr<Request> Request::GetAudioClip(std::string url) {
    auto r = Get(std::move(url));
    r->kind_ = DownloadKind::AudioClip;
    return r;
}

// Setting a name again, in any case, replaces the value and keeps the first spelling: "Accept"
// then "accept" leaves one entry called "Accept". After a refused header, a later good one does
// not clear startError_.
void Request::SetRequestHeader(const std::string& name, const std::string& value) {
    if (sent_) return;
    if (!ValidHeader(name, value)) {
        // Line breaks in a header would let outside text add headers of its own: refuse the request.
        startError_ = "invalid request header";
        return;
    }
    for (auto& [n, v] : requestHeaders_)
        if (SameName(n, name)) {
            v = value;
            return;
        }
    requestHeaders_.emplace_back(name, value);
}

std::optional<std::string> Request::GetRequestHeader(const std::string& name) const {
    for (const auto& [n, v] : requestHeaders_)
        if (SameName(n, name)) return v;
    return std::nullopt;
}

void Request::SetBody(std::vector<std::uint8_t> body) {
    if (!sent_) requestBody_ = std::move(body);
}
void Request::SetUseHttpContinue(bool use) {
    if (!sent_) useHttpContinue_ = use;
}
void Request::SetTimeout(int seconds) {
    // Negative values become 0, so -5 is stored as 0.
    if (!sent_) timeoutSeconds_ = std::max(0, seconds);
}
void Request::SetIdleTimeout(int seconds) {
    if (!sent_) idleTimeoutSeconds_ = std::max(0, seconds);
}
// Replaces the kind chosen by the factory, so a texture or audio request given a path becomes a
// file download.
void Request::SetDownloadFile(std::string path) {
    if (sent_) return;
    downloadPath_ = std::move(path);
    kind_ = DownloadKind::File;
}
void Request::SetMaxResponseBytes(std::uint64_t bytes) {
    if (!sent_) maxResponseBytes_ = bytes;
}
void Request::SetCertificateHandler(std::shared_ptr<CertificateHandler> handler) {
    if (!sent_) certificateHandler_ = std::move(handler);
}
// Has no sent_ check, so the callback can still be set or replaced after Send.
void Request::SetOnComplete(std::function<void(Request&)> callback) { onComplete_ = std::move(callback); }

void Request::Send(HttpClient& client) {
    if (sent_) return;
    // Set before Start, so a second Send does nothing and a request object is good for one
    // exchange. shared_from_this needs the request to be owned by a shared_ptr, as the factories
    // arrange.
    sent_ = true;
    client.Start(shared_from_this());
}

void Request::Send() { Send(NetService::CurrentClient()); }

// Converts the decoded image anew on each call, so callers get separate textures and should keep
// the result rather than ask repeatedly. Null when there is no decoded image.
std::shared_ptr<engine::Texture2D> Request::GetTexture() const {
    return image_ ? std::make_shared<engine::Texture2D>(ImageCodec::ToTexture(*image_)) : nullptr;
}

std::shared_ptr<engine::AudioClip> Request::GetAudioClip() const {
    if (!audio_) return nullptr;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->length = audio_->length;
    clip->frequency = audio_->frequency;
    clip->channels = audio_->channels;
    return clip;
}

void Request::Abort() {
    // Without a client there is nothing to stop, and the call has no effect.
    if (client_) client_->Abort(*this);
}

std::optional<std::string> Request::GetResponseHeader(const std::string& name) const {
    // Searches from the back, so when a name occurs more than once the last value received wins.
    for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it)
        if (SameName(it->first, name)) return it->second;
    return std::nullopt;
}

float Request::GetDownloadProgress() const {
    if (result_ == RequestResult::Success) return 1.0f;
    // An expected size of 0 would divide by zero, so progress stays at 0 until success reports 1.
    if (expectedBytes_ == 0) return 0.0f;
    // 512 of 2048 bytes gives 0.25. The cap covers a body that grows past the expected size, and
    // dividing as double keeps large counts precise.
    return std::min(1.0f, static_cast<float>(static_cast<double>(downloadedBytes_) / static_cast<double>(expectedBytes_)));
}

}  // namespace engine::net
