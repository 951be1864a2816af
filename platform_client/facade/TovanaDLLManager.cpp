#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "platform_client/transport/JsonRecord.h"

#include <cctype>

using engine::Debug;
using engine::net::Request;
using engine::net::RequestResult;

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
const char* Flag(bool b) { return b ? "True" : "False"; }
}  // namespace

engine::net::HttpClient& TovanaDLLManager::Http() {
    static engine::net::HttpClient client;
    return client;
}

engine::WaitUntil TovanaDLLManager::Transfer(std::shared_ptr<Request> request) {
    // Polling here keeps completions on the main thread, inside the frame's sequence step.
    return engine::WaitUntil([request] {
        if (!request->IsDone()) Http().Poll();
        return request->IsDone();
    });
}

void TovanaDLLManager::Awake() { Debug::Log("TovanaDLLManager"); }
void TovanaDLLManager::Start() { Debug::Log("TovanaDLLManager"); }

void TovanaDLLManager::StartRequest(std::shared_ptr<Request> request, SdkEntities kind, bool cacheHeaders,
                                    SuccessCallback onSuccess, FailureCallback onFailure,
                                    TokenCallBack tokenCallback) {
    if (!request) {
        Debug::LogError("TovanaDLLManager: request missing");
        if (onFailure) onFailure("", 0);
        return;
    }
    RouterCallback router = [self = engine::Ref<TovanaDLLManager>(this)](const std::string& text, SdkEntities k) {
        if (TovanaDLLManager* facade = self.Get()) facade->OnSuccessEntities(text, k);
    };
    StartCoroutine(RequestSequence(std::move(request), kind, cacheHeaders, std::move(onSuccess),
                                   std::move(onFailure), std::move(router), std::move(tokenCallback)));
}

void TovanaDLLManager::StartHealthRequest(std::shared_ptr<Request> request, HealthCallback callback) {
    if (!request) {
        if (callback) callback(false);
        return;
    }
    StartCoroutine(HealthSequence(std::move(request), std::move(callback)));
}

engine::Sequence TovanaDLLManager::RequestSequence(std::shared_ptr<Request> request, SdkEntities kind,
                                                   bool cacheHeaders, SuccessCallback onSuccess,
                                                   FailureCallback onFailure, RouterCallback router,
                                                   TokenCallBack tokenCallback) {
    (void)tokenCallback;  // kept with the request, never called
    std::string text;
    engine::net::Headers headers;
    request->SetUseHttpContinue(false);
    Debug::Log(request->GetUrl());
    Debug::Log(request->GetUrl());
    request->Send(Http());
    co_await Transfer(request);

    const long status = request->GetResponseCode();
    text = request->GetText();
    const bool protocolError = request->GetResult() == RequestResult::ProtocolError;
    const bool networkError = request->GetResult() == RequestResult::ConnectionError ||
                              request->GetResult() == RequestResult::DataProcessingError;
    const bool secret = CarriesCredentials(kind);
    Debug::Log("RESPONSE CODE:: " + std::to_string(status));
    Debug::Log(secret ? std::string("RESPONSE DATA:: ") : "RESPONSE DATA:: " + text);
    Debug::Log("RESPONSE ERROR:: " + request->GetError());
    Debug::Log(std::string("PROTOCOL ERROR:: ") + Flag(protocolError) + ", NETWORK ERROR:: " + Flag(networkError));

    auto fail = [&] {
        if (status == 400) Debug::Log(secret ? std::string("BAD REQUEST  ") : "BAD REQUEST  " + text);
        if (onFailure) onFailure(text, static_cast<int>(status));
        else Debug::LogWarning("Request failed with status " + std::to_string(status) + " and no failure callback");
    };
    if (protocolError || networkError || status >= 400) {
        fail();
        co_return;
    }
    headers = request->GetResponseHeaders();
    if (cacheHeaders) CacheHeaderDataResponse(headers);

    try {
        if (routerOverride) routerOverride(text, kind);
        else router(text, kind);
    } catch (const std::exception& e) {
        // A body the router rejects must not leave the caller waiting: report it as a failure.
        Debug::LogError(std::string("Response of kind ") + SdkEntitiesName(kind) + " rejected: " + e.what());
        if (onFailure) onFailure(text, static_cast<int>(status));
        co_return;
    }
    if (onSuccess) onSuccess(text);
}

engine::Sequence TovanaDLLManager::HealthSequence(std::shared_ptr<Request> request, HealthCallback callback) {
    request->SetUseHttpContinue(false);
    request->Send(Http());
    co_await Transfer(request);
    bool healthy = false;
    try {
        Debug::Log("RESPONSE CODE:: " + std::to_string(request->GetResponseCode()));
        healthy = request->GetResult() == RequestResult::Success;
        Debug::Log((healthy ? "Health:: Success is   " : "Health:: Error is  ") + request->GetError());
    } catch (const std::exception& e) {
        Debug::Log(std::string("Message ") + e.what());
        healthy = false;
    }
    if (callback) callback(healthy);
}

void TovanaDLLManager::OnSuccessEntities(const std::string& response, SdkEntities kind) {
    (void)response;
    Debug::Log(std::string("OnSuccessEntities ") + SdkEntitiesName(kind));
}

void TovanaDLLManager::CacheHeaderDataResponse(const engine::net::Headers& headersData) {
    HeadersResponse record;
    for (const auto& [name, value] : headersData) {
        const std::string key = Lower(name);
        const bool token = key == "auth_token" || key == "refresh_token" || key == "passkey";
        Debug::Log(token ? "Key = " + name : "Key = " + name + ", Value = " + value);
        Debug::Log("key in lower case:  " + key);
        if (key == "auth_token") record.HeaderAuthVal = value;
        else if (key == "refresh_token") record.HeaderRefreshVal = value;
        else if (key == "passkey") record.HeaderPassVal = value;
        else if (key == "date") record.HeaderDateVal = value;
        else if (key == "content-type") record.HeaderContentVal = value;
        else if (key == "content-length") record.HeaderContentLenVal = value;
        else if (key == "connection") record.HeaderConnectionVal = value;
        else if (key == "access-control-allow-origin") record.HeaderAccessVal = value;
    }
    headerResponse = std::move(record);
    Debug::Log("Saving data::: ");
}
