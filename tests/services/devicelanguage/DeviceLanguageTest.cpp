// The device locale: what is kept, what is published, and which language it stands for.
#include "services/localisation/DetectDeviceLanguage.h"
#include "services/localisation/LocalisationHandler.h"

#include "platform_client/account/TovanaConstants.h"

#include "engine/device/Device.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Checks how a device's language and country turn into a kept locale, a published constant and a
// DeviceLanguage value. Each LocaleRow holds one device setting with its expected results, and the
// parameterised test runs once per row. The setting has to be in place before the detector is
// added, since the results are read straight after that with no frame in between. The second test
// calls the static string match directly and needs no runtime.
struct LocaleRow {
    // Becomes the end of the gtest case name, so it must be unique and free of spaces and hyphens.
    const char* name;
    const char* language;
    const char* country;
    const char* locale;
    const char* constant;
    DeviceLanguage value;
};

class Locale : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(Locale, IsKeptPublishedAndMatched) {
    engine::testing::TestRuntime rt;
    DetectDeviceLanguage::ResetStatics();
    LocalisationHandler::ResetStatics();
    engine::device::Device::Settings().localeLanguage = GetParam().language;
    engine::device::Device::Settings().localeCountry = GetParam().country;
    auto* detect = rt.Scene().Add<DetectDeviceLanguage>("Client");
    EXPECT_EQ(detect->GetLocale(), GetParam().locale);
    // The constant is the locale in upper case with its hyphen kept, before any fallback: "en-CA"
    // is published as "EN-CA" although the value matched below is EN_US.
    EXPECT_EQ(TovanaConstants::LOCALE_WITHOUT_FALLBACK, GetParam().constant);
    EXPECT_EQ(detect->deviceLangWithoutFallback, GetParam().constant);
    EXPECT_EQ(detect->GetDeviceCurrLanguageENUM(), GetParam().value);
    EXPECT_EQ(detect->GetDeviceCurrLanguage(), DeviceLanguageName(GetParam().value));
    EXPECT_EQ(detect->currntLanguageStr, DeviceLanguageName(GetParam().value));
    // The detector also hands its result to the localisation handler, which must agree without
    // being asked to detect anything.
    EXPECT_EQ(LocalisationHandler::GetLanguage(), GetParam().value);
    DetectDeviceLanguage::ResetStatics();
    LocalisationHandler::ResetStatics();
}

// "-" reads as "_", then an exact name, then the language alone, else EN_US.
INSTANTIATE_TEST_SUITE_P(
    DeviceLanguage, Locale,
    ::testing::Values(LocaleRow{"EnglishUS", "en", "US", "en-US", "EN-US", DeviceLanguage::EN_US},
                      LocaleRow{"Danish", "da", "DK", "da-DK", "DA-DK", DeviceLanguage::DA},
                      LocaleRow{"MexicanSpanish", "es", "MX", "es-MX", "ES-MX", DeviceLanguage::ES_MX},
                      LocaleRow{"SpanishSpain", "es", "ES", "es-ES", "ES-ES", DeviceLanguage::ES},
                      LocaleRow{"AustralianEnglish", "en", "AU", "en-AU", "EN-AU", DeviceLanguage::EN_AU},
                      LocaleRow{"BritishEnglish", "en", "GB", "en-GB", "EN-GB", DeviceLanguage::EN_GB},
                      LocaleRow{"CanadianEnglish", "en", "CA", "en-CA", "EN-CA", DeviceLanguage::EN_US},
                      LocaleRow{"Norwegian", "nb", "NO", "nb-NO", "NB-NO", DeviceLanguage::NB},
                      LocaleRow{"Ukrainian", "uk", "UA", "uk-UA", "UK-UA", DeviceLanguage::UK_UA},
                      LocaleRow{"ItalianIsNeverDerived", "it", "IT", "it-IT", "IT-IT", DeviceLanguage::EN_US},
                      LocaleRow{"Unknown", "xx", "YY", "xx-YY", "XX-YY", DeviceLanguage::EN_US}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocaleParts, CompareLocaleStringMatchesByContainment) {
    struct Row {
        std::vector<std::string> parts;
        const char* expected;
    };
    // A single part is returned as it is, and an empty list or an empty first part gives "".
    // Otherwise the match is by containment: "ESX" contains "ES" and gives "ES", while "EN" is
    // decided by the country, so AU goes with "GB" and CA with "US". Parts that match nothing,
    // such as "FR", end at "US".
    const Row rows[] = {{{"DA"}, "DA"},          {{}, ""},
                        {{"", "DK"}, ""},        {{"EN", "US"}, "US"},
                        {{"EN", "CA"}, "US"},    {{"EN", "GB"}, "GB"},
                        {{"EN", "AU"}, "GB"},    {{"SV", "SE"}, "SV"},
                        {{"AU", "X"}, "GB"},     {{"PT_BR", "BR"}, "PT_BR"},
                        {{"ESX", "MX"}, "ES"},   {{"FR", "FR"}, "US"}};
    for (const Row& row : rows) {
        std::string shown;
        // Labels a failure with its input. The separator keeps {"", "DK"}, shown as "|DK|", apart
        // from the empty list, which shows as nothing.
        for (const auto& p : row.parts) shown += p + "|";
        EXPECT_EQ(DetectDeviceLanguage::CompareLocaleString(row.parts), row.expected) << shown;
    }
}

}  // namespace
