#pragma once
#include "engine/net/NetworkReachability.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::net {

class Request;

// Carries out requests on one libcurl multi handle without threads of its own: Poll advances every
// transfer and completes finished ones, so completion callbacks run on the thread that polls (the main
// thread, once per frame). Any number of requests may run at once; there is no queue and no retry.
class HttpClient {
public:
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

    // The reachability setting, except NotReachable after a request failed to reach its server (refused,
    // unresolved, timed out) until a later request gets an answer.
    NetworkReachability GetInternetReachability() const;
    void SetReachabilitySetting(NetworkReachability reachability) { setting_ = reachability; }

private:
    friend class Request;
    void Start(std::shared_ptr<Request> request);
    void Abort(Request& request);
    void Complete(Request& request, int curlCode);

    void* multi_ = nullptr;  // CURLM*
    std::unordered_map<void*, std::shared_ptr<Request>> running_;
    std::vector<std::shared_ptr<Request>> failedToStart_;
    NetworkReachability setting_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool lastReachFailed_ = false;
};

}  // namespace engine::net
