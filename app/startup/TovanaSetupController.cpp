// The root controller's creation, first-frame chain, permission step, LoadSettings4 and the onboarding data
// chain; the screen layers are in TovanaSetupControllerPanels.cpp, the services in
// TovanaSetupControllerServices.cpp.
#include "app/startup/TovanaSetupController.h"

#include "app/seams/IOnboarding.h"
#include "services/audio/TovanaAudioManager.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "app/startup/TovanaSDKVerifyVersion.h"
#include "app/startup/TovanaSplashScreen.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/localisation/LocalisationHandler.h"
#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaPopUp.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaAndroidAppsGroup.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/PlayerInterface.h"
#include "platform_client/requests/QuestionInterface.h"
#include "platform_client/requests/SetupInterface.h"
#include "platform_client/requests/StatisticInterface.h"
#include "platform_client/requests/UserInterface.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TokenInterface.h"
#include "platform_client/transport/TovanaError.h"
#include "platform_client/transport/TovanaFileSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Guid.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"

#include <cctype>

using engine::Debug;

namespace {

// Key of the stored onboarding flag. Only the exact text "true" counts as completed; a missing key
// or any other text does not.
const char* kOnboardingCompleted = "ONBOARDINGCOMPLETED";

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, and char may be signed, so
    // each byte goes through unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Looked up at each use instead of being kept, and callers test it for null before they use it.
TovanaDLLManager* Facade() { return TovanaDLLManager::GetInstance(); }

// Without an analytics handler the event is dropped, so the start-up steps can report without
// checking for one.
void OnboardingEvent(const std::string& name) {
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogOnBoardingTovanaEvent(name, nullptr);
}

// The text of a remote-text key, or the built-in English text while the remote texts are not loaded.
std::string TextOr(const std::string& key, const std::string& fallback) {
    TovanaDLLManager* f = Facade();
    // The server status and the language conversion are asked before RequestRemoteTexts runs, so a
    // failure of either may find no remote text and needs the fallback.
    if (f && f->HasLocalizeKey(key)) return f->LocalizeText(key);
    return fallback;
}

}  // namespace

TovanaSetupController::TovanaSetupController() { userPlayerProfileFetch = true; }

void TovanaSetupController::Reflect(engine::Reflector<TovanaSetupController>& r) {
    // The registered names are string literals, independent of the C++ identifiers: renaming a
    // member does not rename it for anything that looks it up by text.
    r.Base<engine::MonoBehaviour>();
    r.Field("IsPortraitMode", &TovanaSetupController::IsPortraitMode);
    r.Field("email", &TovanaSetupController::email);
    r.Field("TovanaOnboardingTemplate", &TovanaSetupController::TovanaOnboardingTemplate);
    r.Field("TovanaRegistrationTemplate", &TovanaSetupController::TovanaRegistrationTemplate);
    r.Field("TovanaMainMenuTemplate", &TovanaSetupController::TovanaMainMenuTemplate);
    r.Field("TovanaQuestionsMathTemplate", &TovanaSetupController::TovanaQuestionsMathTemplate);
    r.Field("tovanaMessageScreen", &TovanaSetupController::tovanaMessageScreen);
    r.Field("SameNameMessegeScreen", &TovanaSetupController::SameNameMessegeScreen);
    r.Field("popUpOnboarding", &TovanaSetupController::popUpOnboarding);
    r.Field("canvas", &TovanaSetupController::canvas);
    r.Field("canvasGroup", &TovanaSetupController::canvasGroup);
    r.Field("androidRateMeTemplate", &TovanaSetupController::androidRateMeTemplate);
    r.Field("attributionManager", &TovanaSetupController::attributionManager);
    // State that scripts and tests read.
    r.Field("previousScreen", &TovanaSetupController::previousScreen);
    r.Field("haveNotUpdatedTokens", &TovanaSetupController::haveNotUpdatedTokens);
    r.Field("isSignoutBtnClick", &TovanaSetupController::isSignoutBtnClick);
    r.Field("isConnectionBack", &TovanaSetupController::isConnectionBack);
    r.Field("isSyncing", &TovanaSetupController::isSyncing);
    r.RequireField("TovanaOnboardingTemplate", &TovanaSetupController::TovanaOnboardingTemplate);
    r.RequireField("TovanaRegistrationTemplate", &TovanaSetupController::TovanaRegistrationTemplate);
    r.RequireField("TovanaMainMenuTemplate", &TovanaSetupController::TovanaMainMenuTemplate);
    r.RequireField("TovanaQuestionsMathTemplate", &TovanaSetupController::TovanaQuestionsMathTemplate);
    r.Method("LoadSettings4", &TovanaSetupController::LoadSettings4);
    r.Method("ShowAndroidPermission", &TovanaSetupController::ShowAndroidPermission);
    r.Method("DelayInOnBoardingProcess", &TovanaSetupController::DelayInOnBoardingProcess);
    r.Method("SameNameYes", &TovanaSetupController::SameNameYes);
    r.Method("SameNameNo", &TovanaSetupController::SameNameNo);
    r.Method("HideErrorPopUp", &TovanaSetupController::HideErrorPopUp);
    r.Method("LoadStateChanged", &TovanaSetupController::LoadStateChanged);
    r.Method("ResetScenes", &TovanaSetupController::ResetScenes);
}

void TovanaSetupController::ResetStatics() {
    Instance = engine::Ref<TovanaSetupController>();
    WideRes = false;
}

// ---------------------------------------------------------------- creation

void TovanaSetupController::OnRuntimeMethodLoad() {
    Debug::Log("Engine analytics, device statistics and performance reporting are off");
}

void TovanaSetupController::Awake() {
    engine::Application::SetTargetFrameRate(400);
    // The parent object, where there is one, is the unit that is kept or destroyed. Working on the
    // controller's own object alone would leave the rest of a second canvas behind.
    engine::GameObject* canvasObject =
        GetTransform()->GetParent() ? GetTransform()->GetParent()->GetGameObject() : GetGameObject();
    if (TovanaSetupController* live = Instance.Get(); live && live != this) {
        // Scene 0 loaded again: this copy of the platform canvas goes, the live one stays.
        Debug::LogWarning("TovanaSetupController already exists!");
        // Start and Update test this flag, so a copy marked for destruction starts no second
        // request chain and watches no connection.
        duplicate_ = true;
        canvasObject->SetActive(false);
        engine::Destroy(canvasObject);
        return;
    }
    // Set before the calls below, because GetTovanaSettings keeps the record in the live instance
    // and later copies compare themselves with it.
    Instance = engine::Ref<TovanaSetupController>(this);
    ITovanaSetupController::SetInstance(this);
    // LoadSettings4 loads another scene later on, and the canvas has to outlive that. Only an
    // object without a parent is marked here.
    if (!canvasObject->GetTransform()->GetParent()) engine::DontDestroyOnLoad(canvasObject);
    if (engine::Transform* menus = canvasObject->GetTransform()->Find("MenuPanels"))
        _menuPanels = engine::Ref<engine::Transform>(menus);
    if (engine::Canvas* c = canvasObject->GetComponent<engine::Canvas>()) TovanaCanvas = engine::Ref<engine::Canvas>(c);
    // These are created in Awake because Start already uses them: SetupTovana needs
    // SetupInterface, and StartChain goes through the facade to the first request.
    TovanaDLLManager::CreateInstance(this);
    PlayerInterface::CreateInstance(this);
    QuestionInterface::CreateInstance(this);
    SetupInterface::CreateInstance(this);
    StatisticInterface::CreateInstance(this);
    UserInterface::CreateInstance(this);
    TovanaFileSystem::CreateInstance(this);
    TokenInterface::CreateInstance(this);
    TovanaAndroidAppsGroup::CreateInstance(this);
    previousScreen = "AppLaunched";
    auto settings = GetTovanaSettings();
    // Without a settings record the game id is an empty text; Awake still runs to its end.
    Constants::CurrentGameID = settings ? settings->TovanaGameName : std::string();
    Constants::CurrentSDKVersion = TovanaSettings::VERSION;
    DynamicJsonLoaded.Add(engine::Ref<TovanaSetupController>(this), &TovanaSetupController::DataTovana);
}

void TovanaSetupController::OnDestroy() {
    // A duplicate is destroyed while the live controller goes on, so only the owner of the slot
    // may empty it. Without the test the copy from a reloaded scene would unregister the live one.
    if (Instance.Get() == this) {
        Instance = engine::Ref<TovanaSetupController>();
        ITovanaSetupController::SetInstance(nullptr);
    }
}

// Loads the record on the first call and keeps it in the live controller, even when called on
// another copy, so both see the same object. A null result is not kept as an answer: the next call
// loads again, and callers have to test for null.
std::shared_ptr<TovanaSettings> TovanaSetupController::GetTovanaSettings() {
    TovanaSetupController* live = Instance.Get();
    TovanaSetupController* owner = live ? live : this;
    if (!owner->_settings) owner->_settings = TovanaSettings::LoadFromResources();
    return owner->_settings;
}

std::string TovanaSetupController::GetCurrentPlatform() const {
    const std::string platform = engine::device::Device::GetPlatformName();
    // Only the exact name "iOS" gives iOS; any other platform name, a desktop one included, is
    // reported as Android.
    return platform == "iOS" ? "iOS" : "Android";
}

std::string TovanaSetupController::CurrentLocale() const {
    // Language "en" with country "GB" gives "en-GB" here and "en-gb" after the loop. The hyphen is
    // added even if one of the two parts is empty.
    std::string locale = engine::device::Device::GetLocaleLanguage() + "-" + engine::device::Device::GetLocaleCountry();
    for (char& c : locale) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return locale;
}

// ---------------------------------------------------------------- first frame

void TovanaSetupController::Start() {
    if (duplicate_) return;
    TovanaObservabilityHandler::InitializeEmbrace();
    // Set-up goes first because it hands over the server choice and the account before StartChain
    // can send a request.
    SetupTovana();
    StartChain();
    // The id has to exist before SetSesssionID passes it to the facade below.
    FindGuid();
    if (TovanaDLLManager* f = Facade()) {
        f->SetRunningPlatform(GetCurrentPlatform());
        f->SetSesssionID(sessionId);
    }
    engine::Ref<TovanaSetupController> self(this);
    TovanaWebEngageController::tovanaWebEngageNotfiData.Add(self, &TovanaSetupController::WebEngagePushDataAvailable);
    TovanaWebEngageController::tovanaWebEngageNotificationHandler.Add(self, &TovanaSetupController::WebEngagePushData);
}

void TovanaSetupController::OnDisable() {
    // Takes back the two subscriptions made in Start. Each Remove has to name the same controller
    // and method as its Add, so a change to one list needs the same change in the other.
    engine::Ref<TovanaSetupController> self(this);
    TovanaWebEngageController::tovanaWebEngageNotfiData.Remove(self, &TovanaSetupController::WebEngagePushDataAvailable);
    TovanaWebEngageController::tovanaWebEngageNotificationHandler.Remove(self, &TovanaSetupController::WebEngagePushData);
}

void TovanaSetupController::SetupTovana() {
    auto settings = GetTovanaSettings();
    SetupInterface* setup = SetupInterface::GetInstance();
    if (!settings || !setup) {
        Debug::LogError("TovanaSetupController: no settings record or no set-up interface");
        return;
    }
    setup->Setup(settings->TestServerEnabled, settings->LocalHost, settings->TovanaGameName,
                 settings->TovanaAccountName, settings->TovanaAccountPassword, settings->TovanaLogLevel);
}

void TovanaSetupController::FindGuid() {
    // Each call replaces sessionId with a new random id, so a copy taken earlier keeps the older
    // value.
    sessionId = engine::crypto::Guid::NewV4();
    Debug::Log("GUID " + sessionId);
}

void TovanaSetupController::StartChain() {
    if (!TovanaDownloadHandler::IsInternetAvailable()) {
        // Goes on by itself when the connection watch sees the link again, or by the pop-up's Retry.
        waitingForLink_ = true;
        // The retry is StartChain itself, so the link is tested again on each press: while it is
        // still missing, the step queues itself once more and the pop-up returns.
        ReportStepFailure("no internet connection", Bind(&TovanaSetupController::StartChain));
        return;
    }
    // Cleared here too, because a press on Retry can get past the offline stage before Update
    // notices the link. Update would otherwise treat the start as still waiting.
    waitingForLink_ = false;
    GetServerStatus();
}

void TovanaSetupController::GetServerStatus() {
    TovanaDLLManager* f = Facade();
    if (!f) return;
    // From here each success starts the next step: status, then language conversion, then
    // configuration, splash record and remote texts side by side. Each failure hands its own step
    // to ReportStepFailure, so a retry repeats that step and not the whole chain.
    chainStarted_ = true;
    f->BackendServerStatus(Bind(&TovanaSetupController::OnSuccessStatus),
                           [self = engine::Ref<TovanaSetupController>(this)](const std::string&, int status) {
                               if (TovanaSetupController* c = self.Get())
                                   c->ReportStepFailure("server status (" + std::to_string(status) + ")",
                                                        c->Bind(&TovanaSetupController::GetServerStatus));
                           });
}

void TovanaSetupController::OnSuccessStatus(const std::string& text) {
    Debug::LogError(text);
    std::optional<ServerStatus> status = ServerStatus::Parse(text);
    // An answer that does not parse is treated like a failed request and asks the status again. An
    // answer that parses but lacks the status word takes the offline branch below, since IsOnline
    // is false for it.
    if (!status) {
        ReportStepFailure("server status (unreadable answer)", Bind(&TovanaSetupController::GetServerStatus));
        return;
    }
    if (status->IsOnline()) {
        LoadOnBoarding();
        LocaleToLang();
        FindGuid();
        if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->Init();
        return;
    }
    std::string message;
    // The message comes from the reply and not from the remote texts, which are requested only
    // after an online status. A language without a case of its own gets the en_us text.
    switch (LocalisationHandler::GetLanguage()) {
        case DeviceLanguage::EN_GB: message = status->en_gb; break;
        case DeviceLanguage::SV: message = status->sv; break;
        case DeviceLanguage::NB: message = status->nb; break;
        case DeviceLanguage::DA: message = status->da; break;
        case DeviceLanguage::ES: message = status->es; break;
        case DeviceLanguage::NL: message = status->nl; break;
        default: message = status->en_us; break;
    }
    TovanaError::ThrowTovanaError(message, message, "", false);
    // The message, and a Retry that asks the status again.
    ReleaseOverlay();
    // This pop-up bypasses ReportStepFailure: nothing is added to pendingRetries_, and its button
    // asks the status directly. An online answer then continues the chain from there.
    if (TovanaPopUp* popUp = TovanaPopUp::instance.Get()) {
        engine::Ref<TovanaSetupController> self(this);
        popUp->ShowPopUp(TextOr(StepFailedHeaderKey, "Error"), message, TextOr(StepRetryKey, "Retry"), [self] {
            if (TovanaSetupController* c = self.Get()) c->GetServerStatus();
        }, true);
    }
}

void TovanaSetupController::LocaleToLang() {
    TovanaDLLManager* f = Facade();
    auto settings = GetTovanaSettings();
    if (!f || !settings) return;
    // Nothing after this step is requested until the conversion succeeds, because OnSuccessLocale
    // is what starts the configuration, the splash and the texts.
    f->LangConverter(Lower(CurrentLocale()), settings->TovanaGameName, TovanaSettings::VERSION,
                     Bind(&TovanaSetupController::OnSuccessLocale),
                     [self = engine::Ref<TovanaSetupController>(this)](const std::string&, int status) {
                         Debug::Log("OnFailureLocale  " + std::to_string(status));
                         if (TovanaSetupController* c = self.Get())
                             c->ReportStepFailure("language conversion", c->Bind(&TovanaSetupController::LocaleToLang));
                     });
}

void TovanaSetupController::OnSuccessLocale(const std::string&) {
    TovanaDLLManager* f = Facade();
    auto settings = GetTovanaSettings();
    if (!f || !settings) return;
    // Three requests start here without waiting for one another. Only the splash answer leads on
    // to the permission step; the other two just open the failure pop-up when they fail, so
    // several failures can be pending at once.
    GlobalConfiguration();
    engine::Ref<TovanaSetupController> self(this);
    f->SplashVideo(settings->TovanaGameName, IsPortraitMode ? "portrait" : "landscape",
                   [self](const std::string&) {
                       Debug::Log("OnSuccesVideoSplash  ");
                       if (TovanaSetupController* c = self.Get()) c->OnSplashRecord(true);
                   },
                   [self](const std::string&, int status) {
                       Debug::Log("OnFailureVideoSplash  " + std::to_string(status));
                       // A failed splash request is passed on as false instead of going to
                       // ReportStepFailure, so it offers no retry and does not hold up the start.
                       if (TovanaSetupController* c = self.Get()) c->OnSplashRecord(false);
                   });
    RequestRemoteTexts();
}

void TovanaSetupController::OnSplashRecord(bool ok) {
    TovanaSplashScreen* splash = TovanaSplashScreen::instance.Get();
    // With no splash there is no animation whose end could carry the start-up on, so the next step
    // is called directly.
    if (!splash) {
        Debug::LogWarning("TovanaSetupController: no splash; going on to the permission step");
        ShowAndroidPermission();
        return;
    }
    // Without a splash record the built-in animation plays, so the start-up still reaches its end.
    if (ok)
        splash->CheckAndPlayVideo();
    else
        splash->PlayLocalAnimation();
}

void TovanaSetupController::GlobalConfiguration() {
    TovanaDLLManager* f = Facade();
    auto settings = GetTovanaSettings();
    if (!f || !settings) return;
    engine::Ref<TovanaSetupController> self(this);
    f->GetConfiguration(
        settings->TovanaGameName, [](const std::string&) { Debug::Log("SuccessConfiguration"); },
        [self](const std::string&, int status) {
            TovanaSetupController* c = self.Get();
            if (!c) return;
            // A 401 is answered by refreshing the token and sending the same request again,
            // without showing the player anything. If the refresh itself fails, the scenes are
            // reset.
            if (status == 401) {
                Debug::Log("FailureConfiguration:: " + std::to_string(status));
                if (SdkGameManager* account = SdkGameManager::Instance.Get())
                    account->RefreshTokenExtenstion(
                        [self](const std::string&) {
                            if (TovanaSetupController* again = self.Get()) again->GlobalConfiguration();
                        },
                        [self](const std::string&) {
                            Debug::Log("Need to restart the game");
                            if (TovanaSetupController* again = self.Get()) again->ResetScenes();
                        });
                return;
            }
            // The status 400 only gets an extra log line. Every failure other than 401 reaches the
            // retry below, so a 500 opens the pop-up just as a 400 does.
            if (status == 400) Debug::Log("FailureConfiguration:: " + std::to_string(status));
            c->ReportStepFailure("configuration", c->Bind(&TovanaSetupController::GlobalConfiguration));
        });
}

void TovanaSetupController::OnSuccesDynamicJson(const std::string&) {
    Debug::Log("OnSuccesDynamicJson  ");
    // Raised before the coroutine starts, so listeners are told of the new texts ahead of the
    // rate-me set-up, which follows a frame later.
    DynamicJsonLoaded.Raise("");
    StartCoroutine(WaitAndLoad());
}

void TovanaSetupController::RequestRemoteTexts() {
    TovanaDLLManager* f = Facade();
    auto settings = GetTovanaSettings();
    if (!f || !settings) return;
    engine::Ref<TovanaSetupController> self(this);
    // Kept apart from OnSuccessLocale so that a retry asks for the texts alone and does not
    // request the configuration and the splash again.
    f->DynamicLanguageJson(settings->TovanaGameName, Bind(&TovanaSetupController::OnSuccesDynamicJson),
                           [self](const std::string&, int status) {
                               Debug::Log("OnFailureDynamicJson  " + std::to_string(status));
                               if (TovanaSetupController* c = self.Get())
                                   c->ReportStepFailure("remote texts",
                                                        c->Bind(&TovanaSetupController::RequestRemoteTexts));
                           });
}

engine::Sequence TovanaSetupController::WaitAndLoad() {
    co_await engine::NextFrame{};
    Debug::Log("WaitAndLoad called");
    // Runs on each successful load of the remote texts, because OnSuccesDynamicJson starts this
    // coroutine every time.
    SetupRateMe();
    SetupRateMeAndroid();
}

void TovanaSetupController::DataTovana(const std::string&) { Debug::Log(""); }

bool TovanaSetupController::IsSplashVideoAvailable() const {
    TovanaSplashScreen* splash = TovanaSplashScreen::instance.Get();
    return splash && splash->IsSplashVideoAvailable();
}

// ---------------------------------------------------------------- permission and version check

namespace {
// The common way out of the permission step. If the version check component is missing it goes
// straight to LoadSettings4, so the start-up does not stop here.
void StartVersionCheck() {
    if (TovanaSDKVerifyVersion* check = TovanaSDKVerifyVersion::instance.Get())
        check->CheckSDKVersion();
    else if (TovanaSetupController* c = TovanaSetupController::Instance.Get())
        c->LoadSettings4();
}
}  // namespace

void TovanaSetupController::ShowAndroidPermission() {
    SdkGameManager* account = SdkGameManager::Instance.Get();
    TovanaDLLManager* f = Facade();
    // The permission is asked for only when the account reports a valid apps group folder.
    // Otherwise the question is skipped and the version check follows at once.
    if (!account || !f || !account->IsAppsGroupFolderValid()) {
        StartVersionCheck();
        return;
    }
    const bool granted = f->IsPermissionGranted();
    Debug::Log(std::string("Permission granted: ") + (granted ? "True" : "False") + ", denied for good: " +
               (f->IsPermissionDeniedAndDontAskAgain() ? "True" : "False"));
    if (granted) {
        f->ResetDeniedAndDontAskPermission();
        StartVersionCheck();
        return;
    }
    Debug::Log("Asking Android Permission Now1");
    previousScreen = "TovanaAndroidPermissionPopUp";
    OnboardingEvent("TovanaAndroidPermissionScreen_reached");
    TovanaPopUp* popUp = TovanaPopUp::instance.Get();
    // The native request is sent only from the OK button of the explaining pop-up, so without a
    // pop-up the permission is not asked for at all.
    if (!popUp) {
        StartVersionCheck();
        return;
    }
    engine::Ref<TovanaSetupController> self(this);
    popUp->ShowPopUp("Generic_Generic_AndroidPermissionsHeader", "Generic_Generic_AndroidPermissionsBody",
                     "Generic_Generic_KEY_OK", [self] {
                         TovanaSetupController* c = self.Get();
                         TovanaDLLManager* facade = Facade();
                         if (!c || !facade) return;
                         // The explaining pop-up is closed before the native request goes out.
                         if (TovanaPopUp* p = TovanaPopUp::instance.Get()) p->HandlePopUp(false);
                         c->previousScreen = "AndroidNativePermissionPopUp";
                         OnboardingEvent("AndroidNativePermissionScreen_reached");
                         // All three answers end in StartVersionCheck, so a refusal does not block
                         // the app. They differ in the event they log, and the "don't ask" answer
                         // first shows one more pop-up whose OK then goes on.
                         facade->RequestPermissions(
                             [](const std::string&) {
                                 OnboardingEvent("AndroidpermissionGranted");
                                 StartVersionCheck();
                             },
                             [](const std::string&) {
                                 OnboardingEvent("AndroidPermissionDenied");
                                 StartVersionCheck();
                             },
                             [self](const std::string&) {
                                 OnboardingEvent("AndroidPermissionDeniedDontAsk");
                                 TovanaPopUp* again = TovanaPopUp::instance.Get();
                                 // Without a pop-up there would be no OK to press, so this branch
                                 // goes on by itself.
                                 if (!again) {
                                     StartVersionCheck();
                                     return;
                                 }
                                 again->ShowPopUp("Generic_Generic_AndroidPermissionsDeniedHeader",
                                                  "Generic_Generic_AndroidPermissionsDeniedBody",
                                                  "Generic_Generic_KEY_OK", [self] {
                                                      if (TovanaSetupController* c2 = self.Get())
                                                          c2->previousScreen = "TovanaAndroidermissionDontAskScreen";
                                                      OnboardingEvent("TovanaAndroidPermissionDontAskScreen_reached");
                                                      StartVersionCheck();
                                                  });
                             });
                     });
}

// ---------------------------------------------------------------- the way in

bool TovanaSetupController::OnBoardingCompleted() const {
    return engine::PlayerPrefs::GetString(kOnboardingCompleted) == "true";
}

// Besides marking a finished onboarding, this is called by LoadSettings4 when saved credentials
// are found, so a player known from the apps group skips the onboarding on this install too.
void TovanaSetupController::DynamicOnboardingCompleted() { engine::PlayerPrefs::SetString(kOnboardingCompleted, "true"); }

void TovanaSetupController::LoadSettings4() {
    // The overlay goes up first. On the onboarding path MyOnboardingStarts takes it down again, or
    // ReportStepFailure does when a request fails.
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) overlay->ToggleWorkingScreen(true);
    SdkGameManager* account = SdkGameManager::Instance.Get();
    const std::string savedEmail = account ? account->GetEmailFromAppsGroup() : std::string();
    const std::string savedPass = account ? account->GetPasswordFromAppsGroup() : std::string();
    const std::string refresh = account ? account->GetRefreshTokenFromAppsGroup() : std::string();
    const std::string auth = account ? account->GetAuthTokenFromAppsGroup() : std::string();
    // Without an account this is true, but then all four texts are empty as well and the first
    // branch below is taken, so the value does not matter.
    const bool signedOut = account ? account->AndroidUserSignedOut() : true;
    // One saved value is enough to leave this branch. With just a refresh token and no sign-out,
    // the last branch marks onboarding as completed and the player goes to the profile path; with
    // nothing saved, the local flag alone decides.
    if (savedEmail.empty() && savedPass.empty() && refresh.empty() && auth.empty()) {
        if (OnBoardingCompleted()) {
            Debug::Log("savedEmail, pass, auth, refresth tokens all are  nill from appgroups ");
            TovanaPlayerPrefs::DeleteAll();
        } else {
            Debug::Log("Need to show onboarding");
        }
    } else if (signedOut) {
        Debug::Log("User previously signed out from one of the tovana app");
        TovanaPlayerPrefs::DeleteAll();
    } else {
        Debug::Log("savedEmail and password found");
        DynamicOnboardingCompleted();
    }
    // Looks at the two tokens only: a saved email and password without tokens still set
    // buildUpgraded, and so does a first start with nothing saved.
    if (refresh.empty() && auth.empty() && account) account->buildUpgraded = true;
    // Read again instead of reusing the earlier result, because the branches above can change the
    // stored flag.
    if (OnBoardingCompleted()) {
        Debug::Log("Jump to the app home screen or enter name screen");
        if (account) account->GetUserProfile();
        // Subjects are asked for only after the grades have arrived. Both results are merely
        // logged here and a failure opens no pop-up, unlike RequestGrades and RequestSubjects in
        // the onboarding chain.
        if (TovanaDLLManager* f = Facade())
            f->AvailableGradeForPlayer(
                [](const std::string&) {
                    Debug::Log("Fetchgrade");
                    if (TovanaDLLManager* again = Facade())
                        again->AvailableSubjectsForPlayer([](const std::string&) { Debug::Log("fetchsubject"); },
                                                          [](const std::string&, int) { Debug::Log("fetchsubject errror"); });
                },
                [](const std::string&, int) { Debug::Log("Fetchgrade errror"); });
    } else {
        ShowOnBoardingProcess();
    }
    // An exception from the video address must not keep the scene below from loading, so it leaves
    // an empty videoUrl instead. Without a facade videoUrl keeps the value it had.
    try {
        if (TovanaDLLManager* f = Facade()) videoUrl = f->OnboardingVideoURL();
    } catch (const std::exception&) {
        videoUrl.clear();
    }
    // A set isSignoutBtnClick skips only the scene load; everything above has run in either case.
    if (!isSignoutBtnClick) engine::SceneManager::LoadScene(1);
}

// ---------------------------------------------------------------- onboarding data chain

void TovanaSetupController::ShowOnBoardingProcess() {
    // Starts a chain in which each success sends the next request: interests, grades, subjects,
    // then MyOnboardingStarts. The two calls below do not wait for it, so the registration panels
    // are loaded before the lists are complete.
    RequestInterests();
    GetStartedFetch.Raise("");
    LoadDefaultRegistrationPanels();
}

void TovanaSetupController::RequestInterests() {
    TovanaDLLManager* f = Facade();
    if (!f) return;
    engine::Ref<TovanaSetupController> self(this);
    f->SelectPlayerInterest(
        [self](const std::string& text) {
            TovanaSetupController* c = self.Get();
            if (!c) return;
            Debug::Log("OnSuccesPlayerInterest  ");
            // Sent before PlayerInterestFetch is raised, so the next request does not wait for the
            // listeners to finish with the interest list.
            c->RequestGrades();
            c->PlayerInterestFetch.Raise(text);
        },
        [self](const std::string&, int) {
            if (TovanaSetupController* c = self.Get())
                c->ReportStepFailure("interest list", c->Bind(&TovanaSetupController::RequestInterests));
        });
}

void TovanaSetupController::RequestGrades() {
    TovanaDLLManager* f = Facade();
    if (!f) return;
    engine::Ref<TovanaSetupController> self(this);
    f->AvailableGradeForPlayer(
        [self](const std::string& text) {
            TovanaSetupController* c = self.Get();
            if (!c) return;
            c->RequestSubjects();
            Debug::Log("OnSuccesGrades  " + text);
        },
        [self](const std::string&, int) {
            // Only the grade request is queued again. The interest list has already arrived and
            // been passed on, so a retry does not raise its event a second time.
            if (TovanaSetupController* c = self.Get())
                c->ReportStepFailure("grade list", c->Bind(&TovanaSetupController::RequestGrades));
        });
}

void TovanaSetupController::RequestSubjects() {
    TovanaDLLManager* f = Facade();
    if (!f) return;
    engine::Ref<TovanaSetupController> self(this);
    f->AvailableSubjectsForPlayer(
        [self](const std::string& text) {
            TovanaSetupController* c = self.Get();
            if (!c) return;
            if (text.empty()) Debug::LogError("String of data is null");
            // These events are held back until the last of the three requests has succeeded, so
            // their listeners can count on the interest and grade requests having succeeded
            // before.
            c->GradeDataFetch.Raise(text);
            c->TotalSubjectFetch.Raise(text);
            c->PlanScreenDataFetch.Raise("");
            c->SignupEmailData.Raise("");
            Debug::Log("OnSuccesSubjects  ");
            // The onboarding is started from here alone; if the subject request fails, it waits
            // until a retry succeeds.
            c->StartCoroutine(c->MyOnboardingStarts());
        },
        [self](const std::string&, int) {
            if (TovanaSetupController* c = self.Get())
                c->ReportStepFailure("subject list", c->Bind(&TovanaSetupController::RequestSubjects));
        });
}

engine::Sequence TovanaSetupController::MyOnboardingStarts() {
    // Gives the panels three seconds after the data events before the overlay is taken away and
    // the onboarding appears.
    co_await engine::WaitForSeconds{3.0f};
    ReleaseOverlay();
    if (IOnboarding* onboarding = IOnboarding::Current())
        onboarding->ShowOnBoarding();
    else
        Debug::LogWarning("TovanaSetupController: no onboarding to start");
    // The login is opened after the onboarding has been shown. The flag is cleared afterwards, so
    // a later run of this coroutine does not open it again.
    if (haveNotUpdatedTokens) {
        ShowLogin();
        haveNotUpdatedTokens = false;
    }
}

// ---------------------------------------------------------------- failed steps

void TovanaSetupController::ReportStepFailure(const std::string& what, std::function<void()> retry) {
    // The step's name goes to the log only; the pop-up shows the same general text for every step.
    Debug::LogWarning("A step failed: " + what);
    // A working screen left over from the failed step would otherwise stay up with the pop-up.
    ReleaseOverlay();
    // Retries are collected, not replaced. If the configuration and the remote texts both fail,
    // the list holds two entries and one press on Retry runs both. An empty function is not
    // stored.
    if (retry) pendingRetries_.push_back(std::move(retry));
    failurePopUpShown_ = true;
    // A frame later, so the pop-up's own first frame (which hides it) has passed.
    StartCoroutine(ShowStepFailureLater());
}

engine::Sequence TovanaSetupController::ShowStepFailureLater() {
    co_await engine::NextFrame{};
    // Tested again after the wait, because Update may have seen the link return in that frame. It
    // then clears the flag and runs the retries itself, and a pop-up would have nothing left to
    // offer.
    if (failurePopUpShown_ && !pendingRetries_.empty()) ShowStepFailurePopUp();
}

void TovanaSetupController::ShowStepFailurePopUp() {
    TovanaPopUp* popUp = TovanaPopUp::instance.Get();
    // Without a pop-up the retries stay in the list, so a later failure that can show one offers
    // them as well.
    if (!popUp) return;
    failurePopUpShown_ = true;
    engine::Ref<TovanaSetupController> self(this);
    popUp->ShowPopUp(TextOr(StepFailedHeaderKey, "Error"),
                     TextOr(StepFailedBodyKey, "Could not connect to our server. Please try again."),
                     TextOr(StepRetryKey, "Retry"),
                     [self] {
                         TovanaSetupController* c = self.Get();
                         if (!c) return;
                         // Cleared before the retries run, because a step that fails at once sets
                         // it again through ReportStepFailure.
                         c->failurePopUpShown_ = false;
                         // The list is moved to a local first. A retry may fail immediately and
                         // push itself back, as StartChain does while offline, and growing the
                         // vector during the loop would invalidate its iterators. The clear that
                         // follows is needed because a moved-from vector has no specified content.
                         auto retries = std::move(c->pendingRetries_);
                         c->pendingRetries_.clear();
                         for (auto& retry : retries) retry();
                     },
                     true);
}

void TovanaSetupController::ReleaseOverlay() {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        // Lifts a freeze set by ShowOverlay(true) before the toggle, so the working screen is
        // already unfrozen when it is told to close.
        overlay->FreezeScreen = false;
        overlay->ToggleWorkingScreen(false);
    }
}

void TovanaSetupController::ShowOverlay(bool freeze) {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        // Passing false leaves an existing freeze in place; only ReleaseOverlay clears it here.
        if (freeze) overlay->FreezeScreen = true;
        overlay->ToggleWorkingScreen(true);
    }
}

// ---------------------------------------------------------------- connection watch

void TovanaSetupController::Update() {
    if (duplicate_) return;
    const bool reachable =
        engine::Application::GetInternetReachability() != engine::NetworkReachability::NotReachable;
    // isConnectionBack holds the last known state, so each branch runs on a change and not on
    // every frame. When the link drops, the first frame plays the sound and shows the error, and
    // the following offline frames match neither branch.
    if (!reachable && isConnectionBack) {
        isConnectionBack = false;
        if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("generalError");
        TovanaError::ThrowTovanaError("Please check your internet connection.", "No internet connection found", "",
                                      false);
    } else if (reachable && !isConnectionBack) {
        isConnectionBack = true;
        // Only a start that stopped offline resumes by itself. A step that failed for another
        // reason keeps its pop-up and waits for the player to press Retry.
        if (waitingForLink_) {
            // The start stopped offline: it goes on now that the link is back.
            waitingForLink_ = false;
            // Closes the pop-up only while a failure is marked as shown, so another message on the
            // same pop-up is left alone.
            if (failurePopUpShown_)
                if (TovanaPopUp* popUp = TovanaPopUp::instance.Get()) popUp->HandlePopUp(false);
            // Has to come before the retries, which may report a new failure and set the flag
            // again; clearing it afterwards would suppress that pop-up.
            failurePopUpShown_ = false;
            auto retries = std::move(pendingRetries_);
            pendingRetries_.clear();
            // Runs everything that was queued, not just StartChain. Moving the list out beforehand
            // matters here as well, since a retry that fails again adds itself to pendingRetries_
            // during the loop.
            for (auto& retry : retries) retry();
        }
    }
}
