#pragma once
#include "platform_client/transport/MonoInterface.h"
#include "platform_client/transport/TokenManager.h"

// Entry class of the token service.
class TokenInterface : public MonoInterface<TokenInterface> {
public:
    static void Reflect(engine::Reflector<TokenInterface>& r) { r.Base<engine::MonoBehaviour>(); }
    // The unsent refresh request (TokenManager::RefreshTokenReq).
    std::shared_ptr<engine::net::Request> GetRefreshToken(const std::string& currentRefToken) {
        return TokenManager::Instance().RefreshTokenReq(currentRefToken);
    }
};
