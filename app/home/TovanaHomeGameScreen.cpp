// The home screen's creation, display, player, push screens, grown-ups' area, scroll analytics and
// sign-out; the learning balloon, profiles and recommendations are in the other TovanaHomeGameScreen*.cpp.
#include "app/home/TovanaHomeGameScreen.h"

#include "app/home/HomeGameScreen.h"
#include "app/home/TutorialManager.h"
#include "app/seams/IPlayerCreator.h"
#include "app/seams/IZarorur.h"
#include "services/audio/TovanaAudioManager.h"
#include "app/startup/TovanaSetupController.h"
#include "app/web/TovanaUnityJSBridge.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/localisation/LocalisationHandler.h"
#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaPopUp.h"
#include "services/overlays/TovanaWorkingScreen.h"
#include "services/review/AndroidInAppRating.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// Sends an event without parameters. With no analytics handler present the event is dropped, so
// callers need no check of their own.
void Report(const std::string& name) {
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent(name, nullptr);
}

void SetPreviousScreen(const std::string& screen) {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->previousScreen = screen;
}

// Shows or hides the busy overlay. `freeze` is stored before the toggle, so ToggleWorkingScreen
// already runs with the new value. Without an overlay object the call does nothing.
void Overlay(bool shown, bool freeze) {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        overlay->FreezeScreen = freeze;
        overlay->ToggleWorkingScreen(shown);
    }
}

// The audio flag is static and changes even when no TovanaUI exists, while the interface itself is
// toggled just when there is one.
void PlatformUI(bool shown) {
    TovanaAudioManager::IN_UI = shown;
    if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(shown);
}

// Wraps a whole texture as one sprite whose size equals the texture's pixels: a 512 by 256 texture
// gives the size {512, 256}. The texture is dereferenced without a check, so the caller must pass
// a non-null one.
std::shared_ptr<engine::Sprite> WholeSprite(std::shared_ptr<engine::Texture2D> texture, engine::Vector2 pivot) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture->name;
    sprite->size = {float(texture->width), float(texture->height)};
    sprite->pivot = pivot;
    // The move comes after the name, width and height are read, because `texture` is null from
    // here on.
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace

// Registers the fields and methods under string names. The strings repeat the members' exact
// spelling, odd ones included, so renaming a member without its string, or the reverse, makes the
// two differ for whatever looks them up by name.
void TovanaHomeGameScreen::Reflect(engine::Reflector<TovanaHomeGameScreen>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("avatarImage", &TovanaHomeGameScreen::avatarImage);
    r.Field("currentGame", &TovanaHomeGameScreen::currentGame);
    r.Field("playerName", &TovanaHomeGameScreen::playerName);
    r.Field("nameInputField", &TovanaHomeGameScreen::nameInputField);
    r.Field("homeGameScreen", &TovanaHomeGameScreen::homeGameScreen);
    r.Field("avatarSelection", &TovanaHomeGameScreen::avatarSelection);
    r.Field("gamesPanel", &TovanaHomeGameScreen::gamesPanel);
    r.Field("showmoreBtnParent", &TovanaHomeGameScreen::showmoreBtnParent);
    r.Field("gamesPanelScrollReact", &TovanaHomeGameScreen::gamesPanelScrollReact);
    r.Field("ShowMoreBtn", &TovanaHomeGameScreen::ShowMoreBtn);
    r.Field("gameButton", &TovanaHomeGameScreen::gameButton);
    r.Field("topPanel", &TovanaHomeGameScreen::topPanel);
    r.Field("scrollContent", &TovanaHomeGameScreen::scrollContent);
    r.Field("loggedInText", &TovanaHomeGameScreen::loggedInText);
    r.Field("notSureBtnClick", &TovanaHomeGameScreen::notSureBtnClick);
    r.Field("avatarScroll", &TovanaHomeGameScreen::avatarScroll);
    r.Field("kidsScroll", &TovanaHomeGameScreen::kidsScroll);
    r.Field("parentScroll", &TovanaHomeGameScreen::parentScroll);
    r.Field("fallbackSprite", &TovanaHomeGameScreen::fallbackSprite);
    r.Field("oneLinkUrl", &TovanaHomeGameScreen::oneLinkUrl);
    r.Field("tovanaUnityJS", &TovanaHomeGameScreen::tovanaUnityJS);
    r.Field("tutorialManager", &TovanaHomeGameScreen::tutorialManager);
    r.Field("PlayButton", &TovanaHomeGameScreen::PlayButton);
    // State that scripts read.
    r.Field("allImagesLoaded", &TovanaHomeGameScreen::allImagesLoaded);
    r.Field("isLearningButtonCliked", &TovanaHomeGameScreen::isLearningButtonCliked);
    r.Field("HomeGameScreenInitialized", &TovanaHomeGameScreen::HomeGameScreenInitialized);
    r.Field("homescreenEvent", &TovanaHomeGameScreen::homescreenEvent);
    r.Field("cachePreshoolJSON", &TovanaHomeGameScreen::cachePreshoolJSON);
    r.RequireField("homeGameScreen", &TovanaHomeGameScreen::homeGameScreen);
    r.Method("ClickOnLearningButton", &TovanaHomeGameScreen::ClickOnLearningButton);
    r.Method("OnPlayGameClick", &TovanaHomeGameScreen::OnPlayGameClick);
    r.Method("ShowZarorurScreen", &TovanaHomeGameScreen::ShowZarorurScreen);
    r.Method("BackFromParentScreen", &TovanaHomeGameScreen::BackFromParentScreen);
    r.Method("SignOutBtnClick", &TovanaHomeGameScreen::SignOutBtnClick);
    r.Method("UpdatePlayerInfo", &TovanaHomeGameScreen::UpdatePlayerInfo);
    r.Method("ShowAvatarNameScreen", &TovanaHomeGameScreen::ShowAvatarNameScreen);
    r.Method("ToggleWorkingScreen", &TovanaHomeGameScreen::ToggleWorkingScreen);
    r.Method("SetDefaultRecommendations", &TovanaHomeGameScreen::SetDefaultRecommendations);
    r.Method("SetupIconImages", &TovanaHomeGameScreen::SetupIconImages);
    r.Method("BackButtonRecommendationEvent", &TovanaHomeGameScreen::BackButtonRecommendationEvent);
    r.Method("EnableEventSytem", &TovanaHomeGameScreen::EnableEventSytem);
    r.Method("SubtopicIDsCallback", &TovanaHomeGameScreen::SubtopicIDsCallback);
}

// ---------------------------------------------------------------- creation and first frame

void TovanaHomeGameScreen::Awake() {
    // The first instance wins. A later copy returns here before it replaces Instance or adds
    // scroll listeners, so the surviving screen stays the one that other code reaches. Running
    // again on the same object passes the test.
    if (Instance && Instance.Get() != this) {
        Debug::LogWarning("TovanaHomeGameScreen already exists!");
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<TovanaHomeGameScreen>(this);
    // The screen is published twice: Instance gives the concrete class, and the interface's
    // current pointer serves code that knows just ITovanaHomeGameScreen.
    ITovanaHomeGameScreen::SetCurrent(this);
    // Each scroll view is optional, and one that is not assigned simply sends no scroll reports.
    // The handlers run on every value change, so the three in this file use counters to report
    // once.
    if (engine::ScrollRect* s = avatarScroll.Get()) s->GetOnValueChanged().AddListener(this, &TovanaHomeGameScreen::ScrollReactCallBack);
    if (engine::ScrollRect* s = kidsScroll.Get()) s->GetOnValueChanged().AddListener(this, &TovanaHomeGameScreen::KidsScroll);
    if (engine::ScrollRect* s = parentScroll.Get()) s->GetOnValueChanged().AddListener(this, &TovanaHomeGameScreen::ParentsScroll);
    if (engine::ScrollRect* s = gamesPanelScrollReact.Get())
        s->GetOnValueChanged().AddListener(this, &TovanaHomeGameScreen::ScrollReactRecommendation);
}

// Runs each time the component is enabled, so a play button hidden in the meantime is visible
// again.
void TovanaHomeGameScreen::OnEnable() { ConfigPlayButton(); }

void TovanaHomeGameScreen::ConfigPlayButton() {
    if (engine::GameObject* play = PlayButton.Get()) play->SetActive(true);
}

void TovanaHomeGameScreen::Start() {
    TovanaRewardSystem::RewardEvent.Add(engine::Ref<TovanaHomeGameScreen>(this),
                                        &TovanaHomeGameScreen::CollectRewardThroughBallonCLicked);
    // Records that the reward handler was added, so that OnDestroy removes it just in that case.
    rewardRegistered_ = true;
    gameLinkButtons.clear();
    TovanaObservabilityHandler::TovanaEndStartUp();
    // The key's presence decides here, whereas UpdateScreenForPlayer looks at its stored number.
    // Until the key exists, the avatar-and-name panel opens on the first frame.
    if (!PlayerPrefs::HasKey("AvatarShown")) {
        if (engine::GameObject* panel = avatarSelection.Get()) panel->SetActive(true);
        // A one-time marker: only its presence is tested, so the event and the onboarding moment
        // are not started again on later launches while the key remains.
        if (!PlayerPrefs::HasKey("NAMESCREEN")) {
            Report("PickAvatar_reached");
            TovanaObservabilityHandler::TovanaStartMoment("Onboarding_EnterPlayerName");
            PlayerPrefs::SetString("NAMESCREEN", "");
        }
        // A one-shot request set through SetNotSureBtnClick. It is looked at just while the avatar
        // panel is due, and it is cleared once the overlay has been released.
        if (notSureBtnClick) {
            Overlay(false, false);
            notSureBtnClick = false;
        }
    }
}

// An object destroyed before Start never added the handler, and the flag then skips the removal.
// For the others the removal keeps the static reward event from holding an entry for a destroyed
// screen.
void TovanaHomeGameScreen::OnDestroy() {
    if (rewardRegistered_)
        TovanaRewardSystem::RewardEvent.Remove(engine::Ref<TovanaHomeGameScreen>(this),
                                               &TovanaHomeGameScreen::CollectRewardThroughBallonCLicked);
}

// ---------------------------------------------------------------- showing the screen

void TovanaHomeGameScreen::ApplyListSpacing() {
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    // Landscape draws the list entries together with a spacing of -600, and portrait uses 0. The
    // condition covers the whole `setup && !portrait` test, so a missing controller counts as
    // portrait.
    if (engine::HorizontalOrVerticalLayoutGroup* list = scrollContent.Get())
        list->SetSpacing(setup && !setup->IsPortraitMode ? -600.0f : 0.0f);
}

void TovanaHomeGameScreen::ShowAvatarAndName(int index) {
    if (IPlayerCreator* creator = IPlayerCreator::Current())
        creator->ShowAvatar(index, avatarImage.Get(), TovanaSettings::AvatarPose::Normal);
    // The placeholder stays just when there is no platform manager; with one, whatever name it
    // returns is shown.
    std::string name = "PlayerDemo";
    if (TovanaDLLManager* f = TovanaDLLManager::GetInstance()) name = f->GetCurrentPlayerName();
    if (engine::Text* label = playerName.Get()) label->SetText(name);
}

// Refreshes everything in a single call: the overlay goes up frozen, avatar, name and screen are
// set beneath it, and it is released at the end whether or not the recommendation images are
// loaded.
void TovanaHomeGameScreen::ShowPanel() {
    ApplyListSpacing();
    Overlay(true, true);
    SdkGameManager* account = SdkGameManager::Instance.Get();
    ShowAvatarAndName(account ? account->CurrentPlayerAvatarIndex() : 0);
    if (engine::GameObject* screen = homeGameScreen.Get(); screen && !screen->IsActiveSelf()) screen->SetActive(true);
    PlatformUI(true);
    Overlay(false, false);
}

// The parameter is unused and just selects this overload. Unlike the other one, it leaves avatar
// and name as they are and may return with the overlay still up.
void TovanaHomeGameScreen::ShowPanel(bool) {
    ApplyListSpacing();
    Overlay(true, true);
    // The avatar panel is closed just when the home screen was inactive before. If the screen was
    // already showing, an open avatar panel stays open.
    if (engine::GameObject* screen = homeGameScreen.Get(); screen && !screen->IsActiveSelf()) {
        screen->SetActive(true);
        if (engine::GameObject* panel = avatarSelection.Get()) panel->SetActive(false);
    }
    PlatformUI(true);
    // While the images are still loading the overlay stays up and frozen, and releasing it is left
    // to later code. WaitForHomeScreen keeps waiting until then.
    if (allImagesLoaded) Overlay(false, false);
}

// The avatar and name change at once, while the follow-up steps run in a coroutine that waits for
// the overlay to go.
void TovanaHomeGameScreen::UpdateScreen() {
    UpdateScreenForPlayer();
    StartCoroutine(WaitForHomeScreen());
}

void TovanaHomeGameScreen::UpdateScreenForPlayer() {
    ApplyListSpacing();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    ShowAvatarAndName(account ? account->CurrentPlayerAvatarIndex() : 0);
    Debug::Log("UpdateScreen");
    // Here a stored 0 opens the panel, not just a missing key as in Start.
    if (PlayerPrefs::GetInt("AvatarShown") == 0)
        if (engine::GameObject* panel = avatarSelection.Get()) panel->SetActive(true);
}

// Takes the avatar index from the preferences under a key per player, not from the account as
// ShowPanel does. Player 42 reads "tovanaavatar_42", and with no account object the id is 0.
void TovanaHomeGameScreen::UpdateAvatarName() {
    SdkGameManager* account = SdkGameManager::Instance.Get();
    const int id = account ? account->CurrentPlayerID() : 0;
    ShowAvatarAndName(PlayerPrefs::GetInt("tovanaavatar_" + std::to_string(id)));
}

// Holds back the arrival steps until the busy overlay is hidden, then drops the registration and
// onboarding panels, hands the tracing address to the web bridge, reports the arrival and checks
// for the rating pop-up.
engine::Sequence TovanaHomeGameScreen::WaitForHomeScreen() {
    for (;;) {
        // The overlay is looked up again on every pass because it can disappear between frames. A
        // missing overlay counts as hidden, so the loop cannot wait on an object that is gone.
        TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get();
        if (!overlay || !overlay->GetToggleStatus()) break;
        co_await engine::NextFrame{};
    }
    // Fetched after the wait, not before it, so the pointer is not carried across suspended
    // frames.
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    if (setup) {
        setup->UnloadRegistrationPanels();
        setup->UnloadOnBoarding();
    }
    if (TovanaUnityJSBridge* bridge = TovanaUnityJSBridge::instance.Get()) {
        SdkGameManager* account = SdkGameManager::Instance.Get();
        bridge->SetTracingURL(account ? account->TracingURL() : std::string());
    }
    // A player who has not yet finished the avatar step stops here: no tutorial, no arrival event
    // and no rating prompt.
    if (!PlayerPrefs::HasKey("AvatarShown")) co_return;
    // UpdateScreen can start this coroutine many times. The counter limits the tutorial start and
    // this event to the first arrival of this screen object, while the steps below run on every
    // arrival.
    if (homescreenEvent == 0) {
        homescreenEvent = 1;
        if (TutorialManager* tutorial = tutorialManager.Get()) tutorial->InitTut();
        Report("HomeScreen_Reached");
    }
    SetPreviousScreen("HomeScreen");
    AndroidInAppRating rating;
    // The session count is updated before the question is asked, so CanShowRatingPopUp runs after
    // the current arrival has been recorded.
    rating.SetAndroidSessionCount();
    if (rating.CanShowRatingPopUp() && setup) setup->ShowRateMeAndroid();
}

// Despite its name it does not touch the overlay. It refreshes the screen, and the coroutine
// started there waits for the overlay to be hidden by other code.
void TovanaHomeGameScreen::ToggleWorkingScreen() {
    UpdateScreen();
    ShowFirstTimeOpenAppHomeScreen();
}

void TovanaHomeGameScreen::ShowFirstTimeOpenAppHomeScreen() { Debug::LogWarning("This code is commeneted now:: "); }

void TovanaHomeGameScreen::SetPlayerGrade(engine::Text* label, int grade) {
    Debug::Log("SetPlayerGrade  " + std::to_string(grade));
    // Only grades 0 to 5 have a text here. Grade 3 looks up "Account_Player_KEY_GRADE_3", while -1
    // or 6 leaves the label's old text in place.
    if (!label || grade < 0 || grade > 5) return;
    label->SetText(LocalisationHandler::Localise("Account_Player_KEY_GRADE_" + std::to_string(grade)));
}

// Shows the given text unchanged, without the localisation lookup of the numeric overload.
void TovanaHomeGameScreen::SetPlayerGrade(engine::Text* label, const std::string& value) {
    if (label) label->SetText(value);
}

// ---------------------------------------------------------------- this game's icon and push screens

void TovanaHomeGameScreen::LoadCurrentGameIcon(std::shared_ptr<engine::Texture2D> texture) {
    // A null texture keeps the present icon, but the steps below still run, so a failed icon
    // download does not block the opening of the screen.
    if (texture)
        if (engine::Image* icon = currentGame.Get()) icon->SetSprite(WholeSprite(texture, {0.5f, 0.5f}));
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    // Push data takes precedence: OpenScreen goes to the requested screen and this method leaves
    // the overlay alone. Without push data the in-app event check returns false, so the overlay is
    // released.
    if (setup && setup->isPushDataExist)
        OpenScreen();
    else if (!CheckAppleInAppEventExistence())
        Overlay(false, false);
    // Set on both paths. The sprite overload changes just the picture and leaves this flag and the
    // push data untouched.
    HomeGameScreenInitialized = true;
}

void TovanaHomeGameScreen::LoadCurrentGameIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* icon = currentGame.Get()) icon->SetSprite(std::move(sprite));
}

void TovanaHomeGameScreen::OpenScreen() {
    Debug::Log("Opening OpenScreen screen");
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    HomeGameScreen* lists = HomeGameScreen::instance.Get();
    // Without a controller the value falls back to SplashScreen, which has no case of its own and
    // so opens nothing.
    switch (setup ? setup->screensToReach : TovanaWebEngageController::Screens::SplashScreen) {
        case TovanaWebEngageController::Screens::In_GameScreen:
            // Cleared before ClosePanel is called, so that method runs with the learning flag
            // already off.
            isLearningButtonCliked = false;
            ClosePanel();
            break;
        case TovanaWebEngageController::Screens::VideoScreen:
            if (lists) lists->ShowVideosList();
            break;
        case TovanaWebEngageController::Screens::GameRecommendation:
            if (lists) lists->ShowGameList();
            break;
        case TovanaWebEngageController::Screens::LearningContent: ClickOnLearningButton(); break;
        default: break;
    }
    // The push request is used up even when its target has no case or the lists object is missing,
    // so the next icon load does not open the screen again.
    if (setup) setup->isPushDataExist = false;
}

bool TovanaHomeGameScreen::CheckAppleInAppEventExistence() {
    // The deep-link receiver of in-app events exists only on the iPhone build.
    return false;
}

void TovanaHomeGameScreen::HandleTopPanel(bool shown) {
    if (engine::GameObject* bar = topPanel.Get()) bar->SetActive(shown);
}

// The stored tutorial index must be exactly 10; 9 and 11 both give false.
bool TovanaHomeGameScreen::ApplicableForNotification() const { return PlayerPrefs::GetInt(TovanaPlayerPrefs::TutIndex) == 10; }

void TovanaHomeGameScreen::LogEvent(const std::string& name, AnalyticsValueMap* parameters) {
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent(name, parameters);
}

void TovanaHomeGameScreen::ClickSoundPlay() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("Button_pressed");
}

// Turns input back on for the controller's canvas group. It never turns it off, so repeated calls
// do no harm.
void TovanaHomeGameScreen::EnableEventSytem() {
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get())
        if (engine::CanvasGroup* group = setup->canvasGroup.Get()) group->SetInteractable(true);
}

// ---------------------------------------------------------------- grown-ups' area

void TovanaHomeGameScreen::ShowZarorurScreen() {
    if (engine::GameObject* screen = homeGameScreen.Get()) screen->SetActive(false);
    if (IZarorur* dashboard = IZarorur::Current()) dashboard->ShowZarorurPanel();
    SetPreviousScreen("HomeScreenParent");
    Report("ParentScreen_changeTopicClk");
}

// Both scroll counters return to 0, so the next visit can report one kids' scroll and one parents'
// scroll again. The previous screen stays "HomeScreenParent" for the back event and becomes
// "HomeScreen" in the delayed coroutine.
void TovanaHomeGameScreen::BackFromParentScreen() {
    kidScroll = 0;
    parentsScroll = 0;
    if (IZarorur* dashboard = IZarorur::Current()) {
        if (engine::GameObject* kids = dashboard->KidsContent()) kids->SetActive(true);
        if (engine::GameObject* button = dashboard->KidsScreenParentButton()) button->SetActive(true);
    }
    SetPreviousScreen("HomeScreenParent");
    Report("ParentScreenBackBtn_Clk");
    TovanaObservabilityHandler::TovanaBreadCrumb("Parent_Back_Button");
    StartCoroutine(SendHomeScreenEvent());
}

// Reports the home screen 0.2 seconds after the return. It does not look at homescreenEvent, so
// every return is reported, unlike the arrival in WaitForHomeScreen.
engine::Sequence TovanaHomeGameScreen::SendHomeScreenEvent() {
    co_await engine::WaitForSeconds{0.2f};
    Report("HomeScreen_Reached");
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get()) {
        // Ends the signed-out state that SignOutConfirmed sets on the controller.
        setup->isSignoutBtnClick = false;
        setup->previousScreen = "HomeScreen";
    }
}

// ---------------------------------------------------------------- scroll analytics

void TovanaHomeGameScreen::ScrollReactCallBack(engine::Vector2 value) {
    // The position must be beyond 0.8, so 0.8 itself is ignored and 0.85 counts. `scrolled` then
    // stops further reports from the stream of change events.
    if (!avatarScroll || !(value.x > 0.8f) || scrolled != 0) return;
    scrolled = 1;
    SetPreviousScreen("AvatarScreen");
    Report("PickAvatar_scroll");
}

void TovanaHomeGameScreen::KidsScroll(engine::Vector2 position) {
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    const bool portrait = !setup || setup->IsPortraitMode;
    // The list runs vertically in portrait and horizontally in landscape, so just that axis
    // counts. A position of {0, 0.4} is reported in portrait and ignored in landscape. A missing
    // controller is taken as portrait.
    if (!(portrait ? position.y > 0 : position.x > 0) || kidScroll != 0) return;
    kidScroll = 1;
    // Besides the event, the scroll is stored in the preferences, where it outlasts the counter
    // that BackFromParentScreen and ResetScrollReports clear.
    PlayerPrefs::SetInt("Homescreen_scroll", 1);
    Report("Homescreen_scroll");
}

void TovanaHomeGameScreen::ParentsScroll(engine::Vector2 position) {
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    const bool portrait = !setup || setup->IsPortraitMode;
    // The same axis rule as KidsScroll with a counter of its own, so a report from one list does
    // not silence the other.
    if (!(portrait ? position.y > 0 : position.x > 0) || parentsScroll != 0) return;
    parentsScroll = 1;
    SetPreviousScreen("HomeScreenParent");
    Report("Parents_scroll");
}

// ---------------------------------------------------------------- sign-out

void TovanaHomeGameScreen::SignOutBtnClick() {
    SetPreviousScreen("HomeScreenParent");
    Report("ParentScreen_signOutClk");
    TovanaObservabilityHandler::TovanaBreadCrumb("LogOut_Button");
    TovanaPopUp* popUp = TovanaPopUp::instance.Get();
    // Without a pop-up there is no way to confirm, so the sign-out stops here with just the click
    // recorded.
    if (!popUp) return;
    // The callbacks may run long after this method has returned. They hold a Ref and look the
    // screen up again, so an answer given after the screen is destroyed does nothing.
    engine::Ref<TovanaHomeGameScreen> self(this);
    popUp->ShowPopUp(
        "Generic_Generic_KEY_WARN_UPDATE_HEADER", "Generic_Account_LogoutConfirm", "Generic_Generic_KEY_YES",
        [self] {
            if (TovanaHomeGameScreen* h = self.Get()) h->SignOutConfirmed();
        },
        "Generic_Generic_KEY_NO",
        [self] {
            if (TovanaHomeGameScreen* h = self.Get()) h->SignOutCancelled();
        });
}

void TovanaHomeGameScreen::SignOutConfirmed() {
    if (TovanaPopUp* popUp = TovanaPopUp::instance.Get()) popUp->HandlePopUp(false);
    SetPreviousScreen("SignoutScreen");
    Report("ParentScreen_signOutConfirmation_okClk");
    TovanaObservabilityHandler::TovanaBreadCrumb("LogOut_Yes_Button");
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    // Set before the way back to onboarding begins, so code run by that step already sees a
    // sign-out in progress. It stays set until SendHomeScreenEvent clears it.
    if (setup) setup->isSignoutBtnClick = true;
    // The stored preferences are deleted before onboarding opens, so that it does not start from
    // the data of the account being left.
    TovanaPlayerPrefs::DeleteAll();
    Overlay(true, false);
    if (setup) setup->BackToOnboardingScreen();
    if (TovanaDLLManager* f = TovanaDLLManager::GetInstance()) f->SetUserServiceToNull();
    if (TovanaUnityJSBridge* bridge = TovanaUnityJSBridge::instance.Get()) bridge->DestroWebView();
    // The cached tracing content belongs to the account that is leaving. Without this it would
    // remain in this object for the next child.
    cachePreshoolJSON.clear();
    if (SdkGameManager* account = SdkGameManager::Instance.Get()) account->RemoveDataFromAppsGroupFolder();
}

// "SignoutScreen" is the previous screen just while the refusal is reported, and it then returns
// to "HomeScreenParent" because the user is still in the grown-ups' area. No account data is
// touched.
void TovanaHomeGameScreen::SignOutCancelled() {
    SetPreviousScreen("SignoutScreen");
    Report("ParentScreen_signOutConfirmation_noClk");
    TovanaObservabilityHandler::TovanaBreadCrumb("LogOut_No_Button");
    SetPreviousScreen("HomeScreenParent");
    if (TovanaPopUp* popUp = TovanaPopUp::instance.Get()) popUp->HandlePopUp(false);
}
