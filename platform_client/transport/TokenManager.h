#pragma once
#include "platform_client/transport/AManager.h"
#include "platform_client/transport/TovanaBackend.h"

#include <functional>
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
    // POST of "/userservice/v1/logout" with the access token in "Authorization" and the refresh token in
    // "refresh_token" (an empty one is left out): the backend revokes them and the session they belong to.
    std::shared_ptr<engine::net::Request> LogoutReq(const std::string& currentAuthToken,
                                                    const std::string& currentRefToken) const;
    // Sends LogoutReq on the current runtime's client without waiting; `done`, when given, runs once on the
    // main thread with true for a 2xx answer, false for any failure. With both tokens empty nothing is
    // sent and `done(true)` runs at once. The local sign-out need not wait for it.
    void SendLogout(const std::string& currentAuthToken, const std::string& currentRefToken,
                    std::function<void(bool)> done = {}) const;

    // Empties the in-memory values (tests; the preferences stay).
    void ResetForTests() { refreshToken.clear(), authToken.clear(), passKey.clear(); }

private:
    std::string refreshToken;
    std::string authToken;
    std::string passKey;
};
