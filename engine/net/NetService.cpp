/*
 * Drives the HTTP client from the frame loop and lets reachability queries and sequences read its
 * state.
 */
#include "engine/net/NetService.h"

#include "engine/net/Request.h"

namespace engine::net {

NetService::NetService() { InstallReachabilityProvider(); }

void NetService::OnStage(engine::FrameStage stage) {
    if (stage == engine::FrameStage::Network) client_.Poll();
}

HttpClient& NetService::CurrentClient() { return engine::Runtime::Current().Service<NetService>().Client(); }

void NetService::InstallReachabilityProvider() {
    // The client is looked up on each query, not captured, so the answer follows whichever runtime
    // is current.
    engine::Application::SetInternetReachabilityProvider([] { return CurrentClient().GetInternetReachability(); });
}

engine::WaitUntil WaitForRequest(std::shared_ptr<Request> request) {
    // A null request also keeps the sequence waiting.
    return engine::WaitUntil([request = std::move(request)] { return request && request->IsDone(); });
}

}  // namespace engine::net
