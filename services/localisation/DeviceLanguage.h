#pragma once
#include <string>
#include <string_view>

// The languages the app tells apart; DEFAULT is never derived from a device.
enum class DeviceLanguage {
    EN_US = 0, EN_GB = 1, SV = 2, NB = 3, DA = 4, ES = 5, NL = 6, IT = 7, FR = 8, ES_MX = 9, DE = 10, PT_BR = 11,
    EN_AU = 12, UK_UA = 13, DEFAULT = 14
};

// The value's name ("EN_US", "DA", ...); "DEFAULT" for a number outside the list.
std::string DeviceLanguageName(DeviceLanguage language);

// Texts the locale is matched against, each equal to its name.
struct DeviceLanguageNames {
    static inline const std::string US = "US";
    static inline const std::string EN_US = "EN_US";
    static inline const std::string EN_GB = "EN_GB";
    static inline const std::string GB = "GB";
    static inline const std::string DA = "DA";
    static inline const std::string SV = "SV";
    static inline const std::string NB = "NB";
    static inline const std::string AU = "AU";
    static inline const std::string EN = "EN";
    static inline const std::string ES = "ES";
    static inline const std::string NL = "NL";
    static inline const std::string ES_MX = "ES_MX";
    static inline const std::string DE = "DE";
    static inline const std::string PT_BR = "PT_BR";
    static inline const std::string EN_AU = "EN_AU";
    static inline const std::string UK_UA = "UK_UA";
};
