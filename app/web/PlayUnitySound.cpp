/*
 * Logs the event named by the page and then plays the voice-over; a message without the name
 * throws before either happens.
 */
#include "app/web/PlayUnitySound.h"

#include "services/audio/TovanaAudioManager.h"

#include "services/analytics/AnalyticsHandler.h"

void PlayUnitySound::DoBridgeAction(const std::map<std::string, std::string>& keyValues) {
    const std::string eventName = Required(keyValues, "EventName");
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent(eventName, nullptr);
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->PlayVoiceOverSound();
}
