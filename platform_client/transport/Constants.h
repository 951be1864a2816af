#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <string_view>

// The static record every request builder reads.
struct Constants {
    // Query values; the client set-up and the root controller fill them.
    static inline std::string platformName;
    static inline std::string sessionID;
    static inline std::string dummyID;
    static inline bool isAppsgroupExist = false;
    static inline std::string ConvertedLang;
    static inline std::string CurrentSDKVersion;
    static inline std::string CurrentGameID;

    // Preference key names of the tokens and the e-mail.
    static inline const std::string Auth_token = "Auth_token";
    static inline const std::string Passkey = "Passkey";
    static inline const std::string Refresh_token = "Refresh_token";
    static inline const std::string EmailID = "Email_ID";

    // Device language name -> language code, built on first use.
    static const TextMap<std::string>& ISOLanguages();
    // The code of a device language name; a name not in the table gives the code of "English".
    static std::string GetLanguage(std::string_view languageName);
    // Back to the start values (tests).
    static void ResetStatics();
};
