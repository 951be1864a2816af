/*
 * Keeps the credentials in memory and in the preference store, and builds the requests that renew
 * or end a session. Each setter updates both places together; nothing here reads the store back
 * into the members. The request methods work from the tokens passed in, not from the members, so a
 * sign-out can clear the stored values without changing a logout already under way.
 */
#include "platform_client/transport/TokenManager.h"

#include "platform_client/transport/Constants.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/net/NetService.h"
#include "engine/net/Request.h"

void TokenManager::SetRefreshToken(const std::string& value) {
    refreshToken = value;
    engine::PlayerPrefs::SetString(Constants::Refresh_token, value);
}

void TokenManager::SetAuthToken(const std::string& value) {
    authToken = value;
    engine::PlayerPrefs::SetString(Constants::Auth_token, value);
}

void TokenManager::SetPassKey(const std::string& value) {
    passKey = value;
    engine::PlayerPrefs::SetString(Constants::Passkey, value);
}

std::shared_ptr<engine::net::Request> TokenManager::RefreshTokenReq(const std::string& currentRefToken) const {
    TovanaHeaders headers{{refresh_token, currentRefToken}};
    std::string url = TovanaBackend::TovanaBackendAddress + "/userservice/v1/refresh/token" +
                      Constants::ProductQueryWithoutDevice("?language=");
    // The `false` has no effect: QueryGet ignores the flag and sets the JSON content type itself.
    return TovanaBackend::QueryGet(url, false, headers);
}

std::shared_ptr<engine::net::Request> TokenManager::LogoutReq(const std::string& currentAuthToken,
                                                              const std::string& currentRefToken) const {
    TovanaHeaders headers;
    if (!currentAuthToken.empty()) headers.emplace_back("Authorization", currentAuthToken);
    if (!currentRefToken.empty()) headers.emplace_back(refresh_token, currentRefToken);
    std::string url = TovanaBackend::TovanaBackendAddress + "/userservice/v1/logout" +
                      Constants::ProductQueryWithoutDevice("?language=");
    // The body is an empty JSON object, since the tokens travel in the headers alone.
    return TovanaBackend::QueryPost(url, "{}", true, headers);
}

void TokenManager::SendLogout(const std::string& currentAuthToken, const std::string& currentRefToken,
                              std::function<void(bool)> done) const {
    // With no token there is nothing to revoke, which counts as success. `done` then runs before
    // this call returns, so the caller's state must be ready for it beforehand.
    if (currentAuthToken.empty() && currentRefToken.empty()) {
        if (done) done(true);
        return;
    }
    auto request = LogoutReq(currentAuthToken, currentRefToken);
    request->SetUseHttpContinue(false);
    // Set before Send so that the handler is in place when the request completes. It owns `done`,
    // which has to outlive this call.
    request->SetOnComplete([done = std::move(done)](engine::net::Request& r) {
        if (done) done(r.GetResult() == engine::net::RequestResult::Success);
    });
    request->Send(engine::net::NetService::CurrentClient());
}
