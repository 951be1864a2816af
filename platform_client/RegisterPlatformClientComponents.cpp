#include "platform_client/RegisterPlatformClientComponents.h"

#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/SetupInterface.h"
#include "platform_client/transport/Backend.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TokenInterface.h"
#include "platform_client/transport/TovanaBackend.h"
#include "platform_client/transport/TovanaError.h"
#include "platform_client/transport/TovanaLog.h"

void RegisterPlatformClientComponents(engine::TypeRegistry& registry) {
    registry.Add<TovanaDLLManager>("TovanaDLLManager");
    registry.Add<SetupInterface>("SetupInterface");
    registry.Add<TokenInterface>("TokenInterface");
}

void ResetPlatformClientStatics() {
    Constants::ResetStatics();
    TovanaBackend::ResetStatics();
    Backend::ResetStatics();
    SetupManager::ResetStatics();
    TovanaLog::ResetStatics();
    TovanaError::TovanaErrorEvent.Clear();
    TokenManager::Instance().ResetForTests();
    TovanaDLLManager::ResetStatics();
    SetupInterface::ResetStatics();
    TokenInterface::ResetStatics();
}
