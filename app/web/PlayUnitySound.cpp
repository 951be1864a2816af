#include "app/web/PlayUnitySound.h"

#include "app/seams/PlatformSeams.h"

#include "services/analytics/AnalyticsHandler.h"

void PlayUnitySound::DoBridgeAction(const std::map<std::string, std::string>& keyValues) {
    const std::string eventName = Required(keyValues, "EventName");
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent(eventName, nullptr);
    PlatformSeams::PlayVoiceOverSound();
}
