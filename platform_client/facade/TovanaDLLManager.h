#pragma once
#include "platform_client/entities/HeadersResponse.h"
#include "platform_client/facade/SdkEntities.h"
#include "platform_client/transport/MonoInterface.h"

#include "engine/core/Sequence.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Request.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The one component through which the game talks to the learning platform's backend.
// Every request runs its own sequence: a network error or a status of 400 or more goes to the failure
// callback with the response text and the status (0 when no answer arrived); otherwise the token headers
// are kept when asked, the router files the body, and then the success callback gets the text. A body the
// router rejects goes to the failure callback with the text and the status. Exactly one callback runs, once,
// on the main thread, unless the facade is destroyed first.
class TovanaDLLManager : public MonoInterface<TovanaDLLManager> {
public:
    using SuccessCallback = std::function<void(const std::string& response)>;
    using FailureCallback = std::function<void(const std::string& response, int status)>;
    using HealthCallback = std::function<void(bool healthy)>;
    using RouterCallback = std::function<void(const std::string& response, SdkEntities kind)>;
    using TokenCallBack = std::function<void(const std::string& response)>;

    static void Reflect(engine::Reflector<TovanaDLLManager>& r) { r.Base<engine::MonoBehaviour>(); }

    // Sends `request` on the request road and returns at once. `cacheHeaders` keeps the response's token
    // headers on success. `tokenCallback` is kept with the request and never called. A null request fails
    // at once with "" and 0.
    void StartRequest(std::shared_ptr<engine::net::Request> request, SdkEntities kind, bool cacheHeaders,
                      SuccessCallback onSuccess, FailureCallback onFailure, TokenCallBack tokenCallback = {});
    // Sends a health request: the callback gets true when neither a network nor a protocol error occurred,
    // false otherwise; never an exception.
    void StartHealthRequest(std::shared_ptr<engine::net::Request> request, HealthCallback callback);

    // The router: files a successful body by its kind into the cache. Throws JsonReadError (or another
    // std::exception) when the body is rejected; the cache then keeps its previous value.
    void OnSuccessEntities(const std::string& response, SdkEntities kind);
    // Where a router can be put in front of the built-in one (tests); when set it replaces it.
    RouterCallback routerOverride;

    // Keeps the values of the token and plain headers of a header-caching response.
    void CacheHeaderDataResponse(const engine::net::Headers& headersData);
    // The header record of the last header-caching response; absent before the first.
    std::optional<HeadersResponse> headerResponse;

    // The HTTP client every request of the road is sent on.
    static engine::net::HttpClient& Http();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence RequestSequence(std::shared_ptr<engine::net::Request> request, SdkEntities kind,
                                     bool cacheHeaders, SuccessCallback onSuccess, FailureCallback onFailure,
                                     RouterCallback router, TokenCallBack tokenCallback);
    engine::Sequence HealthSequence(std::shared_ptr<engine::net::Request> request, HealthCallback callback);
    static engine::WaitUntil Transfer(std::shared_ptr<engine::net::Request> request);
};
