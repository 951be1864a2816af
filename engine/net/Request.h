#pragma once
#include "engine/core/Assets.h"
#include "engine/net/CertificateHandler.h"
#include "engine/net/ImageCodec.h"
#include "engine/net/OggVorbis.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

class HttpClient;

enum class RequestMethod { Get, Post, Put, Delete };

enum class RequestResult {
    InProgress,
    Success,
    ConnectionError,      // no HTTP answer: refused, unresolved, reset, cut mid-body, TLS refused, timeout, aborted
    ProtocolError,        // an HTTP answer with status 400 or above; its body is still readable
    DataProcessingError,  // the answer arrived but could not be stored or decoded (file, image, audio, size cap)
};

// What happens to the answer's body.
enum class DownloadKind { Buffer, File, Texture, AudioClip };

using Headers = std::vector<std::pair<std::string, std::string>>;

// One HTTP request and, once done, its answer. Build it, set what you need, then Send it on a client; it
// completes during the client's Poll on the calling (main) thread. Create through the static makers:
// the client keeps the request alive while it runs, so dropping your pointer does not cancel it.
class Request : public std::enable_shared_from_this<Request> {
public:
    static constexpr std::size_t kDefaultMaxResponseBytes = 256u << 20;  // for bodies kept in memory

    static std::shared_ptr<Request> Get(std::string url);
    static std::shared_ptr<Request> Post(std::string url, std::vector<std::uint8_t> body);
    static std::shared_ptr<Request> Post(std::string url, const std::string& body);
    static std::shared_ptr<Request> Put(std::string url, std::vector<std::uint8_t> body);
    static std::shared_ptr<Request> Put(std::string url, const std::string& body);
    static std::shared_ptr<Request> Delete(std::string url);
    // A GET whose body is decoded as PNG or JPEG on completion (GetImage).
    static std::shared_ptr<Request> GetTexture(std::string url);
    // A GET whose body is probed as OGG Vorbis on completion (GetAudioInfo; the bytes stay in GetData).
    static std::shared_ptr<Request> GetAudioClip(std::string url);

    ~Request();
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // --- before Send (later calls are ignored) ---
    // Sets a header; a header of the same name (any case) is replaced in place, keeping its position.
    void SetRequestHeader(const std::string& name, const std::string& value);
    void SetBody(std::vector<std::uint8_t> body);
    // With false no "Expect: 100-continue" is sent: the body goes out without waiting for an interim answer.
    void SetUseHttpContinue(bool use);
    // Whole-request limit in seconds of real time from Send, over every redirect hop; 0, the default, waits
    // as long as the transfer takes. On expiry: ConnectionError "Request timed out after N s", status 0.
    // Not applied to a hop the lockstep holds (see HttpClient).
    void SetTimeout(int seconds);
    // Fails the request (ConnectionError, status 0) when connecting takes longer than this or no byte
    // arrives for this many seconds of real time; suits long downloads that a whole-request limit would cut.
    // 0, the default, waits as long as the transfer takes. Not applied to a hop the lockstep holds.
    void SetIdleTimeout(int seconds);
    // Writes the body to `path` instead of memory: into "path.part", renamed to `path` on success, removed
    // on any failure (so a failed download leaves no file). The folder must exist.
    void SetDownloadFile(std::string path);
    // Fails the request (DataProcessingError) when more body bytes than this arrive; 0 means no limit.
    void SetMaxResponseBytes(std::uint64_t bytes);
    void SetCertificateHandler(std::shared_ptr<CertificateHandler> handler);
    // Runs once when the request completes (not after Abort), on the thread that polls the client.
    void SetOnComplete(std::function<void(Request&)> callback);

    // Starts the transfer on `client`. A second Send does nothing. A request that cannot start (for
    // example, its download file cannot be created) completes with an error on the next Poll.
    void Send(HttpClient& client);
    // Sends on the current runtime's client (NetService), polled every frame.
    void Send();
    // Stops a running request: it becomes done with ConnectionError "Request aborted" and no callback runs.
    void Abort();

    // --- queries ---
    RequestMethod GetMethod() const { return method_; }
    const std::string& GetUrl() const { return url_; }
    const Headers& GetRequestHeaders() const { return requestHeaders_; }
    std::optional<std::string> GetRequestHeader(const std::string& name) const;
    bool IsSent() const { return sent_; }
    bool IsDone() const { return result_ != RequestResult::InProgress; }
    RequestResult GetResult() const { return result_; }
    // Empty on success; otherwise a readable reason, e.g. "HTTP/1.1 404 Not Found" or "Couldn't connect to server".
    const std::string& GetError() const { return error_; }
    // The last HTTP status received; 0 when no answer arrived.
    long GetResponseCode() const { return responseCode_; }
    // Headers of the final answer, names as received, in order.
    const Headers& GetResponseHeaders() const { return responseHeaders_; }
    // Case-insensitive; with repeated headers the last one wins; nullopt when absent.
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    // The body kept in memory (empty for file downloads).
    const std::vector<std::uint8_t>& GetData() const { return body_; }
    std::string GetText() const { return std::string(body_.begin(), body_.end()); }
    std::uint64_t GetDownloadedBytes() const { return downloadedBytes_; }
    // 0 to 1 while running (0 when the size is unknown), 1 once done with success.
    float GetDownloadProgress() const;
    // The decoded picture of a GetTexture request; null unless it succeeded.
    const RgbaImage* GetImage() const { return image_ ? &*image_ : nullptr; }
    // The probed stream of a GetAudioClip request; null unless it succeeded.
    const OggVorbisInfo* GetAudioInfo() const { return audio_ ? &*audio_ : nullptr; }
    // The picture of a GetTexture request as a texture (rows from the bottom); null unless it succeeded.
    std::shared_ptr<engine::Texture2D> GetTexture() const;
    // The clip of a GetAudioClip request (length, frequency, channels); null unless it succeeded.
    std::shared_ptr<engine::AudioClip> GetAudioClip() const;

private:
    friend class HttpClient;
    friend struct Transfer;
    Request(RequestMethod method, std::string url);

    RequestMethod method_;
    std::string url_;
    Headers requestHeaders_;
    std::vector<std::uint8_t> requestBody_;
    bool useHttpContinue_ = true;
    int timeoutSeconds_ = 0;
    int idleTimeoutSeconds_ = 0;
    DownloadKind kind_ = DownloadKind::Buffer;
    std::string downloadPath_;
    std::uint64_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    std::shared_ptr<CertificateHandler> certificateHandler_;
    std::function<void(Request&)> onComplete_;

    bool sent_ = false;
    HttpClient* client_ = nullptr;  // while running
    void* easy_ = nullptr;          // CURL* while running
    void* headerList_ = nullptr;    // curl_slist*
    std::FILE* file_ = nullptr;
    bool overLimit_ = false;
    bool writeFailed_ = false;
    bool certificateRefused_ = false;
    std::string statusLine_;
    std::string startError_;
    RequestResult startErrorResult_ = RequestResult::ConnectionError;
    std::vector<char> errorBuffer_;
    // The hop in progress: a redirect changes the address, may turn the method into a GET and may drop headers.
    std::string hopUrl_;
    RequestMethod hopMethod_ = RequestMethod::Get;
    Headers hopHeaders_;
    bool hopHasBody_ = false;
    long hopCode_ = 0;
    bool hopHasLocation_ = false;
    int redirects_ = 0;
    std::string redirectRefusal_;
    std::chrono::steady_clock::time_point sentAt_{};
    std::chrono::steady_clock::time_point launchedAt_{};  // when its first hop went out (after any wait in line)
    std::uint64_t sendNumber_ = 0;  // the client's count when sent: held answers complete in this order
    bool held_ = false;             // the current hop goes to an origin the lockstep holds

    RequestResult result_ = RequestResult::InProgress;
    std::string error_;
    long responseCode_ = 0;
    Headers responseHeaders_;
    std::vector<std::uint8_t> body_;
    std::uint64_t downloadedBytes_ = 0;
    std::uint64_t expectedBytes_ = 0;
    std::optional<RgbaImage> image_;
    std::optional<OggVorbisInfo> audio_;
};

}  // namespace engine::net
