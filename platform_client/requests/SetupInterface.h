#pragma once
#include "platform_client/requests/SetupManager.h"
#include "platform_client/transport/MonoInterface.h"
#include "platform_client/transport/TovanaLog.h"

#include <string>

// Entry class of the setup service.
class SetupInterface : public MonoInterface<SetupInterface> {
public:
    static void Reflect(engine::Reflector<SetupInterface>& r) { r.Base<engine::MonoBehaviour>(); }
    // The client set-up: backend choice and the older road's account (SetupManager::Setup), then the log level.
    void Setup(bool testServer, bool localHost, const std::string& tovanagamename, const std::string& tovanaaccount,
               const std::string& tovanapassword, const std::string& tovanaloglevel) {
        SetupManager::Instance().Setup(testServer, localHost, tovanagamename, tovanaaccount, tovanapassword);
        TovanaLog::SetLogLevel(tovanaloglevel);
    }
};
