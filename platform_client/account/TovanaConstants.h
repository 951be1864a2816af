#pragma once
#include <string>

// Further keys and fixed texts of the platform.
struct TovanaConstants {
    static inline const std::string SETTTINGSJSON = "SettingsJson";
    static inline const std::string USERFLOWJSON = "UserFlowJson";
    static inline const std::string HOMESCREENJSON = "AppHomeScreenJson";
    static inline const std::string ONBOARDINGJSON = "OnboardingJson1";
    static inline const std::string ONBOARDINGCOLLECTIONID = "OnboardingCollectionId";
    static inline const std::string SDKVERSION = "SDKVersion";
    static inline const std::string GETSTARTEDSCREEN = "GETSTARTEDSCREEN";
    static inline const std::string GRADESCREEN = "GRADESCREEN";
    static inline const std::string INTERESTSCREEN = "INTERESTSCREEN";
    static inline const std::string SUBJECTSCREEN = "SUBJECTSCREEN";
    static inline const std::string EMAILSCREEN = "EMAILSCREEN";
    static inline const std::string NAMESCREEN = "NAMESCREEN";
    static inline const std::string ONBOARDINGSTARTED = "ONBOARDINGSTARTED";
    static inline const std::string ONBOARDINGREACHED = "ONBOARDINGREACHED";
    static inline const std::string ONBOARDPARENTALCONTROL = "ONBOARDPARENTALCONTROL";
    // The device language name in capitals, set by the device-language detection.
    static inline std::string LOCALE_WITHOUT_FALLBACK;
    static inline const std::string MinGameVersion = "minGameVersion";
    static inline const std::string CurrGameVersion = "currGameVersion";
    static inline const std::string SoundAssetsVersion = "SoundAssetsVersion";
    static inline const std::string LocaleVersion = "LocaleVersion";
    static inline const std::string CONSECUTIVEWRONGANSWER = "consecutiveWrongAnswer";
    static inline const std::string SCREENNAMEFORAUTOLOGIN = "AppsGroup";
    static inline const std::string PLAYERPREFSFORSOUNDASSETS = "PLAYERPREFSFORSOUNDASSETS";
    static inline const std::string AssetsVersion = "AssetsVersion";
    static inline const std::string EMAIL = "EMAIL";
    static inline const std::string SELECTEDGRADENO = "SELECTEDGRADE";
    static inline const std::string SELECTEAGE = "SELECTEAGE";
    static inline const std::string AGECONTINUE = "AGE_CONTINUE";
    static inline const std::string GENERIC_SUBJECT = "GENERIC_SUBJECT";
    static inline const std::string ONBOARDINGCOMPLETED = "ONBOARDINGCOMPLETED";
    static inline const std::string EVENT_TYPE = "sounds";
    static inline const std::string OS_VERSION = "os_version";
    static inline const std::string INT_GRADE = "INT_GRADE";
    static inline const std::string DEFAULT_PLAYER = "DEFAULT_PLAYER";
    static inline const std::string landscape = "landscape";
    static inline const std::string portrait = "portrait";
    static inline const std::string first_app_open = "first_app_open";
};
