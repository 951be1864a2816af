#include "platform_client/requests/SetupManager.h"

#include "platform_client/transport/Backend.h"
#include "platform_client/transport/TovanaBackend.h"
#include "platform_client/transport/TovanaError.h"

bool SetupManager::Setup(bool testServer, bool localHost, const std::string& gameName, const std::string& account,
                         const std::string& password) {
    if (gameName.empty())
        TovanaError::ThrowTovanaError("tovanagamename", "check the SetupController parameters", "SetupManager::Setup",
                                      true);
    if (testServer) {
        Backend::TovanaBackendAddress = Roots.testRoot;
        TovanaBackend::TovanaBackendAddress = Roots.testRoot + "/apis";
    } else if (localHost) {
        // Our local backend serves the typed road under "/apis" like the others.
        Backend::TovanaBackendAddress = Roots.localRoot;
        TovanaBackend::TovanaBackendAddress = Roots.localRoot + "/apis";
    } else {
        isProduction = true;
        Backend::TovanaBackendAddress = Roots.productionRoot + "/apis";
        TovanaBackend::TovanaBackendAddress = Roots.productionRoot + "/apis";
    }
    Backend::TovanaGameName = gameName;
    Backend::TovanaAccount = account;
    Backend::TovanaPassword = password;
    return true;
}

const std::string& SetupManager::GetBaseUrl() {
    if (isProduction) prefix = "v1.9/production/";
    return prefix;
}

void SetupManager::ResetStatics() {
    Roots = BackendRoots{};
    isProduction = false;
    prefix = "v1.8/test/";
}
