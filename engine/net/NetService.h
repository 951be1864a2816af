#pragma once
#include "engine/core/Runtime.h"
#include "engine/core/Sequence.h"
#include "engine/net/HttpClient.h"

#include <memory>

namespace engine::net {

class Request;

// The runtime's HTTP client, polled once per frame at FrameStage::Network, so request callbacks and
// sequences waiting on requests resume on the main thread in that frame's step 4.
class NetService : public engine::RuntimeService {
public:
    NetService();  // also installs the reachability hook (see InstallReachabilityProvider)
    void OnStage(engine::FrameStage stage) override;
    HttpClient& Client() { return client_; }

    // The current runtime's client, made on first use.
    static HttpClient& CurrentClient();
    // Makes the current runtime's Application::GetInternetReachability answer from its client. Repeatable;
    // the app calls it at start-up so the answer is right before the first request is made.
    static void InstallReachabilityProvider();

private:
    HttpClient client_;
};

// An awaitable for sequences: resumes once `request` is done (completed, failed or aborted). A request that
// was never sent keeps the sequence waiting.
engine::WaitUntil WaitForRequest(std::shared_ptr<Request> request);

}  // namespace engine::net
