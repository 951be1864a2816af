// The root controller's screen layers, scene reset and small shared operations.
#include "app/startup/TovanaSetupController.h"

#include "app/seams/IOnboarding.h"
#include "app/seams/IPickPlayer.h"
#include "app/seams/IPlayerCreator.h"
#include "app/seams/IQuestionDriver.h"
#include "app/seams/IZarorur.h"
#include "app/seams/IRegistrationScreen.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/errorview/TovanaErrorPopUpOnboarding.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

using engine::Debug;

namespace {

// The platform canvas object: copies that must survive the load of scene 1 go under it.
engine::Transform* CanvasTransform(TovanaSetupController& c) {
    // Falls back to the controller's own transform when it has no parent, so callers always get a
    // usable parent for their copies.
    engine::Transform* parent = c.GetTransform()->GetParent();
    return parent ? parent : c.GetTransform();
}

// The onboarding and sign-in copies stand just above the menus, so the pop-up and the busy overlay stay
// in front of them; a copy placed after `above` follows it.
void PlaceAboveMenus(TovanaSetupController& c, engine::GameObject* copy, engine::GameObject* above = nullptr) {
    // Works out a sibling index, since the order among siblings decides what is drawn in front.
    // Nothing moves when the copy or the menus are missing.
    engine::Transform* menus = c._menuPanels.Get();
    // Sibling indices can only be compared under one parent, so a copy placed elsewhere keeps its
    // position.
    if (!copy || !menus || menus->GetParent() != copy->GetTransform()->GetParent()) return;
    // `above` counts only while it exists beside the menus. With no onboarding copy loaded, the
    // menus themselves are the anchor.
    const bool afterAbove = above && above->GetTransform()->GetParent() == menus->GetParent();
    engine::Transform* anchor = afterAbove ? above->GetTransform() : menus;
    const int from = copy->GetTransform()->GetSiblingIndex();
    int to = anchor->GetSiblingIndex() + 1;
    // Taking the copy out of its old place shifts every later sibling down by one. With the copy
    // at 1 and the menus at 4, `to` starts at 5 and becomes 4, because the menus end up at 3. A
    // copy at 6 is past the target and goes to 5 unchanged.
    if (from < to) --to;
    copy->GetTransform()->SetSiblingIndex(to);
}

// Empties the handle as well as destroying the object, so the "already loaded" tests on these
// handles see nothing at once. An empty handle is accepted, so callers need no check of their own.
void DestroyIfAny(engine::Ref<engine::GameObject>& instance) {
    if (engine::GameObject* go = instance.Get()) engine::Destroy(go);
    instance = engine::Ref<engine::GameObject>();
}

}  // namespace

// ---------------------------------------------------------------- onboarding and registration

void TovanaSetupController::LoadOnBoarding() {
    // Overwrites the onboarding handle without looking at its old value. Callers that may already
    // have a copy, such as BackToOnboardingScreen and ResetScenes, destroy it first.
    engine::GameObject* templ = TovanaOnboardingTemplate.Get();
    if (!templ) {
        Debug::LogError("TovanaSetupController: no onboarding template");
        return;
    }
    _tovanaOnboardingInstance = engine::Ref<engine::GameObject>(engine::Instantiate(templ, CanvasTransform(*this)));
    PlaceAboveMenus(*this, _tovanaOnboardingInstance.Get());
    Debug::LogError("LoadOnBoarding LoadOnBoarding");
}

void TovanaSetupController::UnloadOnBoarding() { DestroyIfAny(_tovanaOnboardingInstance); }

// Reuses a registration screen that already exists and only swaps its three actions.
// `hideInitScreen` therefore has an effect only when this call creates the copy.
void TovanaSetupController::LoadRegistrationPanels(bool hideInitScreen, std::function<void()> onLoginUser,
                                                   std::function<void()> onRegisterNewUser,
                                                   std::function<void()> onUpdateUser) {
    if (!IRegistrationScreen::Current()) {
        engine::GameObject* templ = TovanaRegistrationTemplate.Get();
        if (!templ) {
            Debug::LogError("TovanaSetupController: no registration template");
            return;
        }
        engine::GameObject* copy = engine::Instantiate(templ, CanvasTransform(*this));
        _tovanaRegistrationInstance = engine::Ref<engine::GameObject>(copy);
        if (hideInitScreen) {
            // Both children are looked up by path and may be absent. Renaming them in the template
            // would leave them visible without any error.
            if (engine::Transform* t = copy->GetTransform()->Find("InitialScreen")) t->GetGameObject()->SetActive(false);
            if (engine::Transform* t = copy->GetTransform()->Find("CreateAccountScreen/BackButton"))
                t->GetGameObject()->SetActive(false);
        }
    }
    // Asked again rather than remembered from the test above, because the screen may have come
    // into being with the copy just made.
    if (IRegistrationScreen* registration = IRegistrationScreen::Current())
        registration->SetActions(std::move(onLoginUser), std::move(onRegisterNewUser), std::move(onUpdateUser));
    // Passing the onboarding copy as `above` puts registration in front of it: with the menus at 2
    // and onboarding at 3, registration lands at 4.
    PlaceAboveMenus(*this, _tovanaRegistrationInstance.Get(), _tovanaOnboardingInstance.Get());
    // ResetScenes sets this flag, so after a reset the user is taken straight to the login page.
    // It comes after SetActions, so that page already has its actions.
    if (haveNotUpdatedTokens) ShowLogin();
}

void TovanaSetupController::LoadDefaultRegistrationPanels() {
    // Login, registration and update all lead to the dashboard. Bind looks the controller up when
    // the action runs, so an action that outlives it does nothing.
    auto toMenu = Bind(&TovanaSetupController::LoadMainMenuShowZarorur);
    LoadRegistrationPanels(false, toMenu, toMenu, toMenu);
}

void TovanaSetupController::UnloadRegistrationPanels() { DestroyIfAny(_tovanaRegistrationInstance); }

// Clears whatever may cover the login page, then opens it. Each part is optional, so this can be
// called with no onboarding, message screen or registration loaded.
void TovanaSetupController::ShowLogin() {
    IOnboarding* onboarding = IOnboarding::Current();
    if (onboarding) {
        onboarding->Stopcorousel();
        onboarding->HandleOnBoardingPanel(false);
    }
    if (engine::GameObject* message = tovanaMessageScreen.Get()) message->SetActive(false);
    // Written only when onboarding has started; otherwise the previous value stays.
    if (onboarding && onboarding->OnBoardingStarted()) screenNameForLogin = "currentOnBoardingScreen";
    if (IRegistrationScreen* registration = IRegistrationScreen::Current()) registration->GoToLoginScreen();
}

// ---------------------------------------------------------------- main menu

void TovanaSetupController::LoadMainMenuPanels() {
    engine::GameObject* templ = TovanaMainMenuTemplate.Get();
    // Menus normally go under `_menuPanels`; the platform canvas is the fallback.
    engine::Transform* parent = _menuPanels.Get() ? _menuPanels.Get() : CanvasTransform(*this);
    if (!templ) {
        Debug::LogError("TovanaSetupController: no main-menu template");
        return;
    }
    // One main menu at a time: a second load keeps the first (its home screen is the singleton).
    if (!_mainMenuPanelInstance)
        _mainMenuPanelInstance = engine::Ref<engine::GameObject>(engine::Instantiate(templ, parent));
    // Runs even when the menu was already there, so registration is gone whenever this method
    // succeeds. With no main-menu template the method has returned earlier, and the registration
    // screen stays up.
    UnloadRegistrationPanels();
}

void TovanaSetupController::LoadMainMenuShowZarorur() {
    // The dashboard's presence stands for a loaded main menu. If it is there, the profile creator
    // and picker are hidden so that they don't cover it.
    if (!IZarorur::Current()) {
        LoadMainMenuPanels();
    } else {
        if (IPlayerCreator* creator = IPlayerCreator::Current()) creator->HidePanel();
        if (IPickPlayer* picker = IPickPlayer::Current()) picker->HidePanel();
    }
    // Looked up again because LoadMainMenuPanels may just have created it; it is still null if the
    // template was missing.
    if (IZarorur* dashboard = IZarorur::Current()) dashboard->ShowLoadScreenForZarorur();
}

void TovanaSetupController::LoadMainMenuShowCreatePlayer(std::function<void()> loginWithNewPlayer,
                                                         std::function<void()> finishedDownloadingSubtopics) {
    if (!IZarorur::Current()) LoadMainMenuPanels();
    // The callbacks are moved into the creator's coroutine. Without a creator only the warning is
    // logged, and neither callback runs.
    if (IPlayerCreator* creator = IPlayerCreator::Current())
        StartCoroutine(creator->ShowCreatePlayerScreen(std::move(loginWithNewPlayer), std::move(finishedDownloadingSubtopics)));
    else
        Debug::LogWarning("LoadMainMenuShowCreatePlayer: the main menu has no profile creator");
}

void TovanaSetupController::LoadMainMenuShowPickPlayer(bool cameFromZarorur, std::function<void()> loginWithNewPlayer,
                                                       std::function<void()> finishedDownloadingSubtopics) {
    if (!IZarorur::Current()) LoadMainMenuPanels();
    // As with the creator, the picker takes over both callbacks, and they are dropped if there is
    // no picker.
    if (IPickPlayer* picker = IPickPlayer::Current())
        StartCoroutine(picker->ShowPickPlayerPanel(cameFromZarorur, std::move(loginWithNewPlayer),
                                                   std::move(finishedDownloadingSubtopics)));
    else
        Debug::LogWarning("LoadMainMenuShowPickPlayer: the main menu has no profile picker");
}

// ---------------------------------------------------------------- question panels

void TovanaSetupController::LoadQuestionsPanel(Subject::SubjectType subjectType) {
    // Keeps a panel whose driver already serves this subject. One with another subject, or with no
    // driver to ask, is removed before a new one is requested.
    if (_tovanaQuestionsInstance) {
        IQuestionDriver* driver = IQuestionDriver::Current();
        if (driver && driver->GetSubjectType() == subjectType) {
            Debug::LogError("this question panel for this subject type is already loaded.");
            return;
        }
        Debug::LogError("this question panel for this subject type is already loaded .........");
        DestroyIfAny(_tovanaQuestionsInstance);
    }
    StartCoroutine(CreateQuestionPanel(subjectType));
}

void TovanaSetupController::DestroyandLoadQuestionsPanel(Subject::SubjectType subjectType) {
    // Unlike LoadQuestionsPanel, this discards the panel even when the subject is the same, which
    // gives a fresh one.
    DestroyIfAny(_tovanaQuestionsInstance);
    Debug::LogError("Deleted and loaded .........");
    StartCoroutine(CreateQuestionPanel(subjectType));
}

void TovanaSetupController::DestroyQuestionsPanel() { DestroyIfAny(_tovanaQuestionsInstance); }

engine::Sequence TovanaSetupController::CreateQuestionPanel(Subject::SubjectType subjectType) {
    // Creation is put off to the end of the frame, so several requests made in one frame can all
    // be waiting here.
    co_await engine::WaitForEndOfFrame{};
    // Only Math has a panel. For another subject the coroutine ends here, after the caller has
    // already removed the old panel.
    if (subjectType != Subject::SubjectType::Math) co_return;
    // Checked again after the wait: if two Math requests were queued, the first creates the panel
    // and the second stops here once the driver reports Math.
    if (_tovanaQuestionsInstance) {
        IQuestionDriver* driver = IQuestionDriver::Current();
        if (driver && driver->GetSubjectType() == subjectType) {
            Debug::LogError(" for this subject type is already loaded.");
            Debug::LogError("_tovanaQuestionMaths");
            co_return;
        }
    }
    engine::GameObject* templ = TovanaQuestionsMathTemplate.Get();
    if (!templ) {
        Debug::LogError("TovanaSetupController: no question panel template");
        co_return;
    }
    // Created without a parent, so unlike the menus it is not under the platform canvas that is
    // kept across scene loads.
    _tovanaQuestionsInstance = engine::Ref<engine::GameObject>(engine::Instantiate(templ));
}

// ---------------------------------------------------------------- sign-out and reset

void TovanaSetupController::BackToOnboardingScreen() {
    DestroyIfAny(_tovanaQuestionsInstance);
    DestroyIfAny(_mainMenuPanelInstance);
    DestroyIfAny(_tovanaOnboardingInstance);
    // The address is fetched before LoadOnBoarding so that it is in place when the new copy
    // appears. An exception leaves it empty and onboarding still loads; without a facade the
    // earlier value stays.
    try {
        if (TovanaDLLManager* f = TovanaDLLManager::GetInstance()) videoUrl = f->OnboardingVideoURL();
    } catch (const std::exception&) {
        videoUrl.clear();
    }
    LoadOnBoarding();
    // The method is found by its name, so this string must change together with
    // DelayInOnBoardingProcess. The second's delay gives the new copy time to start up.
    Invoke("DelayInOnBoardingProcess", 1.0f);
}

// A parameterless target for the delayed Invoke in BackToOnboardingScreen.
void TovanaSetupController::DelayInOnBoardingProcess() { ShowOnBoardingProcess(); }

void TovanaSetupController::ResetScenes() {
    if (resetting_) return;  // one restart however often asked
    // Stays set until RestartScene has finished its wait and any scene load; requests in between
    // are ignored.
    resetting_ = true;
    Debug::LogError("ResetScenesResetScenes");
    DestroyIfAny(_tovanaQuestionsInstance);
    DestroyIfAny(_mainMenuPanelInstance);
    // The earlier onboarding copy goes first, so the reset leaves one onboarding.
    DestroyIfAny(_tovanaOnboardingInstance);
    LoadOnBoarding();
    // Makes the next LoadRegistrationPanels open the login page.
    haveNotUpdatedTokens = true;
    if (TovanaDLLManager* f = TovanaDLLManager::GetInstance()) {
        // A folder that can't be deleted is only logged, so the restart below still happens.
        try {
            f->DeleteAppsGroupFolder();
        } catch (const std::exception& e) {
            Debug::Log(e.what());
        }
    }
    StartCoroutine(RestartScene());
    // RestartScene waits half a second first, so the preferences are wiped before LoadSettings4
    // runs.
    TovanaPlayerPrefs::DeleteAll();
}

engine::Sequence TovanaSetupController::RestartScene() {
    co_await engine::WaitForSeconds{0.5f};
    // After a press of the sign-out button scene 0 is not reloaded, and the coroutine goes
    // directly to LoadSettings4.
    if (!isSignoutBtnClick) {
        engine::SceneManager::LoadScene(0);
        // Scene 0 loads at the end of this frame; LoadSettings4 then asks for scene 1.
        co_await engine::NextFrame{};
    }
    // Cleared before LoadSettings4, so that a failure during the new start can ask for another
    // reset.
    resetting_ = false;
    LoadSettings4();
}

// ---------------------------------------------------------------- small operations

void TovanaSetupController::ShowErrorPopUp(const std::string& text, const std::string& eventName,
                                           AnalyticsValueMap* parameters) {
    // An empty name is logged as "OnBoardingErrorPopUp". The event is sent even if there is no
    // pop-up to show.
    const std::string name = eventName.empty() ? "OnBoardingErrorPopUp" : eventName;
    if (TovanaErrorPopUpOnboarding* panel = popUpOnboarding.Get()) {
        panel->SetText(text);
        panel->ShowPanel();
    }
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogOnBoardingTovanaEvent(name, parameters);
}

void TovanaSetupController::HideErrorPopUp() {
    if (TovanaErrorPopUpOnboarding* panel = popUpOnboarding.Get()) {
        panel->SetText("");
        panel->ClosePanel();
    }
    // Runs with or without a panel, so closing the error never leaves the busy overlay blocking
    // the screen.
    ReleaseOverlay();
    Debug::Log("HideErrorPopUp");
}

void TovanaSetupController::SameNameYes() {
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent("SameNameScreen_YesBtnClk", nullptr);
    // Set before RegisterPlayer, so the permission is already in place when the creator registers
    // the name again.
    AllowSameName = true;
    if (engine::GameObject* screen = SameNameMessegeScreen.Get()) screen->SetActive(false);
    if (IPlayerCreator* creator = IPlayerCreator::Current()) creator->RegisterPlayer();
}

void TovanaSetupController::ShowSameNameScreen() {
    engine::GameObject* screen = SameNameMessegeScreen.Get();
    if (!screen) {
        SameNameYes();
        return;
    }
    // The last sibling is drawn in front, so no neighbouring panel covers the question.
    screen->GetTransform()->SetAsLastSibling();
    screen->SetActive(true);
}

void TovanaSetupController::SameNameNo() {
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent("SameNameScreen_NoBtnClk", nullptr);
    // Nothing is registered on this path; the user returns to the creator with the permission
    // withdrawn.
    AllowSameName = false;
    if (engine::GameObject* screen = SameNameMessegeScreen.Get()) screen->SetActive(false);
}

void TovanaSetupController::LoadStateChanged(bool shown) {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) overlay->ToggleWorkingScreen(shown);
}

void TovanaSetupController::HandleMainCanvas(bool disable) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    // Hides the canvas without deactivating it, so its objects keep running. Alpha alone would not
    // be enough: invisible controls would still take touches, hence the two settings below.
    group->SetAlpha(disable ? 0.0f : 1.0f);
    group->SetInteractable(!disable);
    group->SetBlocksRaycasts(!disable);
}

void TovanaSetupController::SetCanvasMatch(float match) {
    // A missing canvas or scaler is ignored. A match of 0 follows the screen's width, 1 its
    // height.
    engine::Canvas* c = canvas.Get();
    if (engine::CanvasScaler* scaler = c ? c->GetGameObject()->GetComponent<engine::CanvasScaler>() : nullptr)
        scaler->SetMatchWidthOrHeight(match);
}

void TovanaSetupController::CanvasLandSize() {
    if (IsPortraitMode) return;
    Debug::Log("canvas land size");
    engine::Canvas* c = canvas.Get();
    engine::CanvasScaler* scaler = c ? c->GetGameObject()->GetComponent<engine::CanvasScaler>() : nullptr;
    if (!scaler) return;
    scaler->SetReferenceResolution({2340, 1080});
    // Leans slightly towards height. When scaling with screen size, a 1920x1080 screen has ratios
    // of 0.82 for width and 1 for height, which blend to about 0.82^0.4 = 0.92.
    scaler->SetMatchWidthOrHeight(0.6f);
}

std::string TovanaSetupController::GetOrientation() const { return IsPortraitMode ? "portrait" : "landscape"; }

int TovanaSetupController::GetGameSegment() const {
    // The cast is needed because GetTovanaSettings loads the settings on first use and so isn't
    // const.
    auto settings = const_cast<TovanaSetupController*>(this)->GetTovanaSettings();
    // 0 is the toddler game; anything else, including missing settings, gives 1.
    return settings && settings->isToddlerGame ? 0 : 1;
}

// An absent key reads as 0, so a new install counts as not skipped.
bool TovanaSetupController::HasSkipped() const { return engine::PlayerPrefs::GetInt("tovana_skippedSignup") != 0; }

void TovanaSetupController::GetPlayerDetails(bool updateAllPlayers) {
    isSyncing = true;
    // The parameter chooses only the log line; the same player list is requested either way.
    Debug::Log(updateAllPlayers ? "PlayerDetails" : "Subject is same");
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    if (!f || !account) {
        // No request goes out here, so no answer would ever clear the flag.
        isSyncing = false;
        return;
    }
    // The answer may arrive after this controller is gone, so the callbacks hold a reference that
    // is checked before use.
    engine::Ref<TovanaSetupController> self(this);
    auto done = [self] {
        if (TovanaSetupController* c = self.Get()) c->isSyncing = false;
    };
    // Success and failure both end in `done`, so a failed request can't leave isSyncing set.
    f->GetAllPlayersList(account->GetAuthTokenFromAppsGroup(), [done](const std::string&) { done(); },
                         [done](const std::string&, int status) {
                             Debug::Log("GetPlayerDetails: the player list failed with " + std::to_string(status));
                             done();
                         });
}

void TovanaSetupController::DownloadPlayerSubtopics() {
    // Cleared even without a dashboard, so the syncing state ends in either case.
    isSyncing = false;
    if (IZarorur* dashboard = IZarorur::Current()) {
        dashboard->ShowLoadScreenForZarorur();
        dashboard->LoadQuestionOnHomeScreen();
    }
}

void TovanaSetupController::SendEvent(const std::string& eventName) {
    Debug::Log(eventName);
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent(eventName, nullptr);
}

void TovanaSetupController::FinishedDownloadingAndSavingSubtopics() { Debug::Log("Player added successfully"); }

// Checks the flag once a frame and loads scene 1 when it is false, at once if it already was.
// There is no time limit: whoever sets the flag through SetUserProfileFetch must also clear it, on
// failure too.
engine::Sequence TovanaSetupController::WaitForPlayersSync() {
    while (userPlayerProfileFetch) co_await engine::NextFrame{};
    engine::SceneManager::LoadScene(1);
}
