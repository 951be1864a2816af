/*
 * Brings the client up and leads the player from start to main menu. Awake creates the client's
 * components, which the later steps fetch through their own accessors; Start then runs StartUp, a
 * sequence that sends one request at a time and stops at the first failure. It ends either in the
 * profile fetch or in a login pop-up, and a good login continues through the account manager.
 * ResetScenes clears the stored state and loads the first scene again.
 */
#include "app/standins/SetupControllerStandIn.h"

#include "app/standins/LocalAccountStandIn.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "services/localisation/TovanaLocalisation.h"
#include "services/monitoring/TovanaObservabilityHandler.h"

#include "platform_client/account/ITovanaPopUp.h"
#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaAndroidAppsGroup.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/facade/VoiceOverPackageRoad.h"
#include "platform_client/requests/PlayerInterface.h"
#include "platform_client/requests/QuestionInterface.h"
#include "platform_client/requests/SetupInterface.h"
#include "platform_client/requests/StatisticInterface.h"
#include "platform_client/requests/UserInterface.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TokenInterface.h"
#include "platform_client/transport/TovanaFileSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Guid.h"
#include "engine/device/Device.h"

#include <nlohmann/json.hpp>

#include <cctype>

using engine::Debug;

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One request of the start-up, awaited by the sequence.
struct Answer {
    // done ends the wait, while ok tells success from failure; text holds the reply or the error
    // in either case.
    bool done = false;
    bool ok = false;
    std::string text;
};

// Looks the key up in the localised error texts; the fallback covers both a missing localisation
// object and a missing key, so an early failure still has words.
std::string ErrorText(const char* key, const char* fallback) {
    if (TovanaLocalisation* loc = TovanaLocalisation::Instance.Get()) {
        auto it = loc->ErrorTexts.find(key);
        if (it != loc->ErrorTexts.end()) return it->second;
    }
    return fallback;
}

}  // namespace

void SetupControllerStandIn::Awake() {
    // The duplicate leaves before the CreateInstance calls, so it does not run them a second time.
    if (Instance && Instance.Get() != this) {
        Debug::LogWarning("SetupControllerStandIn already exists!");
        Destroy(this);
        return;
    }
    Instance = engine::Ref<SetupControllerStandIn>(this);
    ITovanaSetupController::SetInstance(this);
    TovanaDLLManager::CreateInstance(this);
    PlayerInterface::CreateInstance(this);
    QuestionInterface::CreateInstance(this);
    SetupInterface::CreateInstance(this);
    StatisticInterface::CreateInstance(this);
    UserInterface::CreateInstance(this);
    TovanaFileSystem::CreateInstance(this);
    TokenInterface::CreateInstance(this);
    TovanaAndroidAppsGroup::CreateInstance(this);
    auto settings = GetTovanaSettings();
    // Without a settings record the game ID is empty rather than left at an earlier value.
    Constants::CurrentGameID = settings ? settings->TovanaGameName : std::string();
    Constants::CurrentSDKVersion = TovanaSettings::VERSION;
}

void SetupControllerStandIn::OnDestroy() {
    // A rejected duplicate must not clear the reference to the first copy.
    if (Instance.Get() == this) Instance = engine::Ref<SetupControllerStandIn>();
}

std::shared_ptr<TovanaSettings> SetupControllerStandIn::GetTovanaSettings() {
    // Loaded on first use and shared afterwards. A load that gave nothing is not remembered, so
    // the next call tries again.
    if (!settings_) settings_ = TovanaSettings::LoadFromResources();
    return settings_;
}

std::string SetupControllerStandIn::GetCurrentPlatform() const {
    // Every platform name other than "iOS" is reported as "Android".
    return engine::device::Device::GetPlatformName() == "iOS" ? "iOS" : "Android";
}

std::string SetupControllerStandIn::CurrentLocale() const {
    // Language "en" and country "US" give "en-us".
    return Lower(engine::device::Device::GetLocaleLanguage() + "-" + engine::device::Device::GetLocaleCountry());
}

std::string SetupControllerStandIn::GetOrientation() const {
    const auto& s = engine::Runtime::Current().Settings();
    // A square screen counts as landscape, since portrait needs a height strictly above the width.
    return s.screenHeight > s.screenWidth ? "portrait" : "landscape";
}

int SetupControllerStandIn::GetGameSegment() const {
    // The cast is needed because GetTovanaSettings fills the settings_ cache and so is not const.
    auto settings = const_cast<SetupControllerStandIn*>(this)->GetTovanaSettings();
    // The condition reads as (settings && isToddlerGame) ? 0 : 1, so a missing record gives 1.
    return settings && settings->isToddlerGame ? 0 : 1;
}

void SetupControllerStandIn::SetupTovana() {
    auto settings = GetTovanaSettings();
    SetupInterface* setup = SetupInterface::GetInstance();
    if (!settings || !setup) {
        Debug::LogError("SetupControllerStandIn: no settings record or no setup interface");
        return;
    }
    setup->Setup(settings->TestServerEnabled, settings->LocalHost, settings->TovanaGameName,
                 settings->TovanaAccountName, settings->TovanaAccountPassword, settings->TovanaLogLevel);
}

void SetupControllerStandIn::FindGuid() {
    sessionId = engine::crypto::Guid::NewV4();
    Debug::Log("GUID " + sessionId);
}

void SetupControllerStandIn::Start() { StartCoroutine(StartUp()); }

void SetupControllerStandIn::Overlay(bool show, bool freeze) {
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) {
        overlay->SetFreezeScreen(freeze);
        overlay->ToggleWorkingScreen(show);
    }
}

// Runs from the top each time, including after a failed start: the retry sets the client up again
// and takes a new session ID. From the moment the overlay is frozen, a step that ends the sequence
// early has to release it, or the player stays behind it.
engine::Sequence SetupControllerStandIn::StartUp() {
    // The platform canvas's own first-frame steps (the pop-up closes itself) come before anything is shown.
    co_await engine::NextFrame{};
    TovanaObservabilityHandler::InitializeEmbrace();
    SetupTovana();
    bool online = false;
    // online is captured by reference and read right after the call, so this relies on the check
    // answering before it returns.
    TovanaDownloadHandler::IsInternetAvailable([&online](bool reachable) { online = reachable; });
    if (!online) co_return;  // the check has told the player
    FindGuid();
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) co_return;
    facade->SetRunningPlatform(GetCurrentPlatform());
    facade->SetSesssionID(sessionId);
    Overlay(true, true);

    // Shared ownership lets the callbacks and the wait use the same record, even if an answer
    // arrives after the sequence is gone. The three requests reuse it one after another.
    auto answer = std::make_shared<Answer>();
    auto ok = [answer](const std::string& text) { answer->done = answer->ok = true, answer->text = text; };
    auto fail = [answer](const std::string& text, int) { answer->done = true, answer->ok = false, answer->text = text; };
    // A named awaitable: a temporary holding a callable inside a co_await expression is destroyed twice by
    // this compiler.
    engine::WaitUntil answered{[answer] { return answer->done; }};
    facade->BackendServerStatus(ok, fail);
    co_await answered;
    if (!answer->ok) {
        ShowStartFailure();
        co_return;
    }
    // Parsing without exceptions turns malformed text into a value that is not an object, which
    // then reads as an empty state.
    const nlohmann::json status = nlohmann::json::parse(answer->text, nullptr, false);
    const std::string state = status.is_object() ? status.value("serverstatus", std::string()) : std::string();
    // "Online" passes after lower-casing. An empty state does not, so an unreadable reply ends
    // here with an empty message.
    if (Lower(state) != "online") {
        const std::string message = status.is_object() ? status.value("en_us", std::string()) : std::string();
        Overlay(false, false);
        // OK does nothing here, unlike in ShowStartFailure, where it starts the sequence again.
        if (ITovanaPopUp* popUp = ITovanaPopUp::Current()) popUp->ShowPopUp("", message, "OK", [] {}, true);
        co_return;
    }
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->Init();

    *answer = Answer{};
    // The record was cleared just before; with done still true from the last request, the wait
    // below would pass at once and read the old reply.
    facade->LangConverter(CurrentLocale(), Constants::CurrentGameID, TovanaSettings::VERSION, ok, fail);
    co_await answered;
    if (!answer->ok) {
        ShowStartFailure();
        co_return;
    }
    *answer = Answer{};
    facade->DynamicLanguageJson(Constants::CurrentGameID, ok, fail);
    co_await answered;
    if (!answer->ok) {
        ShowStartFailure();
        co_return;
    }

    // Raised only after both language requests have succeeded, and before the profile fetch or the
    // login pop-up.
    DynamicJsonLoaded.Raise("");

    SdkGameManager* account = SdkGameManager::Instance.Get();
    // Only the key's presence counts, not its value. A missing account manager also leads to the
    // onboarding.
    if (account && engine::PlayerPrefs::HasKey(OnboardingCompletedKey)) account->GetUserProfile();
    else ShowOnBoardingProcess();
}

void SetupControllerStandIn::ShowStartFailure() {
    // Released before the pop-up is looked up, so the screen is freed even when there is none to
    // show.
    Overlay(false, false);
    ITovanaPopUp* popUp = ITovanaPopUp::Current();
    if (!popUp) return;
    engine::Ref<SetupControllerStandIn> self(this);
    popUp->ShowPopUp("Error", ErrorText("NoServer", "Could not connect to our server"), "OK", [self] {
        if (SetupControllerStandIn* c = self.Get()) c->StartCoroutine(c->StartUp());
    }, true);
}

void SetupControllerStandIn::ShowOnBoardingProcess() {
    ITovanaPopUp* popUp = ITovanaPopUp::Current();
    if (!popUp) {
        Debug::LogError("SetupControllerStandIn: no pop-up for the login");
        return;
    }
    engine::Ref<SetupControllerStandIn> self(this);
    popUp->ShowPopUp("StandIn_Login_Header", "StandIn_Login_Body", "LOGIN", [self] {
        if (SetupControllerStandIn* c = self.Get()) c->LoginLocalAccount();
    });
}

void SetupControllerStandIn::LoginLocalAccount() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    auto account = LocalAccountStandIn::Load();
    engine::Ref<SetupControllerStandIn> self(this);
    // Used when the account cannot be loaded and when the server refuses it. The button calls
    // LoginLocalAccount afresh, so the account is read again on each try.
    auto failed = [self] {
        ITovanaPopUp* popUp = ITovanaPopUp::Current();
        if (popUp && self)
            popUp->ShowPopUp("ERROR", "StandIn_Login_Failed", "LOGIN", [self] {
                if (SetupControllerStandIn* c = self.Get()) c->LoginLocalAccount();
            });
    };
    if (!facade || !account) {
        Debug::LogError("SetupControllerStandIn: no local account to log in with");
        failed();
        return;
    }
    Overlay(true, true);
    TovanaLogInAPIBody body;
    body.email = account->email;
    body.password = account->password;
    // The success callback keeps its own copies, because the locals here may be gone when the
    // answer arrives.
    const std::string email = account->email, password = account->password;
    facade->UserLogin(
        body,
        [self, email, password](const std::string&) {
            // Stored before the manager check, so the next start finds the key even if this
            // callback ends early.
            engine::PlayerPrefs::SetInt(OnboardingCompletedKey, 1);
            SdkGameManager* manager = SdkGameManager::Instance.Get();
            if (!manager) return;
            manager->SaveAndroidAppsGroupData(email, password);
            TovanaObservabilityHandler::TovanaSetUserEmail(manager->UserEmailID());
            TovanaObservabilityHandler::TovanaSetUserID(std::to_string(manager->UserID()));
            // Comes last: the login data is saved and the monitoring user is set before the
            // account manager carries on.
            manager->SuccessfullyGotUser();
        },
        [failed](const std::string&, int status) {
            Debug::Log("SetupControllerStandIn: the local login failed with " + std::to_string(status));
            failed();
        });
}

void SetupControllerStandIn::LoadDefaultRegistrationPanels() { LoadMainMenuPanels(); }

void SetupControllerStandIn::LoadMainMenuPanels() {
    if (engine::GameObject* menu = m_MainMenu.Get()) menu->SetActive(true);
}

void SetupControllerStandIn::FetchGameRecommendation() {
    // Comes before the checks, so the overlay goes away even without a facade or an account.
    Overlay(false, false);
    Debug::Log("No need to fetch recommendation already loaded");
    // The home screen's voice-over package, until a home screen exists.
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    if (!facade || !account) return;
    // Both outcomes are only logged; a package that fails to load does not hold up the main menu.
    VoiceOverPackageRoad::Run(
        *facade, VoiceOverPackageRoad::Body(account->ConvertedLang(), account->CurrentPlayerGrade(), account->CurrentSubject()),
        [](std::shared_ptr<engine::AssetBundleRequest> request) {
            Debug::Log("Voice-over package loaded: " + std::to_string(request->GetClips().size()) + " clips");
        },
        [](const std::string& error) { Debug::LogWarning("Voice-over package not loaded: " + error); });
}

void SetupControllerStandIn::LoadQuestionsPanel(Subject::SubjectType subjectType) {
    Debug::Log("LoadQuestionsPanel " + Subject::GetStringFromSubjectType(subjectType) + ": no question panel yet");
}

void SetupControllerStandIn::ResetScenes() {
    if (resetting_) return;
    // Nothing here sets it back, so further requests to this copy return at the check above.
    resetting_ = true;
    Debug::LogError("ResetScenesResetScenes");
    if (engine::GameObject* menu = m_MainMenu.Get()) menu->SetActive(false);
    haveNotUpdatedTokens = true;
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance()) {
        // A failed delete is logged and the reset goes on; an escaping exception would skip the
        // restart and the clearing of the preferences.
        try {
            facade->DeleteAppsGroupFolder();
        } catch (const std::exception& e) {
            Debug::Log(e.what());
        }
    }
    // Restart waits a frame before it loads the scene, so the preferences below are cleared first.
    StartCoroutine(Restart());
    TovanaPlayerPrefs::DeleteAll();
}

engine::Sequence SetupControllerStandIn::Restart() {
    // Lets ResetScenes finish before the scene is replaced.
    co_await engine::NextFrame{};
    engine::SceneManager::LoadScene(0);
}

void SetupControllerStandIn::LoadPlayScene() { engine::SceneManager::LoadScene(m_PlayBuildIndex); }
