#pragma once
#include "services/localisation/DeviceLanguage.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

// The one entry point through which screens turn text keys into the current language's remote texts.
class LocalisationHandler : public engine::MonoBehaviour {
public:
    // The first copy made; a later copy leaves it as it is. Null before any copy or after its destruction.
    static inline engine::Ref<LocalisationHandler> instance;
    DeviceLanguage language = DeviceLanguage::EN_US;  // nothing reads it

    static void Reflect(engine::Reflector<LocalisationHandler>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("language", &LocalisationHandler::language);
    }

    // The remote text of `key` from the client facade (first entry per group, the last group holding the
    // key wins); the key itself with no facade, no texts loaded, no such key or an empty text. Never throws.
    static std::string Localise(std::string_view key);
    // The device language detected at start-up, as its name ("EN_US") and as the value; EN_US until the
    // detection has set it.
    static std::string GetLanguageString();
    static DeviceLanguage GetLanguage();
    // Set by the device-language detection when the app starts.
    static void SetDetectedLanguage(DeviceLanguage detected);

    static void ResetStatics();

protected:
    void Awake() override;

private:
    static inline DeviceLanguage detected_ = DeviceLanguage::EN_US;
};
