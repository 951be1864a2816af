#pragma once
#include "platform_client/account/ITovanaFirebase.h"

#include "engine/core/MonoBehaviour.h"

// The crash-report user and dynamic-link hooks: nothing to do until link data is collected.
class TovanaFirebaseStandIn : public engine::MonoBehaviour, public ITovanaFirebase {
public:
    static void Reflect(engine::Reflector<TovanaFirebaseStandIn>& r) { r.Base<engine::MonoBehaviour>(); }
    void SetCrashlyticsUserID(const std::string&) override {}
    void SendDynamicLinkData(const std::string&) override {}

protected:
    void Awake() override {
        if (!ITovanaFirebase::Current()) ITovanaFirebase::SetCurrent(this);
    }
};
