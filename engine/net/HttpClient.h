#pragma once
#include "engine/net/NetworkReachability.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::net {

class Request;

// Carries out requests on one libcurl multi handle without threads of its own: Poll advances every
// transfer and completes finished ones, so completion callbacks run on the thread that polls (the main
// thread, once per frame). Any number of requests may run at once; there is no queue and no retry.
// Redirects (301, 302, 303, 307, 308) are followed up to kMaxRedirects: 303, and 301 or 302 after a POST,
// continue as a GET without body; a redirect from https to http is refused; a redirect to another origin
// (scheme, host, port) carries only the content headers (Content-Type, Accept, ...), so credentials set
// for one origin never reach another.
class HttpClient {
public:
    // Redirects one request follows at most; one more fails it as a connection error.
    static constexpr int kMaxRedirects = 20;

    HttpClient();
    ~HttpClient();  // running requests end as aborted, without callbacks
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Advances all transfers without blocking, then runs the callbacks of the requests that finished, in
    // the order they finished. A callback may start new requests; they run from the next Poll on. An
    // exception from a callback is logged and the other callbacks still run.
    void Poll();
    // Blocks for at most `milliseconds` until some transfer has work (headless loops and tests).
    void Wait(int milliseconds);
    std::size_t GetRunningCount() const { return running_.size(); }

    // Why a redirect from `from` to `to` is not followed ("redirect from https to http refused", "too many
    // redirects", ...); empty when it is followed.
    static std::string RedirectRefusal(const std::string& from, const std::string& to, int redirectsSoFar);
    // Same scheme, host and port (an unwritten port is the scheme's default), ignoring case.
    static bool SameOrigin(const std::string& a, const std::string& b);

    // The reachability setting, except NotReachable after a request failed to reach its server (refused,
    // unresolved, timed out) until a later request gets an answer.
    NetworkReachability GetInternetReachability() const;
    void SetReachabilitySetting(NetworkReachability reachability) { setting_ = reachability; }

private:
    friend class Request;
    void Start(std::shared_ptr<Request> request);
    // Starts the current hop of a request on a new handle.
    void Launch(std::shared_ptr<Request> request);
    // After a hop answered: starts the next hop when the answer is a redirect that may be followed and
    // returns true; false when the answer is final or the redirect is refused (the request then completes).
    bool FollowRedirect(std::shared_ptr<Request>& request);
    void Abort(Request& request);
    void Complete(Request& request, int curlCode);

    void* multi_ = nullptr;  // CURLM*
    std::unordered_map<void*, std::shared_ptr<Request>> running_;
    std::vector<std::shared_ptr<Request>> failedToStart_;
    NetworkReachability setting_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool lastReachFailed_ = false;
};

}  // namespace engine::net
