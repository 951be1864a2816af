/*
 * Sends one JSON request when the component starts and logs the outcome; Start runs Post as a
 * sequence, so frames go on while the reply is awaited.
 */
#include "questions/screens/POSTData.h"

#include "platform_client/requests/SetupManager.h"

#include "engine/core/Debug.h"
#include "engine/net/NetService.h"
#include "engine/net/Request.h"

std::string POSTData::Address() {
    return SetupManager::Roots.testRoot + "/apis/productservice/v2/question?language=en_us&version=6.0";
}

void POSTData::Start() { StartCoroutine(Post()); }

engine::Sequence POSTData::Post() {
    auto request = engine::net::Request::Post(Address(), JSON);
    request->SetRequestHeader("Content-Type", "application/json");
    request->Send(engine::net::NetService::CurrentClient());
    co_await engine::net::WaitForRequest(request);
    const auto result = request->GetResult();
    // Only failures to connect or to process the data count as errors here; a 404 reply takes the
    // other branch and its text is logged as received.
    if (result == engine::net::RequestResult::ConnectionError || result == engine::net::RequestResult::DataProcessingError)
        engine::Debug::Log("Error While Sending: " + request->GetError());
    else
        engine::Debug::Log("Received: " + request->GetText());
}
