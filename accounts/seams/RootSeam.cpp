/*
 * Passes screen requests on to the live setup controller, the home screens or the account panels.
 * Each target is looked up at the time of the call, and a missing one turns the request into a
 * no-op or a fallback value. The previous screen, profile-fetched and auto-login values are
 * written to both the controller and a static copy, and are read from the controller while it
 * exists. The player screens are looked up only after the main menu panels have been loaded. The
 * player refresh and the subtopic step share isSyncing.
 */
#include "accounts/seams/RootSeam.h"

#include "accounts/AccountFlow.h"
#include "accounts/api/IDashboardForAccounts.h"
#include "accounts/login/TovanaRegistration.h"
#include "accounts/onboarding/DynamicOnBoardingGetStarted.h"
#include "accounts/onboarding/DynamicOnBoardingManager.h"
#include "accounts/profiles/TovanaPickPlayer.h"
#include "accounts/profiles/TovanaPlayerCreator.h"

#include "app/home/HomeGameScreen.h"
#include "app/home/TovanaHomeGameScreen.h"

#include "services/localisation/LocalisationHandler.h"

#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Asked again on each call and not kept, because the controller can be absent; callers test the
// result for null before using it.
ITovanaSetupController* Controller() { return ITovanaSetupController::Instance(); }
}  // namespace

std::string RootSeam::PreviousScreen() {
    ITovanaSetupController* c = Controller();
    return c ? c->previousScreen : previousScreen_;
}

void RootSeam::SetPreviousScreen(const std::string& screen) {
    // Both places are written, so the value last set here can still be read once the controller is
    // gone. A change made directly on the controller does not reach the copy.
    if (ITovanaSetupController* c = Controller()) c->previousScreen = screen;
    previousScreen_ = screen;
}

bool RootSeam::UserProfileFetch() {
    ITovanaSetupController* c = Controller();
    return c ? c->userPlayerProfileFetch : userProfileFetch_;
}

void RootSeam::SetUserProfileFetch(bool v) {
    if (ITovanaSetupController* c = Controller()) c->userPlayerProfileFetch = v;
    userProfileFetch_ = v;
}

bool RootSeam::CameFromAutoLogIn() {
    ITovanaSetupController* c = Controller();
    return c ? c->cameFromAutoLogIN : cameFromAutoLogIn_;
}

void RootSeam::SetCameFromAutoLogIn(bool v) {
    if (ITovanaSetupController* c = Controller()) c->cameFromAutoLogIN = v;
    cameFromAutoLogIn_ = v;
}

bool RootSeam::IsPortraitMode() {
    ITovanaSetupController* c = Controller();
    // Unlike the three values above, this one has no local copy, so the answer without a
    // controller is a plain false.
    return c ? c->IsPortraitMode : false;
}

std::shared_ptr<TovanaSettings> RootSeam::GetTovanaSettings() {
    ITovanaSetupController* c = Controller();
    return c ? c->GetTovanaSettings() : nullptr;
}

std::string RootSeam::DeviceId() { return engine::device::Device::GetDeviceUniqueIdentifier(); }
std::string RootSeam::PushNotificationToken() { return {}; }

std::string RootSeam::GetCurrentPlatform() {
    ITovanaSetupController* c = Controller();
    return c ? c->GetCurrentPlatform() : engine::device::Device::GetPlatformName();
}

std::string RootSeam::CurrentLocale() {
    ITovanaSetupController* c = Controller();
    return c ? c->CurrentLocale() : std::string();
}

bool RootSeam::GetGameSegment() {
    ITovanaSetupController* c = Controller();
    // Segment 0 is the one value that gives false; without a controller the answer is true.
    return c ? c->GetGameSegment() != 0 : true;
}

void RootSeam::ShowLogin() {
    // The three steps are independent: a missing carousel or onboarding panel does not keep the
    // login screen from opening.
    if (DynamicOnBoardingGetStarted* g = DynamicOnBoardingGetStarted::GetStartedInstance()) g->Stopcorousel();
    if (DynamicOnBoardingManager* m = DynamicOnBoardingManager::Instance.Get()) m->HandleOnBoardingPanel(false);
    if (TovanaRegistration* r = TovanaRegistration::Instance.Get()) r->GoToLoginScreen();
}

void RootSeam::ShowErrorPopUp(const std::string& text, const std::string& eventName, AnalyticsValueMap* parameters) {
    AccountFlow::PopUp(AccountFlow::WarnHeaderKey, text, AccountFlow::OkKey);
    // An empty name, which is also the default argument, is replaced here, so the event is never
    // sent without a name.
    AccountFlow::OnBoardingEvent(eventName.empty() ? "OnBoardingErrorPopUp" : eventName, parameters);
}

void RootSeam::DynamicOnboardingCompleted() { engine::PlayerPrefs::SetString("ONBOARDINGCOMPLETED", "true"); }

void RootSeam::AssignScreenImagesOnBoarding(engine::Image* image, std::shared_ptr<engine::Texture2D> texture) {
    if (!image || !texture) return;
    try {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = texture->name;
        sprite->texture = texture;
        // The size is taken from the texture itself: one of 512 by 256 gives a sprite of 512 by
        // 256.
        sprite->size = {float(texture->width), float(texture->height)};
        image->SetSprite(sprite);
    } catch (const std::exception& e) {
        // A standard exception from building or setting the sprite ends here as a log line, so one
        // failed picture does not interrupt the screen that asked for it.
        engine::Debug::Log(e.what());
    }
}

void RootSeam::LoadMainMenuPanels() {
    if (ITovanaSetupController* c = Controller()) c->LoadMainMenuPanels();
}

void RootSeam::LoadQuestionsPanel(Subject::SubjectType subjectType) {
    if (ITovanaSetupController* c = Controller()) c->LoadQuestionsPanel(subjectType);
}

void RootSeam::DestroyandLoadQuestionsPanel(Subject::SubjectType subjectType) { LoadQuestionsPanel(subjectType); }

void RootSeam::LoadMainMenuShowPickPlayer(bool cameFromZarorur, Action loginWithNewPlayer,
                                          Action finishedDownloadingSubtopics) {
    // Loading comes first so that a panel set up by it can be found by the lookup that follows. If
    // there is still no pick-player panel, both actions are dropped without being called.
    LoadMainMenuPanels();
    if (TovanaPickPlayer* p = TovanaPickPlayer::Instance.Get())
        p->StartCoroutine(p->ShowPickPlayerPanel(cameFromZarorur, std::move(loginWithNewPlayer),
                                                 std::move(finishedDownloadingSubtopics)));
}

void RootSeam::LoadMainMenuShowCreatePlayer(Action loginWithNewPlayer, Action finishedDownloadingSubtopics) {
    LoadMainMenuPanels();
    // The coroutine runs on the creator panel itself, and the two actions are moved into it; as
    // above, neither is called when the panel is missing.
    if (TovanaPlayerCreator* c = TovanaPlayerCreator::Instance.Get())
        c->StartCoroutine(c->ShowCreatePlayerScreen(std::move(loginWithNewPlayer), std::move(finishedDownloadingSubtopics)));
}

void RootSeam::DownloadPlayerSubtopics() {
    // Cleared before the dashboard is looked up, so the flag goes down even when there is no
    // dashboard. With one, the load screen is shown before the question load begins.
    isSyncing = false;
    if (IDashboardForAccounts* d = IDashboardForAccounts::Current()) {
        d->ShowLoadScreenForZarorur();
        d->LoadQuestionOnHomeScreen();
    }
}

void RootSeam::FinishedDownloadingAndSavingSubtopics() { engine::Debug::Log("Finished downloading and saving subtopics"); }

void RootSeam::GetPlayerDetails(bool) {
    // Raised before the request goes out: an answer that came during the call itself would clear
    // the flag, and raising it afterwards would leave it set for good.
    isSyncing = true;
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    SdkGameManager* m = SdkGameManager::Instance.Get();
    // Without the facade or the manager that supplies the token no request is made, so no answer
    // would come to clear the flag; it has to be cleared here.
    if (!facade || !m) {
        isSyncing = false;
        return;
    }
    // Success and failure both end the refresh in the same way; the text and code they bring are
    // not used here.
    facade->GetAllPlayersList(m->GetAuthTokenFromAppsGroup(), [](const std::string&) { isSyncing = false; },
                              [](const std::string&, int) { isSyncing = false; });
}

void RootSeam::FetchGameRecommendation() {
    if (ITovanaSetupController* c = Controller()) c->FetchGameRecommendation();
}

void RootSeam::ShowSameNameScreen() {
    // Until the root controller's question screen exists: the same name is allowed after a warning.
    AccountFlow::PopUp(AccountFlow::WarnHeaderKey, "Account_Player_SameName", AccountFlow::OkKey, [] {
        // Set before RegisterPlayer so that it already holds during that call. It stays true
        // afterwards; within this class, ResetStatics is what clears it.
        AllowSameName = true;
        if (TovanaPlayerCreator* c = TovanaPlayerCreator::Instance.Get()) c->RegisterPlayer();
    });
}

void RootSeam::ResetScenes() {
    if (ITovanaSetupController* c = Controller()) c->ResetScenes();
}

bool RootSeam::HomeScreenExists() { return TovanaHomeGameScreen::Instance.IsValid(); }
void RootSeam::ShowHomePanel() {
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->ShowPanel();
}
void RootSeam::UpdateAvatarName() {
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->UpdateAvatarName();
}
void RootSeam::UpdateScreenForPlayer() {
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->UpdateScreenForPlayer();
}

void RootSeam::LogEvent(const std::string& eventName, AnalyticsValueMap* parameters) {
    AccountFlow::Event(eventName, parameters);
}

void RootSeam::SetPlayerGrade(engine::Text* label, int grade) {
    // Both bounds are included: 0 and 5 are looked up, while -1 and 6 return before the label is
    // touched.
    if (!label || grade < 0 || grade > 5) return;
    label->SetText(LocalisationHandler::Localise("Account_Player_KEY_GRADE_" + std::to_string(grade)));
}

void RootSeam::SetNotSureBtnClick(bool value) {
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->notSureBtnClick = value;
}
void RootSeam::ResetScrollReports() {
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->kidScroll = home->parentsScroll = 0;
}
// This tests a different object from HomeScreenExists. The ray cast and mascot calls go to
// HomeGameScreen, the panel and avatar calls to TovanaHomeGameScreen, so one answer says nothing
// about the other.
bool RootSeam::HomeTweensExist() { return HomeGameScreen::instance.IsValid(); }
void RootSeam::HandleRayCast(bool value) {
    if (HomeGameScreen* tweens = HomeGameScreen::instance.Get()) tweens->HandleRayCast(value);
}
void RootSeam::StopMascot() {
    if (HomeGameScreen* tweens = HomeGameScreen::instance.Get()) tweens->StopMascot();
}
void RootSeam::ResumeMascot() {
    if (HomeGameScreen* tweens = HomeGameScreen::instance.Get()) tweens->ResumeMascot();
}

void RootSeam::ResetStatics() {
    email.clear();
    videoUrl.clear();
    onboardingJsonScreeVersion = 0;
    skipOnBoarding = cameFromLogIn = cameFromLogin4 = isSyncing = AllowSameName = false;
    GetStartedFetch.Clear();
    GradeDataFetch.Clear();
    PlayerInterestFetch.Clear();
    TotalSubjectFetch.Clear();
    PlanScreenDataFetch.Clear();
    SignupEmailData.Clear();
    OnBoardingCompletedAction.Clear();
    // Only the fallback copies are reset. A live controller keeps its own values, and the getters
    // go on returning those.
    previousScreen_.clear();
    userProfileFetch_ = cameFromAutoLogIn_ = false;
}
