#pragma once
#include "platform_client/transport/AManager.h"
#include "platform_client/transport/TovanaBackend.h"

#include <memory>
#include <string>

// Keeps the three credentials in memory and in the preference store, and builds the refresh request.
class TokenManager : public AManager<TokenManager> {
public:
    // Name of the header that carries the refresh token in the refresh request.
    const std::string refresh_token = "refresh_token";

    const std::string& GetRefreshToken() const { return refreshToken; }
    const std::string& GetAuthToken() const { return authToken; }
    const std::string& GetPassKey() const { return passKey; }
    // Each setter keeps the value and writes it to its preference ("Refresh_token", "Auth_token", "Passkey").
    void SetRefreshToken(const std::string& value);
    void SetAuthToken(const std::string& value);
    void SetPassKey(const std::string& value);

    // GET of "/userservice/v1/refresh/token" with the refresh token only in the header "refresh_token";
    // no "Authorization", and a query without the device id.
    std::shared_ptr<engine::net::Request> RefreshTokenReq(const std::string& currentRefToken) const;

    // Empties the in-memory values (tests; the preferences stay).
    void ResetForTests() { refreshToken.clear(), authToken.clear(), passKey.clear(); }

private:
    std::string refreshToken;
    std::string authToken;
    std::string passKey;
};
