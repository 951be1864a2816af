#include "platform_client/account/SdkGameManager.h"

#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/ITovanaFirebase.h"
#include "platform_client/account/ITovanaObservabilityHandler.h"
#include "platform_client/account/ITovanaPopUp.h"
#include "platform_client/account/ITovanaRegistration.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/account/TovanaAndroidAppsGroup.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/device/OutsideSdks.h"

#include <cctype>
#include <ctime>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

const char* kAvatarShown = "AvatarShown";
const char* kDefaultPlayer = "DEFAULT_PLAYER";
const char* kSelectedSubject = "SelectedSubject";
const DateTime kDefaultDate{1972, 5, 30, 0, 0, 0};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
const char* Word(bool b) { return b ? "True" : "False"; }

ITovanaSetupController* Controller() { return ITovanaSetupController::Instance(); }

std::shared_ptr<TovanaSettings> Settings() {
    ITovanaSetupController* c = Controller();
    return c ? c->GetTovanaSettings() : nullptr;
}

// The device's local time in the general date-and-time form: "1/2/2024 3:04:05 PM".
std::string LocalGeneralDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    const int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900, hour,
                  t.tm_min, t.tm_sec, t.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

void WithHub(const std::function<void(IAnalyticsHandler&)>& call) {
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current()) call(*hub);
}

void ReleaseOverlay() {
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) {
        overlay->SetFreezeScreen(false);
        overlay->ToggleWorkingScreen(false);
    }
}

void ResetScenes() {
    if (ITovanaSetupController* c = Controller()) c->ResetScenes();
    else Debug::LogError("SdkGameManager: no root controller to reset the scenes");
}

}  // namespace

void SdkGameManager::Reflect(engine::Reflector<SdkGameManager>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("buildUpgraded", &SdkGameManager::buildUpgraded);
    r.Field("firstTreeFallback", &SdkGameManager::firstTreeFallback);
    r.Field("secondTreeFallback", &SdkGameManager::secondTreeFallback);
    r.Method("TestThisMethod", &SdkGameManager::TestThisMethod);
    r.Method("GetUserProfile", &SdkGameManager::GetUserProfile);
}

void SdkGameManager::ResetStatics() { Instance = engine::Ref<SdkGameManager>(); }

void SdkGameManager::Awake() {
    if (!Instance) Instance = engine::Ref<SdkGameManager>(this);
}

void SdkGameManager::Start() { Debug::Log("SDK Init"); }

void SdkGameManager::OnDestroy() {
    if (Instance.Get() == this) Instance = engine::Ref<SdkGameManager>();
}

TovanaDLLManager& SdkGameManager::Facade() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) throw CacheMissError("TovanaDLLManager");
    return *facade;
}

template <class R, class F>
R SdkGameManager::Safe(R fallback, F read) {
    try {
        return read(Facade());
    } catch (const std::exception&) {
        return fallback;
    }
}

// ---------------------------------------------------------------- auto-login and first screen

void SdkGameManager::GetUserProfile() {
    Debug::Log("SdkGameManager:: GetUserProfile()");
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        Debug::LogError("SdkGameManager: no client facade");
        return;
    }
    const std::string token = GetAuthTokenFromAppsGroup();
    Debug::Log("KORVI:: AUTHTOKEN :: ");
    if (!token.empty()) {
        facade->GetUserProfile(token, Bind(&SdkGameManager::OnSuccessGetUserProfile),
                               Bind(&SdkGameManager::OnFailureGetUserProfile));
        return;
    }
    Debug::Log("User comes through sdk verion below than 4.0");
    TovanaLogInAPIBody body;
    body.email = GetEmailFromAppsGroup();
    body.password = GetPasswordFromAppsGroup();
    if (body.email.empty() || body.password.empty()) {
        Debug::Log("Either email or password is null in appgroups folder show onboarding");
        if (ITovanaSetupController* c = Controller()) c->ShowOnBoardingProcess();
        return;
    }
    facade->UserLogin(body, Bind(&SdkGameManager::OnSuccessUserLogIN), Bind(&SdkGameManager::OnFailureUserLogIN));
}

void SdkGameManager::OnSuccessGetUserProfile(const std::string&) {
    auto settings = Settings();
    if (settings && settings->EnabledWebEngage) {
        try {
            engine::device::MarketingSdk::Login(std::to_string(UserID()));
            engine::device::MarketingSdk::SetEmail(UserEmailID());
        } catch (const std::exception&) {
            Debug::Log("Failed to set email to Webengage DashBoard");
        }
    }
    if (ITovanaObservabilityHandler* monitoring = ITovanaObservabilityHandler::Current()) {
        monitoring->TovanaSetUserEmail(UserEmailID());
        monitoring->TovanaSetUserID(std::to_string(UserID()));
    }
    Debug::Log("SdkGameManager: OnSuccessGetUserProfile() ");
    if (ITovanaFirebase* firebase = ITovanaFirebase::Current()) firebase->SetCrashlyticsUserID(UserEmailID());
    CheckUserLanguage();
    SuccessfullyGotUser();
    FetchParentalLockData();
}

void SdkGameManager::OnFailureGetUserProfile(const std::string& callback, int responseCode) {
    Debug::Log("SdkGameManager: OnFailureGetUserProfile() " + callback);
    if (!PlayerPrefs::HasKey(kAvatarShown)) WithHub([](IAnalyticsHandler& h) { h.LogOnBoardingTovanaEvent("AutoLogin_attempt", nullptr); });
    if (responseCode == 401) {
        engine::Ref<SdkGameManager> self(this);
        RefreshTokenExtenstion(
            [self](const std::string&) {
                Debug::Log("RefreshTokenExtenstion callback:::");
                if (SdkGameManager* m = self.Get()) m->GetUserProfile();
            },
            [](const std::string&) {
                Debug::Log("Restart the game ");
                ResetScenes();
            });
        return;
    }
    // Any other failure would leave the start-up under the busy overlay.
    ShowAutoLoginFailure();
}

void SdkGameManager::OnSuccessUserLogIN(const std::string&) {
    Debug::Log("SdkGameManager: OnSuccessUserLogIN() ");
    SaveDataOnAndroidAppsGroupFolder();
    SuccessfullyGotUser();
    OnSuccessUserLogINEvent();
}

void SdkGameManager::OnFailureUserLogIN(const std::string&, int) {
    Debug::Log("SdkGameManager: OnFailureUserLogIN() ");
    OnFailureUserLogINEvent();
    if (ITovanaSetupController* c = Controller()) c->ShowOnBoardingProcess();
    if (!PlayerPrefs::HasKey(kAvatarShown)) WithHub([](IAnalyticsHandler& h) { h.LogOnBoardingTovanaEvent("AutoLogin_failure", nullptr); });
}

void SdkGameManager::SuccessfullyGotUser() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    const std::string token = GetAuthTokenFromAppsGroup();
    Debug::Log("KORVI:: AUTHTOKEN :: OnSuccessGetUserProfile");
    facade->GetAllPlayersList(token, Bind(&SdkGameManager::OnSuccessPlayerList), Bind(&SdkGameManager::OnFailurePlayersList));
}

void SdkGameManager::OnSuccessPlayerList(const std::string& playerListJson) {
    Debug::Log("OnSuccessPlayerList::  " + playerListJson);
    Debug::Log("OnSuccessPlayerList::  " + std::to_string(Safe(0, [](TovanaDLLManager& f) { return f.PlayersCount(); })));
    UserLogInEvent(true);
    CheckCurrentPlayerLang();
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance())
        facade->GetConfiguration(GetGameName(), Bind(&SdkGameManager::SuccessConfiguration),
                                 Bind(&SdkGameManager::FailureConfiguration));
}

void SdkGameManager::OnFailurePlayersList(const std::string& playerListJson, int responseCode) {
    Debug::Log("SdkGameManager: OnFailurePlayersList()  " + playerListJson);
    Debug::Log("SdkGameManager: OnFailurePlayersList()  " + std::to_string(responseCode));
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    if (responseCode == 401) {
        Debug::Log("FailureConfiguration:: " + std::to_string(responseCode));
        engine::Ref<SdkGameManager> self(this);
        RefreshTokenExtenstion(
            [self](const std::string&) {
                Debug::Log("get same value for android as well");
                SdkGameManager* m = self.Get();
                TovanaDLLManager* f = TovanaDLLManager::GetInstance();
                if (m && f)
                    f->GetAllPlayersList(m->GetAuthTokenFromAppsGroup(), m->Bind(&SdkGameManager::OnSuccessPlayerList),
                                         m->Bind(&SdkGameManager::OnFailurePlayersList));
            },
            [](const std::string&) {
                Debug::Log("need to restart the game");
                ResetScenes();
            });
        return;
    }
    if (responseCode == 400) Debug::Log("FailureConfiguration:: " + std::to_string(responseCode));
    isZeroPlayer = true;
    facade->GetConfiguration(GetGameName(), Bind(&SdkGameManager::SuccessConfiguration),
                             Bind(&SdkGameManager::FailureConfiguration));
    if (responseCode == 400) PlayerPrefs::DeleteKey(kAvatarShown);
}

void SdkGameManager::SuccessConfiguration(const std::string&) {
    Debug::Log("SdkGameManager: SuccessConfiguration()  ");
    if (ITovanaObservabilityHandler* monitoring = ITovanaObservabilityHandler::Current()) monitoring->TovanaEndView("Login");
    Debug::Log(std::string("SdkGameManager: SuccessConfiguration()    has key:: ") +
               Word(PlayerPrefs::HasKey(TovanaPlayerPrefs::FIRST_TIME_APP_OPEN)));
    Debug::Log(std::string("SdkGameManager: SuccessConfiguration()    BuildUpgraded:: ") + Word(buildUpgraded));
    ITovanaSetupController* controller = Controller();
    if (!PlayerPrefs::HasKey(kAvatarShown)) {
        const int count = PlayerCount();
        Debug::Log("playerCount ::  " + std::to_string(count));
        if (PlayerPrefs::GetInt(kDefaultPlayer) != 1)
            WithHub([](IAnalyticsHandler& h) { h.LogTovanaEvent("AutoLogin_success", nullptr); });
        if (count > 1) {
            if (PlayerPrefs::GetInt(kDefaultPlayer) != 1) PlayerPrefs::SetInt(kAvatarShown, 1);
            if (controller) {
                controller->cameFromAutoLogIN = true;
                controller->LoadDefaultRegistrationPanels();
            }
            if (ITovanaRegistration* registration = ITovanaRegistration::Current()) registration->LoginUserSuccess(count);
            if (ITovanaFirebase* firebase = ITovanaFirebase::Current()) firebase->SendDynamicLinkData(std::to_string(UserID()));
            return;
        }
    }
    if (controller) {
        controller->userPlayerProfileFetch = true;
        controller->LoadMainMenuPanels();
    }
    if (isZeroPlayer) {
        if (Subject::GetSubjectType(PlayerPrefs::GetString(kSelectedSubject)) == Subject::SubjectType::Math && controller)
            controller->LoadQuestionsPanel(Subject::SubjectType::Math);
        ReleaseOverlay();
        return;
    }
    if (!PlayerPrefs::HasKey(kDefaultPlayer)) PlayerPrefs::SetInt(kAvatarShown, 1);
    if (controller) {
        controller->FetchGameRecommendation();
        controller->LoadQuestionsPanel(
            Subject::GetSubjectType(Safe(std::string(), [](TovanaDLLManager& f) { return f.GetCurrentPlayerSubject(); })));
    }
}

void SdkGameManager::FailureConfiguration(const std::string&, int responseCode) {
    if (responseCode == 401) {
        Debug::Log("FailureConfiguration:: " + std::to_string(responseCode));
        engine::Ref<SdkGameManager> self(this);
        RefreshTokenExtenstion(
            [self](const std::string&) {
                SdkGameManager* m = self.Get();
                TovanaDLLManager* f = TovanaDLLManager::GetInstance();
                if (m && f)
                    f->GetConfiguration(m->GetGameName(), m->Bind(&SdkGameManager::SuccessConfiguration),
                                        m->Bind(&SdkGameManager::FailureConfiguration));
            },
            [](const std::string&) {
                Debug::Log("Need to restart the game");
                ResetScenes();
            });
        return;
    }
    if (responseCode == 400) Debug::Log("FailureConfiguration:: " + std::to_string(responseCode));
    ShowAutoLoginFailure();
}

void SdkGameManager::ShowAutoLoginFailure() {
    ReleaseOverlay();
    ITovanaPopUp* popUp = ITovanaPopUp::Current();
    if (!popUp) {
        Debug::LogError("SdkGameManager: the auto-login failed and no pop-up can offer a retry");
        return;
    }
    engine::Ref<SdkGameManager> self(this);
    popUp->ShowPopUp(AutoLoginFailedHeaderKey, AutoLoginFailedKey, AutoLoginRetryKey, [self] {
        if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) overlay->ToggleWorkingScreen(true);
        if (SdkGameManager* m = self.Get()) m->GetUserProfile();
    });
}

// ---------------------------------------------------------------- credentials and the shared file

std::string SdkGameManager::GetAuthTokenFromAppsGroup() {
    if (IsAppsGroupFolderValid()) {
        Debug::Log("GetAuthTokenFromAppsGroup() Android ");
        return Safe(std::string(), [](TovanaDLLManager& f) { return f.GetAuthFromAppsGroup(); });
    }
    return GetAuthorizationToken();
}

std::string SdkGameManager::GetRefreshTokenFromAppsGroup() {
    if (IsAppsGroupFolderValid()) {
        Debug::Log("GetRefreshTokenFromAppsGroup() Android ");
        return Safe(std::string(), [](TovanaDLLManager& f) { return f.GetRefreshFromAppsGroup(); });
    }
    return GetRefreshToken();
}

std::string SdkGameManager::GetEmailFromAppsGroup() {
    const std::string email = Safe(std::string(), [](TovanaDLLManager& f) { return f.GetEmailFromAppsGroup(); });
    Debug::Log("GetEmailFromAppsGroup() Android " + email);
    return email;
}

std::string SdkGameManager::GetPasswordFromAppsGroup() {
    const std::string password = Safe(std::string(), [](TovanaDLLManager& f) { return f.GetPassFromAppsGroup(); });
    Debug::Log("GetPasswordFromAppsGroup() Android ");
    return password;
}

void SdkGameManager::SaveRecord(const std::string& email, const std::string& password, bool signout, bool readBack) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    TovanaAndroidAppsGroupBody record;
    record.email = email;
    record.password = password;
    record.refreshToken = facade->GetRefreshToken();
    record.authToken = facade->GetAuthToken();
    record.gameName = GetGameName();
    record.lastTimeUpdated = LocalGeneralDateTime();
    record.signout = signout;
    try {
        facade->WriteDataOnAppsGroupFolder(record);
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("SdkGameManager: the shared file was not written: ") + e.what());
        return;
    }
    if (readBack) Invoke("TestThisMethod", 0.8f);
}

void SdkGameManager::SaveDataOnAndroidAppsGroupFolder() {
    if (engine::device::Device::GetPlatformName() != "Android" || !IsAppsGroupFolderValid() ||
        !CheckForStoragePermission())
        return;
    SaveRecord(Safe(std::string(), [](TovanaDLLManager& f) { return f.GetUserEmailID(); }),
               Safe(std::string(), [](TovanaDLLManager& f) { return f.GetPassKey(); }), false, true);
}

void SdkGameManager::SaveValueInAppGroupsFolder() { SaveDataOnAndroidAppsGroupFolder(); }

void SdkGameManager::SaveAndroidAppsGroupData(const std::string& emailID, const std::string& passKey) {
    if (engine::device::Device::GetPlatformName() != "Android" || !IsAppsGroupFolderValid() ||
        !CheckForStoragePermission())
        return;
    SaveRecord(emailID, passKey, false, true);
}

void SdkGameManager::SaveAndroidAppsGroupData(const std::string& emailID) { SaveAndroidAppsGroupData(emailID, ""); }

void SdkGameManager::RemoveDataFromAppsGroupFolder() {
    if (!IsAppsGroupFolderValid() || !CheckForStoragePermission()) {
        TovanaPlayerPrefs::DeleteAll();
        return;
    }
    SaveRecord(Safe(std::string(), [](TovanaDLLManager& f) { return f.GetUserEmailID(); }),
               Safe(std::string(), [](TovanaDLLManager& f) { return f.GetPassKey(); }), true, false);
}

void SdkGameManager::TestThisMethod() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    // Read back to show the file is readable; the secrets themselves stay out of the log.
    (void)facade->GetPassFromAppsGroup();
    (void)facade->GetAuthFromAppsGroup();
    const std::string email = facade->GetEmailFromAppsGroup();
    (void)facade->GetRefreshFromAppsGroup();
    Debug::Log("TestThisMethod::  passKey  ");
    Debug::Log("TestThisMethod::  authToken  ");
    Debug::Log("TestThisMethod::  emailID  " + email);
    Debug::Log("TestThisMethod::  refAuth  ");
}

// ---------------------------------------------------------------- languages and the parental gate

void SdkGameManager::CheckUserLanguage() {
    if (Lower(ConvertedLang()) != Lower(UserLang())) UpdateUserLang();
}

void SdkGameManager::UpdateUserLang() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    TovanaUserLangChangeAPIBody body;
    body.language = ConvertedLang();
    facade->UserLangChange(body, GetAuthTokenFromAppsGroup(), [](const std::string&) { Debug::Log("OnSuccesUserLangUpdate"); },
                           Bind(&SdkGameManager::OnFailureUserLangUpdate));
}

void SdkGameManager::OnFailureUserLangUpdate(const std::string&, int responseCode) {
    if (responseCode == 401) {
        Debug::Log("OnFailureUserLangUpdate" + std::to_string(responseCode));
        engine::Ref<SdkGameManager> self(this);
        RefreshTokenExtenstion(
            [self](const std::string&) {
                if (SdkGameManager* m = self.Get()) m->UpdateUserLang();
            },
            [](const std::string&) {
                Debug::Log("Restart the game ");
                ResetScenes();
            });
    } else if (responseCode == 400) {
        Debug::Log("OnFailureUserLangUpdate " + std::to_string(responseCode));
    }
}

void SdkGameManager::CheckCurrentPlayerLang() {
    if (Lower(ConvertedLang()) != Lower(CurrentPlayerLang())) UpdateCurrentPlayerLang();
}

void SdkGameManager::UpdateCurrentPlayerLang() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    TovanaCurrPlayerLangChangeAPIBody body;
    body.id = facade->GetCurrentPlayerID();
    body.language = ConvertedLang();
    facade->PlayerLangChange(body, GetAuthTokenFromAppsGroup(),
                             [](const std::string&) { Debug::Log("OnSuccesUpdateCurrentPlayerLangUpdate"); },
                             Bind(&SdkGameManager::OnFailureUpdateCurrentPlayerLangUpdate));
}

void SdkGameManager::OnFailureUpdateCurrentPlayerLangUpdate(const std::string&, int responseCode) {
    if (responseCode == 401) {
        Debug::Log("OnFailureUpdateCurrentPlayerLangUpdate" + std::to_string(responseCode));
        engine::Ref<SdkGameManager> self(this);
        RefreshTokenExtenstion(
            [self](const std::string&) {
                if (SdkGameManager* m = self.Get()) m->UpdateCurrentPlayerLang();
            },
            [](const std::string&) {
                Debug::Log("Restart the game ");
                ResetScenes();
            });
    } else if (responseCode == 400) {
        Debug::Log("OnFailureUpdateCurrentPlayerLangUpdate " + std::to_string(responseCode));
    }
}

void SdkGameManager::FetchParentalLockData() {
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance())
        facade->GetParentalGatewayData(Bind(&SdkGameManager::OnSuccessParentalLock),
                                       Bind(&SdkGameManager::OnFailureParentalLock));
}

void SdkGameManager::OnSuccessParentalLock(const std::string&) { Debug::Log(" OnSuccessParentalLock "); }

void SdkGameManager::OnFailureParentalLock(const std::string&, int responseCode) {
    if (responseCode != 401 && responseCode != 400) return;
    Debug::Log("<color=red>OnFailureParentalLock </color>" + std::to_string(responseCode));
    if (responseCode != 401) return;
    engine::Ref<SdkGameManager> self(this);
    RefreshTokenExtenstion(
        [self](const std::string&) {
            if (SdkGameManager* m = self.Get()) m->FetchParentalLockData();
        },
        [](const std::string&) {
            Debug::Log("Restart the game ");
            ResetScenes();
        });
}

// ---------------------------------------------------------------- analytics

void SdkGameManager::UserLogInEvent(bool isAlreadyCreated) {
    try {
        Debug::Log("UserCreatedDate " + UserCreatedDate());
        ITovanaSetupController* controller = Controller();
        AnalyticsTextMap map;
        if (!isAlreadyCreated) {
            auto settings = Settings();
            map.Add("registration_language", ConvertedLang());
            map.Add("registration_locale", controller ? controller->CurrentLocale() : std::string());
            map.Add("registration_game", settings ? settings->TovanaGameName : std::string());
            map.Add("registration_platform", controller ? controller->GetCurrentPlatform() : std::string());
            map.Add("registration_date", UserCreatedDate());
            map.Add("os_version", engine::device::Device::GetOperatingSystem());
            map.Add("registered_sdk_version", TovanaSettings::VERSION);
            map.Add("email_verified", UserEmailVerfication());
        }
        map.Add("Identity", GetUserIdForEvent(false));
        map.Add("current_player_id", std::to_string(CurrentPlayerID()));
        map.Add("is_player", "0");
        map.Add("is_user", "1");
        map.Add("player_count", std::to_string(Safe(0, [](TovanaDLLManager& f) { return f.PlayersCount(); })));
        map.Add("Email", GetEmailIdForEvent(false));
        WithHub([&](IAnalyticsHandler& h) {
            h.TovanaLogInEvent(map);
            h.TovanaLogInEvent(isAlreadyCreated);
        });
    } catch (const std::exception& e) {
        Debug::Log(std::string("UserLogInEvent failed: ") + e.what());
    }
}

void SdkGameManager::OnSuccessUserLogINEvent() {
    UserLogInEvent(true);
    AnalyticsValueMap map;
    WithHub([&](IAnalyticsHandler& h) { h.LogTovanaEvent("LoginSuccess", &map); });
}

void SdkGameManager::OnFailureUserLogINEvent() {
    WithHub([](IAnalyticsHandler& h) { h.LogOnBoardingTovanaEvent("LoginFailed", nullptr); });
}

void SdkGameManager::SuccessPlayerRelatedEvent(const std::string& eventName, bool defaultPlayer, bool isPlayerCreated) {
    try {
        AnalyticsValueMap map;
        map.Add("avatar_name", CurrentPlayerAvatarName());
        map.Add("level", CurrentPlayerLevel());
        map.Add("current_player_language", CurrentPlayerLanguaue());
        map.Add("default_player", defaultPlayer);
        if (isPlayerCreated) {
            auto settings = Settings();
            ITovanaSetupController* controller = Controller();
            map.Add("creation_game", settings ? settings->TovanaGameName : std::string());
            map.Add("creation_platform", controller ? controller->GetCurrentPlatform() : std::string());
        }
        WithHub([&](IAnalyticsHandler& h) { h.LogTovanaEvent(eventName, &map); });
    } catch (const std::exception& e) {
        Debug::Log(std::string("SuccessPlayerRelatedEvent failed: ") + e.what());
    }
}

std::string SdkGameManager::GetUserIdForEvent(bool isPlayer) {
    std::string id = std::to_string(UserID());
    if (isPlayer) id += "_" + std::to_string(CurrentPlayerID());
    return id;
}

std::string SdkGameManager::GetEmailIdForEvent(bool isPlayer) {
    const std::string email = UserEmailID();
    if (!isPlayer) return email;
    const size_t at = email.find('@');
    if (at == std::string::npos) return email;
    const size_t next = email.find('@', at + 1);
    const std::string second = email.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    return email.substr(0, at) + "+" + std::to_string(CurrentPlayerID()) + "@" + second;
}

// ---------------------------------------------------------------- other operations

void SdkGameManager::ResetQuestionIndex() {
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance()) {
        facade->ResetNoOfAskedQuest();
        facade->ResetSubtopicQuestionIndex();
    }
}

std::string SdkGameManager::GetGameName() {
    try {
        auto settings = Settings();
        if (!settings) throw CacheMissError("settings record");
        return settings->TovanaGameName;
    } catch (const std::exception&) {
        return "Default";
    }
}

// ---------------------------------------------------------------- safe-default getters

int SdkGameManager::UserID() { return Safe(0, [](TovanaDLLManager& f) { return f.GetUserID(); }); }
std::string SdkGameManager::UserEmailID() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.GetUserEmailID(); });
}
std::string SdkGameManager::UserLang() { return Safe(std::string(), [](TovanaDLLManager& f) { return f.UserLanguage(); }); }
std::string SdkGameManager::ConvertedLang() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.ConvertedCurrLang(); });
}
std::string SdkGameManager::UserPassWord() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.GetUserPassword(); });
}
std::string SdkGameManager::UserOnBoardingCollectionId() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.UserOnBoardingCollectionId(); });
}
std::string SdkGameManager::UserCreatedDate() {
    const std::string created = Safe(std::string(), [](TovanaDLLManager& f) { return f.UserCreated(); });
    Debug::Log(created);
    return created;
}
DateTime SdkGameManager::UserCreatedDateTime() {
    return Safe(kDefaultDate, [](TovanaDLLManager& f) { return f.UserCreatedDateTime(); });
}
std::string SdkGameManager::UserEmailVerfication() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.UserEmailVerification(); });
}
std::string SdkGameManager::UserEmailAccessCode() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.UserEmailAccessCode(); });
}
std::string SdkGameManager::GetAuthorizationToken() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.GetAuthToken(); });
}
std::string SdkGameManager::GetRefreshToken() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.GetRefreshToken(); });
}
int SdkGameManager::PlayerCount() { return Facade().PlayersCount(); }
int SdkGameManager::CurrentPlayerID() {
    try {
        return PlayerCount() > 0 ? Facade().GetCurrentPlayerID() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
std::string SdkGameManager::CurrentPlayerName() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.GetCurrentPlayerName(); });
}
std::string SdkGameManager::CurrentPlayerGender() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.GetCurrentPlayerGender(); });
}
std::string SdkGameManager::CurrentPlayerLang() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.GetCurrentPlayerLang(); });
}
std::string SdkGameManager::CurrentPlayerLanguaue() { return CurrentPlayerLang(); }
int SdkGameManager::CurrentPlayerGrade() { return Safe(0, [](TovanaDLLManager& f) { return f.GetCurrentPlayerGrade(); }); }
int SdkGameManager::CurrentPlayerLevel() { return Safe(0, [](TovanaDLLManager& f) { return f.GetCurrentPlayerLevel(); }); }
int SdkGameManager::CurrentPlayerAvatarIndex() {
    return Safe(0, [](TovanaDLLManager& f) { return f.GetCurrentPlayerAvatarIndex(); });
}
std::string SdkGameManager::CurrentPlayerAvatarName() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.GetCurrentPlayerAvatarName(); });
}
DateTime SdkGameManager::GetCurrentPlayerCreatedDate() {
    return Safe(kDefaultDate, [](TovanaDLLManager& f) { return f.GetCurrentPlayerCreatedDate(); });
}
std::string SdkGameManager::CurrentSubject() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.GetCurrentPlayerSubject(); });
}
Subject::SubjectType SdkGameManager::SubjectType() {
    return Safe(Subject::SubjectType::Math,
                [](TovanaDLLManager& f) { return Subject::GetSubjectType(f.GetCurrentPlayerSubject()); });
}
bool SdkGameManager::IsProgrammingSelected() { return SubjectType() == Subject::SubjectType::Programming; }
bool SdkGameManager::IsPreschoolSelected() { return SubjectType() == Subject::SubjectType::PreSchool; }
bool SdkGameManager::IsPreschoolGradeSelected() { return CurrentPlayerGrade() == 100; }
int SdkGameManager::GetGrade(const std::string& passAge) {
    return Safe(4, [&passAge](TovanaDLLManager& f) { return f.GetGrade(passAge); });
}
std::vector<std::string> SdkGameManager::PreSchoolType() {
    return Safe(std::vector<std::string>{"ABC", "123"}, [](TovanaDLLManager& f) {
        return f.PreschoolSubject(Subject::GetStringFromSubjectType(Subject::SubjectType::PreSchool));
    });
}
int SdkGameManager::GameQuestionFrequency() {
    return Safe(0, [](TovanaDLLManager& f) { return f.CompulsaryQuestFrequency(); });
}
std::string SdkGameManager::TracingURL() { return Safe(std::string(), [](TovanaDLLManager& f) { return f.TracingURL(); }); }
bool SdkGameManager::IsASAttributionEnable() {
    return Safe(false, [](TovanaDLLManager& f) { return f.CanEnabledIOSAttribution(); });
}
bool SdkGameManager::IsFirebaseDLEnable() { return Safe(false, [](TovanaDLLManager& f) { return f.CanEnableFDL(); }); }
int SdkGameManager::FirstTreeLength() {
    return Safe(firstTreeFallback, [](TovanaDLLManager& f) { return f.FirstTreeData(); });
}
int SdkGameManager::SecondTreeLength() {
    return Safe(secondTreeFallback, [](TovanaDLLManager& f) { return f.SecondTreeData(); });
}
std::string SdkGameManager::ParentalLockText() {
    return Safe(std::string(), [](TovanaDLLManager& f) { return f.ParentalLockText(); });
}
bool SdkGameManager::IsAppsGroupFolderValid() { return Safe(false, [](TovanaDLLManager& f) { return f.IsAppsGroupValid(); }); }
bool SdkGameManager::CheckForStoragePermission() {
    return Safe(false, [](TovanaDLLManager& f) { return f.IsPermissionGranted(); });
}
bool SdkGameManager::AndroidUserSignedOut() {
    if (engine::device::Device::GetPlatformName() != "Android") return true;
    return Safe(true, [](TovanaDLLManager& f) { return f.IsUserSignedOut(); });
}
