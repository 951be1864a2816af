#pragma once
#include "services/localisation/DeviceLanguage.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

// Reads the device locale once, when created: keeps it as "ll-CC", publishes its upper-case form as
// TovanaConstants::LOCALE_WITHOUT_FALLBACK and derives the DeviceLanguage that picks per-language content.
//
// Matching: the upper-cased locale with "-" read as "_" is looked up in the names table exactly
// ("ES_MX", "EN_AU"), then by its language part alone ("DA" for "DA_DK"); anything else is EN_US. IT, FR
// and DEFAULT are never derived. The locale text itself goes to the backend as read.
class DetectDeviceLanguage : public engine::MonoBehaviour {
public:
    static inline engine::Ref<DetectDeviceLanguage> instance;  // the first copy made
    DeviceLanguage deviceCurrLanguage = DeviceLanguage::EN_US;
    std::string currntLanguageStr;          // refreshed by GetDeviceCurrLanguage
    std::string deviceLangWithoutFallback;  // the locale in upper case
    engine::Ref<engine::Text> langNdcountryText;  // not used

    static void Reflect(engine::Reflector<DetectDeviceLanguage>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("deviceCurrLanguage", &DetectDeviceLanguage::deviceCurrLanguage);
        r.Field("langNdcountryText", &DetectDeviceLanguage::langNdcountryText);
    }

    // Stores the upper-case text in deviceLangWithoutFallback and LOCALE_WITHOUT_FALLBACK and derives
    // deviceCurrLanguage; the first copy also hands the value to LocalisationHandler.
    void SetDeviceLanguageName(const std::string& languageName);
    // The value's name ("DA"), also kept in currntLanguageStr.
    std::string GetDeviceCurrLanguage();
    DeviceLanguage GetDeviceCurrLanguageENUM() const { return deviceCurrLanguage; }
    // The locale as read: language, "-", country ("da-DK"); "" before it was read.
    const std::string& GetLocale() const { return locale; }

    // The names-table text of a locale split into its language and country parts, by containment: a
    // language part alone gives itself; none gives ""; "EN.." gives "US" unless the country names GB or AU
    // (then "GB"); else the first of SV, NB, DA, AU ("GB"), ES, PT_BR, EN_AU, DE, UK_UA it contains; else "US".
    static std::string CompareLocaleString(const std::vector<std::string>& parts);
    // The value a locale text stands for under the matching rule above.
    static DeviceLanguage LanguageOfLocale(const std::string& localeText);

    static void ResetStatics() { instance = engine::Ref<DetectDeviceLanguage>(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string locale;
};
