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
    // 1 once the grown-up of this device's account has a password: signed in with one, or chose one on the
    // update-user panel. An account registered with its e-mail alone has none.
    static inline const std::string PasswordChosen = "tovana_passwordChosen";

    // Query pieces. Every value is percent-encoded; codes, digits, "6.0", GUIDs and "Android" stay as they are.
    // "&platform=" platformName.
    static std::string PlatformQuery();
    // "&sessionID=" sessionID.
    static std::string AddSessionID();
    // "&appsgroup=" "True" or "False".
    static std::string AddAppsGroupQuery();
    // "&did=" dummyID.
    static std::string AddDummyDeviceID();
    // The standard suffix: platform, session id, shared-file flag, device id.
    static std::string StandardSuffix();
    // The standard product query: `firstKey` ("?l=" or "?language=") with ConvertedLang, then "&gameid=",
    // "&version=" and the standard suffix.
    static std::string ProductQuery(std::string_view firstKey);
    // As ProductQuery, but the suffix stops after the session id (the question service).
    static std::string ProductQueryToSession(std::string_view firstKey);
    // As ProductQuery, but the suffix has no device id (the token refresh).
    static std::string ProductQueryWithoutDevice(std::string_view firstKey);
    // Percent-encoding of one query value.
    static std::string Escape(std::string_view value);

    // Device language name -> language code, built on first use.
    static const TextMap<std::string>& ISOLanguages();
    // The code of a device language name; a name not in the table gives the code of "English".
    static std::string GetLanguage(std::string_view languageName);
    // Back to the start values (tests).
    static void ResetStatics();
};
