/*
 * Turns a language value into its name by table lookup.
 */
#include "services/localisation/DeviceLanguage.h"

std::string DeviceLanguageName(DeviceLanguage language) {
    // Ordered by enum number, so 4 gives "DA"; a new value also needs the bound raised.
    static const char* const names[] = {"EN_US", "EN_GB", "SV", "NB",    "DA",    "ES",    "NL",     "IT",
                                        "FR",    "ES_MX", "DE", "PT_BR", "EN_AU", "UK_UA", "DEFAULT"};
    const int i = static_cast<int>(language);
    return i >= 0 && i < 15 ? names[i] : "DEFAULT";
}
