#pragma once
#include "engine/core/Ref.h"

#include <string>

// The crash-report user hook and the dynamic-link report of the attribution component.
class ITovanaFirebase {
public:
    virtual ~ITovanaFirebase() = default;
    virtual void SetCrashlyticsUserID(const std::string& identifier) = 0;
    virtual void SendDynamicLinkData(const std::string& userID) = 0;

    static ITovanaFirebase* Current() { return current_.Get(); }
    static void SetCurrent(ITovanaFirebase* firebase) { current_ = engine::Ref<ITovanaFirebase>(firebase); }

private:
    static inline engine::Ref<ITovanaFirebase> current_;
};
