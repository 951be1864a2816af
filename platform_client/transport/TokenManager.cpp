#include "platform_client/transport/TokenManager.h"

#include "platform_client/transport/Constants.h"

#include "engine/core/PlayerPrefs.h"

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
    return TovanaBackend::QueryGet(url, false, headers);
}
