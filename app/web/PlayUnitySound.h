#pragma once
#include "app/web/ITovanaUnityJS.h"

// "PlayUnitySound": the analytics event "EventName" (required), then the grown-up voice-over.
class PlayUnitySound : public ITovanaUnityJS {
public:
    void DoBridgeAction(const std::map<std::string, std::string>& keyValues) override;
};
