/*
 * Maps the device's locale to one of the app's languages and publishes the result. Awake reads
 * language and country, joins them and passes the text to SetDeviceLanguageName, which stores the
 * upper-case form and derives the value through LanguageOfLocale. The first copy registers as the
 * shared instance, and that copy alone reports to LocalisationHandler. CompareLocaleString is a
 * separate matcher that works on split parts and touches none of this state.
 */
#include "services/localisation/DetectDeviceLanguage.h"

#include "services/localisation/LocalisationHandler.h"

#include "platform_client/account/TovanaConstants.h"

#include "engine/core/Debug.h"
#include "engine/device/Device.h"

#include <cctype>
#include <utility>

namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The names table in the order it is consulted.
const std::pair<const char*, DeviceLanguage> kNames[] = {
    {"EN_US", DeviceLanguage::EN_US}, {"EN_GB", DeviceLanguage::EN_GB}, {"DA", DeviceLanguage::DA},
    {"SV", DeviceLanguage::SV},       {"NB", DeviceLanguage::NB},       {"AU", DeviceLanguage::EN_GB},
    {"ES", DeviceLanguage::ES},       {"NL", DeviceLanguage::NL},       {"ES_MX", DeviceLanguage::ES_MX},
    {"PT_BR", DeviceLanguage::PT_BR}, {"EN_AU", DeviceLanguage::EN_AU}, {"UK_UA", DeviceLanguage::UK_UA},
    {"DE", DeviceLanguage::DE}};

// The comparison is case-sensitive, so callers pass upper-case text. The result points into the
// static table and stays valid; null means no such name.
const DeviceLanguage* Named(const std::string& name) {
    for (const auto& [text, value] : kNames)
        if (name == text) return &value;
    return nullptr;
}

}  // namespace

DeviceLanguage DetectDeviceLanguage::LanguageOfLocale(const std::string& localeText) {
    std::string name = Upper(localeText);
    for (char& c : name)
        if (c == '-') c = '_';
    // The full name must be tried first, or "es-MX" would be reduced to "ES" and lose its own
    // value.
    if (const DeviceLanguage* exact = Named(name)) return *exact;
    // "es-AR" has no entry of its own and falls back to "ES". "pt-PT" leaves "PT", which is not in
    // the table, so it ends as EN_US.
    const size_t cut = name.find('_');
    if (cut != std::string::npos)
        if (const DeviceLanguage* language = Named(name.substr(0, cut))) return *language;
    return DeviceLanguage::EN_US;
}

// Matches case-sensitively and reads the first two parts; further ones are ignored.
std::string DetectDeviceLanguage::CompareLocaleString(const std::vector<std::string>& parts) {
    if (parts.empty() || parts[0].empty()) return "";
    const std::string& language = parts[0];
    if (parts.size() < 2) return language;
    const std::string& country = parts[1];
    if (Contains(language, DeviceLanguageNames::EN)) {
        // An English locale from another country counts as US: {"EN", "IE"} gives "US", while
        // {"EN", "AU"} gives "GB".
        if (Contains(country, DeviceLanguageNames::US) ||
            (!Contains(country, DeviceLanguageNames::GB) && !Contains(country, DeviceLanguageNames::AU)))
            return DeviceLanguageNames::US;
        return DeviceLanguageNames::GB;
    }
    const std::pair<const std::string*, const std::string*> order[] = {
        {&DeviceLanguageNames::SV, &DeviceLanguageNames::SV},       {&DeviceLanguageNames::NB, &DeviceLanguageNames::NB},
        {&DeviceLanguageNames::DA, &DeviceLanguageNames::DA},       {&DeviceLanguageNames::AU, &DeviceLanguageNames::GB},
        {&DeviceLanguageNames::ES, &DeviceLanguageNames::ES},       {&DeviceLanguageNames::PT_BR, &DeviceLanguageNames::PT_BR},
        {&DeviceLanguageNames::EN_AU, &DeviceLanguageNames::EN_AU}, {&DeviceLanguageNames::DE, &DeviceLanguageNames::DE},
        {&DeviceLanguageNames::UK_UA, &DeviceLanguageNames::UK_UA}};
    // The first hit wins, so a language part "ES_MX" gives "ES".
    for (const auto& [part, result] : order)
        if (Contains(language, *part)) return *result;
    return DeviceLanguageNames::US;
}

// Keeps the dash in the stored text ("DA-DK"), as the change to "_" happens on a copy inside
// LanguageOfLocale. Does not touch locale, which Awake sets.
void DetectDeviceLanguage::SetDeviceLanguageName(const std::string& languageName) {
    deviceLangWithoutFallback = Upper(languageName);
    TovanaConstants::LOCALE_WITHOUT_FALLBACK = deviceLangWithoutFallback;
    deviceCurrLanguage = LanguageOfLocale(languageName);
    if (instance.Get() == this) LocalisationHandler::SetDetectedLanguage(deviceCurrLanguage);
}

std::string DetectDeviceLanguage::GetDeviceCurrLanguage() {
    currntLanguageStr = DeviceLanguageName(deviceCurrLanguage);
    return currntLanguageStr;
}

void DetectDeviceLanguage::Awake() {
    // Must come before SetDeviceLanguageName, which reports to LocalisationHandler only if this
    // copy is already the registered one.
    if (!instance) instance = engine::Ref<DetectDeviceLanguage>(this);
    const std::string language = engine::device::Device::GetLocaleLanguage();
    const std::string country = engine::device::Device::GetLocaleCountry();
    engine::Debug::Log("Device language " + language + " country " + country);
    // The dash is added even when the country is empty: "da-" still resolves to DA by its language
    // part.
    const std::string joined = language + "-" + country;
    SetDeviceLanguageName(joined);
    locale = joined;
}

// Only the registered copy clears the reference; the next copy to be created can then register
// itself.
void DetectDeviceLanguage::OnDestroy() {
    if (instance.Get() == this) instance = engine::Ref<DetectDeviceLanguage>();
}
