/*
 * Drives the onboarding from its first panel to the main menu. ShowOnBoarding opens the saved
 * panel, or get-started when none is saved. StartNow sends the registration, and its answer leads
 * to ShowPlanOrEnd either directly or after a default profile has been created. ShowPlanOrEnd
 * shows the plan panel or calls ClickOnPlanScreen, which clears the tiles and loads the main menu;
 * NotNow is the plan's other exit. The steps are linked by request callbacks, so they share state
 * through members such as isShowPlanScreen and through PlayerPrefs keys, which have to be written
 * before the step that reads them.
 */
#include "accounts/onboarding/DynamicOnBoardingManager.h"

#include "accounts/AccountFlow.h"
#include "accounts/onboarding/DynamicOnBoardingConstant.h"
#include "accounts/onboarding/DynamicOnBoardingEmail.h"
#include "accounts/onboarding/DynamicOnBoardingGetStarted.h"
#include "accounts/onboarding/DynamicOnBoardingPanels.h"
#include "accounts/onboarding/DynamicOnBoardingSubject.h"
#include "accounts/onboarding/OnBoardingTile.h"
#include "accounts/onboarding/OnboardingAge.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "app/seams/ITovanaHomeGameScreen.h"
#include "services/attribution/TovanaAppleInAppEvents.h"
#include "platform_client/account/TovanaConstants.h"
#include "platform_client/account/ITovanaFirebase.h"


#include "services/localisation/LocalisationHandler.h"
#include "services/monitoring/TovanaObservabilityHandler.h"

#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/ITovanaPopUp.h"
#include "platform_client/account/ITovanaObservabilityHandler.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/entities/Subject.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/device/OutsideSdks.h"

#include <cctype>
#include <cmath>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// PlayerPrefs key of an int flag: StartNow sets it to 1 before the request goes out, and a refused
// registration puts it back to 0.
const std::string kCameFromPlanScreen = "CAMEFROMPLANSCREEN";

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower has undefined behaviour for negative
    // values, which a plain char can hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Requires a non-empty search text, since an empty one matches at every position and the loop
// would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that itself contains the
    // searched text is not expanded again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string GameName() {
    auto settings = AccountFlow::Root().GetTovanaSettings();
    return settings ? settings->TovanaGameName : std::string();
}

// Gives the name of the first avatar in the settings, or an empty string when there are no
// settings or the list is still empty after setup.
std::string FirstAvatarName() {
    auto settings = AccountFlow::Root().GetTovanaSettings();
    if (!settings) return {};
    // The avatar list may not have been built yet, so it is set up on demand and checked again
    // before front() is used.
    if (!settings->Avatars || settings->Avatars->empty()) settings->SetupAvatarLists();
    return settings->Avatars && !settings->Avatars->empty() ? settings->Avatars->front().Name : std::string();
}

}  // namespace

void DynamicOnBoardingManager::Reflect(engine::Reflector<DynamicOnBoardingManager>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("canvas", &DynamicOnBoardingManager::canvas);
    r.Field("dynamicOnBoardingPanels", &DynamicOnBoardingManager::dynamicOnBoardingPanels);
    r.Field("Selector1", &DynamicOnBoardingManager::Selector1);
    r.Field("Selector2", &DynamicOnBoardingManager::Selector2);
    r.Field("Selector3", &DynamicOnBoardingManager::Selector3);
    r.Field("continueAge", &DynamicOnBoardingManager::continueAge);
    r.Field("ageContainer", &DynamicOnBoardingManager::ageContainer);
    r.Method("ShowOnBoarding", &DynamicOnBoardingManager::ShowOnBoarding);
    r.Method("ClickOnPlanScreen", &DynamicOnBoardingManager::ClickOnPlanScreen);
    r.Method("NotNow", &DynamicOnBoardingManager::NotNow);
    r.Method("DisableTopBanner", &DynamicOnBoardingManager::DisableTopBanner);
    r.Method("GetGlobalConfig", &DynamicOnBoardingManager::GetGlobalConfig);
}

// The first instance to wake becomes both Instance and the current IOnboarding. A later duplicate
// returns early and leaves both untouched.
void DynamicOnBoardingManager::Awake() {
    if (Instance) return;
    Instance = engine::Ref<DynamicOnBoardingManager>(this);
    IOnboarding::SetCurrent(this);
}

void DynamicOnBoardingManager::Stopcorousel() {
    if (DynamicOnBoardingGetStarted* g = DynamicOnBoardingGetStarted::GetStartedInstance()) g->Stopcorousel();
}

void DynamicOnBoardingManager::Start() { PlayersPreviousInterest = PlayerPrefs::GetString("SelectedInterest"); }

// Each registration is cleared only if it points at this object, so destroying a duplicate does
// not unregister the manager in use.
void DynamicOnBoardingManager::OnDestroy() {
    if (IOnboarding::Current() == this) IOnboarding::SetCurrent(nullptr);
    if (Instance.Get() == this) Instance = {};
}

// The pointers are borrowed from the Refs and destroyed entries are skipped. The result may be
// empty, so callers check it before using front().
std::vector<DynamicOnBoardingPanels*> DynamicOnBoardingManager::PanelsNamed(const std::string& name) const {
    std::vector<DynamicOnBoardingPanels*> out;
    for (const auto& p : dynamicOnBoardingPanels)
        if (DynamicOnBoardingPanels* panel = p.Get(); panel && panel->panelName == name) out.push_back(panel);
    return out;
}

void DynamicOnBoardingManager::OnBoardingEvents(const std::string& eventName) {
    AnalyticsValueMap map;
    OnBoardingEvents(eventName, map);
}

// The event is dropped when no analytics handler is current. The map is passed by address, so it
// has to outlive the call but not more than this function promises.
void DynamicOnBoardingManager::OnBoardingEvents(const std::string& eventName, AnalyticsValueMap& eventDict) {
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current()) hub->LogOnBoardingTovanaEvent(eventName, &eventDict);
}

bool DynamicOnBoardingManager::Switch(const std::string& subtype, const std::string& key) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return false;
    // The lookup can throw, and a failed lookup counts as false. For the plan switch this means
    // the plan panel is skipped and the flow goes on to the main menu.
    try {
        return facade->GetBoolValueFromDynamicJson(DynamicOnBoardingConstant::ONBOARDING, subtype, key);
    } catch (const std::exception& e) {
        Debug::Log(std::string("No remote switch ") + key + ": " + e.what());
        return false;
    }
}

std::string DynamicOnBoardingManager::TimeZone() {
    // nearbyint follows the current rounding mode, by default to the nearest with ties to even:
    // 5.75 gives "6", 4.5 gives "4" and -3.5 gives "-4".
    return std::to_string(int(std::nearbyint(engine::device::Device::GetUtcOffsetHours())));
}

// ---- opening

void DynamicOnBoardingManager::ShowOnBoarding() {
    // The flag is cleared as it is read, so one deep link activation logs one event even if the
    // onboarding is shown again.
    if (TovanaAppleInAppEvents::deepLinkActivated) {
        TovanaAppleInAppEvents::deepLinkActivated = false;
        OnBoardingEvents("OnBoardingApple_InApp");
    }
    // ClickOnPlanScreen deactivates this object, so it may have to be switched on again before a
    // panel is opened.
    if (!GetGameObject()->IsActiveSelf()) GetGameObject()->SetActive(true);
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance()) {
        try {
            AccountFlow::Root().videoUrl = facade->OnboardingVideoURL();
        } catch (const std::exception&) {
            // A failed lookup empties the address, so that one left from an earlier call is not
            // kept.
            AccountFlow::Root().videoUrl.clear();
        }
    }
    TovanaObservabilityHandler::TovanaEndStartUp();
    // The name was stored by LastSavedOnBoardingScreen. An empty one means there is no panel to
    // resume, and the get-started panel opens.
    const std::string saved = PlayerPrefs::GetString(DynamicOnBoardingConstant::SAVEDONBOARDINGPANEL);
    if (saved.empty()) {
        auto panels = PanelsNamed(DynamicOnBoardingConstant::GETSTARTED);
        if (!panels.empty()) {
            panels.front()->HandleScreens(panels.front()->parentGO.Get(), true);
            if (DynamicOnBoardingGetStarted* g = DynamicOnBoardingGetStarted::GetStartedInstance()) g->Startcorousel();
        }
        OnBoardingEvents("GetStarted_reached");
        AccountFlow::StartView("GetStarted");
        return;
    }
    for (const auto& ref : dynamicOnBoardingPanels) {
        DynamicOnBoardingPanels* p = ref.Get();
        if (!p || p->panelName != saved) continue;
        p->HandleScreens(p->parentGO.Get(), true);
        // The top bar gets the number before the panel's own: a panel with panelNumber 3 passes 2.
        p->FillTopBar(p->panelNumber - 1);
        if (saved == DynamicOnBoardingConstant::GETSTARTED)
            if (DynamicOnBoardingGetStarted* g = DynamicOnBoardingGetStarted::GetStartedInstance()) g->Startcorousel();
        // On a resumed subject panel the choice of subjects to show has to be started here, since
        // the user did not arrive through the panel before it.
        if (saved == DynamicOnBoardingConstant::SUBJECTS)
            if (auto* subject = p->GetGameObject()->GetComponent<DynamicOnBoardingSubject>()) subject->HandleSubjectToShow();
        // HandleScreens stores the name on Instance; this writes it on this object as well, so
        // HandleOnBoardingPanel can find the panel again.
        currOnBoardingScreenName = p->panelName;
        break;
    }
    onBoardingStarted = true;
}

void DynamicOnBoardingManager::HandleOnBoardingPanel(bool value) {
    // Acts on the panel whose name was stored last, and does nothing when no panel carries that
    // name.
    auto panels = PanelsNamed(currOnBoardingScreenName);
    if (panels.empty()) return;
    panels.front()->HandleScreens(panels.front()->parentGO.Get(), value);
}

// ---- registration

void DynamicOnBoardingManager::StartNow() {
    // Chooses the screen name for analytics by game segment: any segment other than 0 reports
    // "PlanScreen", and 0 reports "EnterEmailScreen".
    AccountFlow::Screen((AccountFlow::Root().GetGameSegment() != 0) ? "PlanScreen" : "EnterEmailScreen");
    notNowbtnClick = false;
    // The overlay goes up before the request is sent, so the panel is covered while the answer is
    // pending. OnFailureRegister releases it on a refusal.
    AccountFlow::Overlay(true, true);
    PlayerPrefs::SetInt(kCameFromPlanScreen, 1);
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    TovanaUserAPIBodyDTO body;
    body.email = PlayerPrefs::GetString("PlayersEmail");
    body.language = facade ? facade->ConvertedCurrLang() : std::string();
    body.locale = TovanaConstants::LOCALE_WITHOUT_FALLBACK;
    body.game = GameName();
    body.sdk_version = TovanaSettings::VERSION;
    body.terms_confirmed = 1;
    body.onboarding_collection_id =
        facade ? facade->LocalizeText("Onboarding_Settings_OnboardingCollections") : std::string();
    // Without a facade no request can be sent, so the failure path is run directly. Status 0 is
    // neither 400 nor 401, so the user gets the pop-up but no RegistrationFailed event is logged.
    if (!facade) return OnFailureRegister("", 0);
    facade->Create(SdkEntities::USER, body, AccountFlow::Bind(this, &DynamicOnBoardingManager::OnSuccessRegister),
                   AccountFlow::Bind(this, &DynamicOnBoardingManager::OnFailureRegister));
}

// Continues after an accepted registration: identifies the user to the monitoring services, hides
// the e-mail panel, logs the events and then picks one of two roads. Either CreatePlayer runs and
// its success callback calls ShowPlanOrEnd, or ShowPlanOrEnd is called here.
void DynamicOnBoardingManager::OnSuccessRegister(const std::string&) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    SdkGameManager* manager = SdkGameManager::Instance.Get();
    // The outcome of this fetch is only logged; the steps below do not wait for it.
    if (facade)
        facade->AvailableSubjectsForPlayer([](const std::string&) { Debug::Log("Subjects fetched"); },
                                           [](const std::string&, int s) { Debug::Log("Subjects not fetched " + std::to_string(s)); });
    const std::string email = manager ? manager->UserEmailID() : std::string();
    // Without a game manager the id becomes "0" and the e-mail stays empty, and the flow still
    // continues.
    const std::string userId = std::to_string(manager ? manager->UserID() : 0);
    if (ITovanaFirebase* firebase = ITovanaFirebase::Current()) firebase->SetCrashlyticsUserID(email);
    if (ITovanaObservabilityHandler* mon = ITovanaObservabilityHandler::Current()) {
        mon->TovanaSetUserEmail(email);
        mon->TovanaSetUserID(userId);
    }
    for (DynamicOnBoardingPanels* p : PanelsNamed(DynamicOnBoardingConstant::SIGNUPEMAIL))
        p->HandleScreens(p->parentGO.Get(), false);
    if (manager) {
        manager->SaveValueInAppGroupsFolder();
        manager->FetchParentalLockData();
    }
    OnSuccessRegisterEvent();
    // Evaluated once and kept, because the two branches below must exclude each other: a different
    // second answer could run both or neither. An exception or a missing facade counts as no.
    const bool createDefault = [&] {
        try {
            return facade && facade->CanCreateDefaultPlayer();
        } catch (const std::exception&) {
            return false;
        }
    }();
    if (createDefault) CreatePlayer();
    AccountFlow::Root().DynamicOnboardingCompleted();
    if (ITovanaFirebase* firebase = ITovanaFirebase::Current()) firebase->SendDynamicLinkData(userId);
    if (!createDefault) {
        // No default profile to wait for: straight on to the plan or the main menu.
        isShowPlanScreen = Switch("Settings", "Onboarding_Settings_AllowSkipPlanScreen");
        ShowPlanOrEnd();
    }
}

void DynamicOnBoardingManager::OnSuccessRegisterEvent() {
    SdkGameManager* manager = SdkGameManager::Instance.Get();
    if (manager) manager->UserLogInEvent(false);
    AccountFlow::Event("RegistrationSuccess");
    auto settings = AccountFlow::Root().GetTovanaSettings();
    // The marketing login is made only when the settings enable it. Its exceptions are caught here
    // because the caller still has to finish the onboarding after this method.
    if (manager && settings && settings->EnabledWebEngage) {
        try {
            engine::device::MarketingSdk::Login(std::to_string(manager->UserID()));
            engine::device::MarketingSdk::SetEmail(manager->UserEmailID());
        } catch (const std::exception& e) {
            Debug::Log(std::string("Marketing login failed: ") + e.what());
        }
    }
}

// Reads responsecode, so OnFailureRegister has to store the status before calling it.
void DynamicOnBoardingManager::OnFailureRegisterEvent() {
    AnalyticsValueMap map;
    map.Add("response_code", responsecode);
    AccountFlow::Event("RegistrationFailed", &map);
}

void DynamicOnBoardingManager::OnFailureRegister(const std::string& response, int status) {
    PlayerPrefs::SetInt(kCameFromPlanScreen, 0);
    responsecode = status;
    Debug::Log("Registration failed: " + std::to_string(status));
    // Only 400 and 401 are logged as a failed registration. Other statuses, such as 500 or the 0
    // used without a facade, still lead to the pop-up below.
    if (status == 401 || status == 400) OnFailureRegisterEvent();
    // Every refusal says why and gives the screen back; the e-mail panel keeps the address and the choices.
    AccountFlow::Release();
    AccountFlow::PopUp(AccountFlow::WarnHeaderKey, AccountFlow::FailureText(response), AccountFlow::OkKey,
                       [] { AccountFlow::Release(); });
}

// ---- the default profile

void DynamicOnBoardingManager::CreatePlayer() {
    // Builds a profile from fixed values, the choices saved by the earlier panels and device data.
    // Grade and subject come from PlayerPrefs, so they must be saved before this runs.
    TovanaPlayerCreateBody body;
    body.nickname = "DefaultPlayer";
    body.gender = "female";
    body.grade = PlayerPrefs::GetInt("SELECTEDGRADE");
    // Only a saved subject that maps to PreSchool gives "preschool"; each other type gives "math".
    body.subject = Subject::GetSubjectType(PlayerPrefs::GetString("GENERIC_SUBJECT")) == Subject::SubjectType::PreSchool
                       ? "preschool"
                       : "math";
    body.avatar_name = FirstAvatarName();
    body.avatar_index = 0;
    body.level = 1;
    body.os_version = engine::device::Device::GetOperatingSystem();
    body.language = Lower(LocalisationHandler::GetLanguageString());
    body.game = GameName();
    body.device_id = AccountFlow::Root().DeviceId();
    body.device_model = engine::device::Device::GetDeviceModel();
    body.time_zone = TimeZone();
    body.sdk_version = TovanaSettings::VERSION;
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    // Uses the same failure path as a refused request, so the user is told and CreatePlayer is
    // passed on as the retry.
    if (!facade) return OnFailurePlayerCretaed("", 0);
    facade->Create(SdkEntities::PLAYER, body, AccountFlow::Bind(this, &DynamicOnBoardingManager::OnSuccessPlayerCretaed),
                   AccountFlow::Bind(this, &DynamicOnBoardingManager::OnFailurePlayerCretaed));
}

void DynamicOnBoardingManager::OnSuccessPlayerCretaedEvent() {
    if (SdkGameManager* manager = SdkGameManager::Instance.Get()) {
        manager->CreatedPlayerLogInEvent(true);
        manager->UserLogInEvent(true);
        manager->SuccessPlayerRelatedEvent("DefaultPlayer_Created", true, true);
    }
}

// Second half of the default profile road. The switch is read here because OnSuccessRegister
// leaves it unread when it creates a profile, and ShowPlanOrEnd depends on the result.
void DynamicOnBoardingManager::OnSuccessPlayerCretaed(const std::string&) {
    Debug::Log("Default player created");
    OnSuccessPlayerCretaedEvent();
    TovanaPlayerPrefs::SavePrefs("DEFAULT_PLAYER", 1);
    isShowPlanScreen = Switch("Settings", "Onboarding_Settings_AllowSkipPlanScreen");
    ShowPlanOrEnd();
}

// Expects isShowPlanScreen to be set by the caller. When it is false, the end of the onboarding is
// reached through the plan button's own handler, so both cases share one way out.
void DynamicOnBoardingManager::ShowPlanOrEnd() {
    if (!isShowPlanScreen) {
        ClickOnPlanScreen();
    } else {
        for (DynamicOnBoardingPanels* p : PanelsNamed(DynamicOnBoardingConstant::PLAN)) {
            p->HandleScreens(p->parentGO.Get(), true);
            // The plan lines are filled at this point because they quote the grade, subject and
            // e-mail, which are all known only after the e-mail panel.
            InstantiateOrUpdateObj();
            AccountFlow::Screen("EnterEmailScreen");
            OnBoardingEvents("PlanScreen_reached");
            AccountFlow::EndView("Email");
            AccountFlow::StartView("Plan");
            AccountFlow::Release();
        }
        for (DynamicOnBoardingPanels* p : PanelsNamed(DynamicOnBoardingConstant::SIGNUPEMAIL))
            p->HandleScreens(p->parentGO.Get(), false);
    }
    AccountFlow::Overlay(false);
    AccountFlow::EndMoment("OnboardingEmail_Continue");
}

void DynamicOnBoardingManager::OnFailurePlayerCretaed(const std::string& response, int status) {
    AnalyticsValueMap map;
    map.Add("response_code", status);
    map.Add("default_player", true);
    AccountFlow::Event("DefaultPlayer_Failure", &map);
    // The retry can run after this object has been destroyed, so the callback holds a Ref and
    // checks it instead of capturing this.
    engine::Ref<DynamicOnBoardingManager> self(this);
    AccountFlow::RequestFailed("Default player", response, status, [self] {
        if (DynamicOnBoardingManager* m = self.Get()) m->CreatePlayer();
    });
}

// Creates the default profile when the configuration allows it. An exception from that check is
// logged and no profile is created.
void DynamicOnBoardingManager::SuccessConfiguration(const std::string&) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    try {
        if (facade && facade->CanCreateDefaultPlayer()) CreatePlayer();
    } catch (const std::exception& e) {
        Debug::Log(e.what());
    }
}

// A 401 asks for a new token, and the scenes are reset only if that fails; a successful refresh
// does not repeat the configuration request. A 400 is only logged, and other statuses are ignored.
void DynamicOnBoardingManager::FailureConfiguration(const std::string&, int status) {
    if (status == 401) {
        if (SdkGameManager* m = SdkGameManager::Instance.Get())
            m->RefreshTokenExtenstion([](const std::string&) {},
                                      [](const std::string&) {
                                          Debug::Log("Restart the game ");
                                          AccountFlow::Root().ResetScenes();
                                      });
    } else if (status == 400) {
        Debug::Log("Configuration refused: 400");
    }
}

// ---- the end of the onboarding

void DynamicOnBoardingManager::ClickOnPlanScreen() {
    // Ends the onboarding, reached from the plan's button or from ShowPlanOrEnd when the plan is
    // skipped. With no visible plan panel the loop below merely hides it again.
    AccountFlow::BreadCrumb("PlanScreen_Continue_Button");
    isClickedOnPlanScreen = true;
    AccountFlow::Screen("PlanScreen");
    OnBoardingEvents("PlanScreen_ContinueBtnClk");
    AccountFlow::StartMoment("PlanScreen_Continue");
    for (DynamicOnBoardingPanels* p : PanelsNamed(DynamicOnBoardingConstant::PLAN)) {
        p->HandleScreens(p->parentGO.Get(), false);
        AccountFlow::EndView("Plan");
    }
    // Has to come before the object is deactivated: panels stop listening in OnDisable, so those
    // under this object would miss the completion signal and leave their tiles behind.
    DeleteGeneratedTiles();
    GetGameObject()->SetActive(false);
    AccountFlow::Overlay(true);
    AccountFlow::Root().DynamicOnboardingCompleted();
    AccountFlow::Root().LoadMainMenuPanels();
    // The home screen's lists release the overlay; without them the new user would wait under it for good.
    AccountFlow::Root().FetchGameRecommendation();
    // Opens the questions for the subject saved during the onboarding, so GENERIC_SUBJECT must
    // still be in PlayerPrefs here.
    AccountFlow::Root().LoadQuestionsPanel(Subject::GetSubjectType(PlayerPrefs::GetString("GENERIC_SUBJECT")));
    AccountFlow::EndMoment(isShowPlanScreen ? "PlanScreen_Continue" : "OnboardingEmail_Continue");
}

// The plan's second exit. It loads the same main menu content as ClickOnPlanScreen, but records
// the choice in notNowbtnClick and on the home screen, and leaves this object active.
void DynamicOnBoardingManager::NotNow() {
    AccountFlow::Screen("PlanScreen");
    OnBoardingEvents("PlanScreen_notSureClk");
    AccountFlow::BreadCrumb("PlanScreen_NotSure_Button");
    AccountFlow::StartMoment("PlanScreen_NotSure");
    notNowbtnClick = true;
    AccountFlow::Overlay(true);
    for (DynamicOnBoardingPanels* p : PanelsNamed(DynamicOnBoardingConstant::PLAN))
        p->HandleScreens(p->parentGO.Get(), false);
    DeleteGeneratedTiles();
    AccountFlow::EndMoment("PlanScreen_NotSure");
    AccountFlow::Root().LoadMainMenuPanels();
    AccountFlow::Root().FetchGameRecommendation();
    if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->SetNotSureBtnClick(true);
    AccountFlow::Root().LoadQuestionsPanel(Subject::GetSubjectType(PlayerPrefs::GetString("GENERIC_SUBJECT")));
}

// Destroys nothing itself. It resets the e-mail panel's toggle and raises
// OnBoardingCompletedAction, to which the enabled panels respond with DeleteTiles, and that
// empties subjectsCached and planCached.
void DynamicOnBoardingManager::DeleteGeneratedTiles() {
    for (DynamicOnBoardingPanels* p : PanelsNamed(DynamicOnBoardingConstant::SIGNUPEMAIL))
        if (auto* email = dynamic_cast<DynamicOnBoardingEmail*>(p)) email->OffToggleButtton();
    AccountFlow::Root().OnBoardingCompletedAction.Raise(true);
}

// ---- plan lines and the default subject

void DynamicOnBoardingManager::InstantiateOrUpdateObj() {
    // Rewrites the text of the existing plan tiles from PlanFormat. The format itself is never
    // changed, so the method can run again after the saved choices change.
    for (auto& ref : planCached) {
        engine::GameObject* go = ref.Get();
        OnBoardingPageSpecific* tile = go ? go->GetComponent<OnBoardingPageSpecific>() : nullptr;
        if (!tile) continue;
        const std::string& format = tile->PlanFormat;
        std::string line = format;
        // One branch runs per tile, tested in the order grade, subject, e-mail, so a format
        // holding both "(grade)" and "(subject)" gets only the grade. With SelectedGrade "3",
        // "Grade (grade)" becomes "Grade 3". A tile chosen by its PlanId alone, without the
        // placeholder, keeps its text.
        if (format.find("(grade)") != std::string::npos || tile->PlanId == 1)
            line = ReplaceAll(format, "(grade)", PlayerPrefs::GetString("SelectedGrade"));
        else if (format.find("(subject)") != std::string::npos || tile->PlanId == 2)
            line = ReplaceAll(format, "(subject)", PlayerPrefs::GetString("SelectedSubject"));
        else if (format.find("(email)") != std::string::npos || tile->PlanId == 4)
            line = ReplaceAll(format, "(email)", PlayerPrefs::GetString("PlayersEmail"));
        if (engine::Text* t = tile->Title.Get()) t->SetText(line);
    }
}

// Preselects the first subject for young children. It does nothing before the subject tiles exist,
// or when the saved age is missing or cannot be parsed.
void DynamicOnBoardingManager::ByDefaultSubject() {
    if (subjectsCached.empty()) return;
    const auto age = OnboardingAge::Parse(PlayerPrefs::GetString("SELECTEAGE"));
    // The limit is inclusive: age 5 gets the preselection, age 6 does not.
    if (!age || *age > 5) return;
    engine::GameObject* first = subjectsCached.front().Get();
    OnBoardingPageSpecific* tile = first ? first->GetComponent<OnBoardingPageSpecific>() : nullptr;
    if (!tile) return;
    // The toggle is set without notifying its listeners, so the selection has to be applied by the
    // explicit call that follows.
    if (engine::Toggle* t = tile->TileToggle.Get()) t->SetIsOnWithoutNotify(true);
    tile->GetActiveToggleSubject();
}
