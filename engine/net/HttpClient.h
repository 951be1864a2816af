#pragma once
#include "engine/core/TimeLockstep.h"
#include "engine/net/NetworkReachability.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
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
// In lockstep runs (engine/core/TimeLockstep.h) an exchange with a held origin holds the next frame until its
// answer is in: the client is driven between frames (Advance) and the answer completes at the next Poll. Held
// exchanges run one at a time in the order they were sent, so the server takes them in that order on every
// run, and the answers of one frame complete in that order too. Such an exchange has no wall-clock timeout of
// its own, since no game time passes while a frame waits for it: the lockstep's limit is its only bound.
// Exchanges with any other origin keep real time.
class HttpClient : private engine::TimeLockstep::Source {
public:
    // Redirects one request follows at most; one more fails it as a connection error.
    static constexpr int kMaxRedirects = 20;

    HttpClient();
    ~HttpClient();  // running requests end as aborted, without callbacks
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Advances all transfers without blocking, then runs the callbacks of the requests that finished, in
    // the order they finished (held ones first, see above). A callback may start new requests; they run from
    // the next Poll on. An exception from a callback is logged and the other callbacks still run.
    void Poll();
    // Blocks for at most `milliseconds` until some transfer has work (headless loops and tests).
    void Wait(int milliseconds);
    // Requests not yet completed by a Poll.
    std::size_t GetRunningCount() const { return running_.size() + settled_.size() + heldQueue_.size(); }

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
    // A transfer curl has finished (its hop's handle still attached, unless a redirect was refused), waiting
    // for a Poll to complete it: `code` is curl's result.
    struct Settled {
        std::shared_ptr<Request> request;
        int code = 0;
        bool held = false;
    };
    // TimeLockstep::Source: runs the transfers between frames; what ends waits in settled_ for the Poll.
    std::optional<engine::TimeLockstep::Pending> Advance() override;
    void AwaitProgress(std::chrono::milliseconds timeout) override;
    // Runs curl once: redirects that may be followed go on, finished transfers are added to `done`.
    void Drive(std::vector<Settled>& done);
    void Start(std::shared_ptr<Request> request);
    // The address's origin is one the lockstep holds.
    static bool IsHeld(const std::string& url);
    bool HeldRunning() const;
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
    std::vector<Settled> settled_;  // ended since the last Poll, which completes them
    std::deque<std::shared_ptr<Request>> heldQueue_;  // held exchanges waiting for the one before to end
    std::uint64_t sendCount_ = 0;  // numbers requests in the order they were sent
    NetworkReachability setting_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool lastReachFailed_ = false;
};

}  // namespace engine::net
