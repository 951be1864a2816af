#pragma once
#include "app/web/ITovanaUnityJS.h"

// "SendAnalytics": the analytics event "EventName" (required, may be empty) with every other argument as a
// text parameter.
class SendAnalytics : public ITovanaUnityJS {
public:
    void DoBridgeAction(const std::map<std::string, std::string>& keyValues) override;
};
