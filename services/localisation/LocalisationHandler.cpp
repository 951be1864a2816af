/*
 * Looks a key up in the client facade's remote texts and hands the key itself back when there is
 * no facade or the lookup throws, so a caller can show the result without checking it.
 */
#include "services/localisation/LocalisationHandler.h"

#include "platform_client/facade/TovanaDLLManager.h"

std::string LocalisationHandler::Localise(std::string_view key) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return std::string(key);
    try {
        return facade->LocalizeText(key);
    } catch (const std::exception&) {
        return std::string(key);
    }
}

std::string LocalisationHandler::GetLanguageString() { return DeviceLanguageName(detected_); }
DeviceLanguage LocalisationHandler::GetLanguage() { return detected_; }
void LocalisationHandler::SetDetectedLanguage(DeviceLanguage detected) { detected_ = detected; }

// Statics outlive the component, so the instance and the detected language are both put back to
// their starting values here.
void LocalisationHandler::ResetStatics() {
    instance = engine::Ref<LocalisationHandler>();
    detected_ = DeviceLanguage::EN_US;
}

void LocalisationHandler::Awake() {
    if (!instance) instance = engine::Ref<LocalisationHandler>(this);
}
