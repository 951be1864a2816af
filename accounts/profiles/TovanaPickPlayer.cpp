/*
 * Lets the user browse the profile list held by TovanaDLLManager and make one profile current. The
 * Show coroutines wait briefly and then go through OpenPanel, which starts at the current profile;
 * Step moves _playerIndex, and SelectPlayer hands that position to the facade before refreshing
 * the home screen, dashboard and questions. NewPlayer and AddPlayer lead to TovanaPlayerCreator
 * with a pair of completion actions. The overlay, the login flags and the reporting are shared
 * with other screens through AccountFlow.
 */
#include "accounts/profiles/TovanaPickPlayer.h"

#include "accounts/AccountFlow.h"
#include "accounts/api/IDashboardForAccounts.h"
#include "accounts/login/TovanaRegistration.h"
#include "accounts/login/TovanaTerms.h"
#include "accounts/profiles/TovanaPlayerCreator.h"
#include "questions/driver/TovanaQuestionsBase.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "app/seams/ITovanaHomeGameScreen.h"
#include "services/audio/TovanaAudioManager.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"

using engine::PlayerPrefs;

void TovanaPickPlayer::Reflect(engine::Reflector<TovanaPickPlayer>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("nicknameText", &TovanaPickPlayer::nicknameText);
    r.Method("IncreasePlayer", &TovanaPickPlayer::IncreasePlayer);
    r.Method("DecreasePlayer", &TovanaPickPlayer::DecreasePlayer);
    r.Method("SelectPlayer", &TovanaPickPlayer::SelectPlayer);
    r.Method("ClosePanel", &TovanaPickPlayer::ClosePanel);
    r.Method("NewPlayer", &TovanaPickPlayer::NewPlayer);
    r.Method("AddPlayer", &TovanaPickPlayer::AddPlayer);
    r.Method("HidePanel", &TovanaPickPlayer::HidePanel);
    // FindParts looks up the same two names, so a renamed child must be changed in both places.
    r.RequireChild("PickPlayerPanel/PickPlayerCloseButton");
}

void TovanaPickPlayer::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Debug::LogWarning("TovanaPickPlayer already exists!");
        // Only this component is destroyed, not its object. Its OnDestroy then finds that Instance
        // points elsewhere and leaves the registered panel in place.
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<TovanaPickPlayer>(this);
    IPickPlayer::SetCurrent(this);
}

void TovanaPickPlayer::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
    if (IPickPlayer::Current() == this) IPickPlayer::SetCurrent(nullptr);
}

void TovanaPickPlayer::Start() { FindParts(); }

void TovanaPickPlayer::FindParts() {
    if (partsFound_) return;
    // Set before the search, so a failed lookup is not retried: the children must exist at the
    // first call. Besides Start, the methods that use the panel call this too, as they can run
    // before Start. Parts that were not found stay empty Refs.
    partsFound_ = true;
    engine::Transform* panel = GetTransform()->Find("PickPlayerPanel");
    if (!panel) return;
    panel_ = engine::Ref<engine::GameObject>(panel->GetGameObject());
    if (engine::Transform* c = panel->Find("PickPlayerCloseButton")) closeButton_ = engine::Ref<engine::GameObject>(c->GetGameObject());
    if (engine::Transform* avatar = panel->Find("Avatar"); avatar && avatar->GetChildCount() > 0)
        if (engine::Transform* img = avatar->GetChild(0)->Find("AvatarImage"))
            avatarImage_ = engine::Ref<engine::Image>(img->GetGameObject()->GetComponent<engine::Image>());
}

engine::GameObject* TovanaPickPlayer::pickPlayerPanel() {
    FindParts();
    return panel_.Get();
}

// The current profile's position in the list (0 when it is not in the list).
int TovanaPickPlayer::CurrentIndex() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return 0;
    const int id = facade->GetCurrentPlayerID();
    // Profile ids are not positions: with ids 12, 7 and 30 and current id 7, the result is 1.
    for (int i = 0; i < facade->PlayersCount(); ++i)
        if (facade->GetPlayerIDOfIndex(i) == id) return i;
    return 0;
}

void TovanaPickPlayer::ShowPlayer(int index) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade || facade->PlayersCount() == 0) return;
    const int count = facade->PlayersCount();
    // An out-of-range position shows the first profile, but _playerIndex itself is not corrected
    // here; callers keep it in range.
    if (index < 0 || index >= count) index = 0;
    TovanaPlayerCreator::ShowAvatarWithIndex(facade->GetPlayerAvatarOfIndex(index), avatarImage_.Get(),
                                             TovanaSettings::AvatarPose::Normal);
    if (engine::Text* t = nicknameText.Get()) t->SetText(facade->GetPlayerNameOfIndex(index));
}

// Common end of both Show coroutines. The close button appears only for cameFromZarorur, so
// otherwise the user has to pick or add a profile. The overlay is released here, and browsing
// restarts at the current profile, wherever the arrows stood before.
void TovanaPickPlayer::OpenPanel(bool cameFromZarorur) {
    FindParts();
    if (TovanaRegistration* r = TovanaRegistration::Instance.Get()) r->HidePanels();
    if (TovanaPlayerCreator* c = TovanaPlayerCreator::Instance.Get()) c->SetCameFromZarorur(cameFromZarorur);
    if (engine::GameObject* p = panel_.Get()) p->SetActive(true);
    if (engine::GameObject* c = closeButton_.Get()) c->SetActive(cameFromZarorur);
    AccountFlow::Release();
    _playerIndex = CurrentIndex();
    ShowPlayer(_playerIndex);
}

engine::Sequence TovanaPickPlayer::ShowPickPlayerPanel(bool cameFromZarorur, Action loginWithNewPlayer,
                                                       Action finishedDownloadingSubtopics) {
    // Kept for AddPlayer, which passes them on to the profile creator. They replace the pair from
    // an earlier call, even when the new ones are empty.
    OnLoginWithNewPlayer = std::move(loginWithNewPlayer);
    OnFinishedDownloadingSubtopics = std::move(finishedDownloadingSubtopics);
    TovanaTerms::CheckTerms();
    co_await engine::WaitForFixedUpdate{};
    OpenPanel(cameFromZarorur);
    if (SdkGameManager* m = SdkGameManager::Instance.Get()) m->SuccessPlayerRelatedEvent("SelectPlayer_reached", false, false);
}

// Unlike ShowPickPlayerPanel, this leaves the stored completion actions untouched, so AddPlayer
// goes on using the last pair set. It also waits 0.5 s instead of one fixed update and sends no
// event.
engine::Sequence TovanaPickPlayer::ShowChoosePlayerPanel(bool cameFromZarorur) {
    TovanaTerms::CheckTerms();
    co_await engine::WaitForSeconds{0.5f};
    OpenPanel(cameFromZarorur);
}

void TovanaPickPlayer::Step(int by) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    const int count = facade ? facade->PlayersCount() : 0;
    if (count <= 0) return;
    _playerIndex += by;
    // Wraps at both ends: with 3 profiles, 2 + 1 = 3 becomes 0, and 0 - 1 = -1 becomes 2. If the
    // list has shrunk below the old position, this also brings it back into range.
    if (_playerIndex >= count) _playerIndex = 0;
    if (_playerIndex < 0) _playerIndex = count - 1;
    ShowPlayer(_playerIndex);
    // The preference follows every arrow press, while the facade's current profile changes only in
    // SelectPlayer. Leaving without a selection can therefore leave the two different.
    PlayerPrefs::SetInt("CurrentPlayerID", facade->GetPlayerIDOfIndex(_playerIndex));
    AccountFlow::Screen("SelectPlayerScreen");
    if (AccountFlow::Root().cameFromLogIn) AccountFlow::OnBoardingEvent("SelectPlayer_toggle");
    else AccountFlow::Event("ParentScreenChangePlayer_togglePlayer");
}

void TovanaPickPlayer::IncreasePlayer() { Step(1); }
void TovanaPickPlayer::DecreasePlayer() { Step(-1); }

// Makes the shown profile current and refreshes everything that depends on it. The order matters:
// the facade must switch first, because the avatar, subject and home screen steps below all work
// on the current profile.
void TovanaPickPlayer::SelectPlayer() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    if (IDashboardForAccounts* d = IDashboardForAccounts::Current()) d->SetPlayerGrade(-1);
    AccountFlow::Overlay(true);
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    const int count = facade ? facade->PlayersCount() : 0;
    if (count > 0) {
        if (_playerIndex < 0 || _playerIndex >= count) _playerIndex = 0;
        // Must come before ClosePanel, which may overwrite _playerIndex with the position the
        // dashboard remembers; the other way round, the user's choice would be lost.
        facade->SetCurrentPlayer(_playerIndex);
    }
    ClosePanel();
    // The key carries the id of the profile just made current, so each child has its own entry: id
    // 7 is stored under tovanaavatar_7.
    if (facade)
        PlayerPrefs::SetInt("tovanaavatar_" + std::to_string(facade->GetCurrentPlayerID()),
                            facade->GetCurrentPlayerAvatarIndex());
    if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->UpdateScreenForPlayer();
    AccountFlow::Overlay(true);
    if (IDashboardForAccounts* d = IDashboardForAccounts::Current()) d->StatisticData();
    const Subject::SubjectType subject =
        Subject::GetSubjectType(facade ? facade->GetCurrentPlayerSubject() : std::string());
    std::string profileEvent;
    // After a login the home screen still has to be brought up and onboarding completed; a plain
    // profile change skips that and only picks its own event name. The cameFromAutoLogIN flag is
    // used up here, so it alone does not send the next selection down this branch again, whereas
    // cameFromLogIn is left as it is.
    if (AccountFlow::Root().cameFromLogIn || AccountFlow::Root().cameFromAutoLogIN) {
        AccountFlow::Root().LoadQuestionsPanel(subject);
        PlayerPrefs::SetInt("AvatarShown", 1);
        AccountFlow::Root().userPlayerProfileFetch = true;
        AccountFlow::Root().FetchGameRecommendation();
        AccountFlow::Root().cameFromAutoLogIN = false;
        PlayerPrefs::SetInt("CAMEFROMPLANSCREEN", 0);
        if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->ShowPanel();
        AccountFlow::Root().DynamicOnboardingCompleted();
        AccountFlow::Screen("SelectPlayerScreen");
        profileEvent = "SelectPlayer_continue";
    } else {
        AccountFlow::BreadCrumb("ChangePlayer_Continue_Button");
        profileEvent = "ParentScreenChangePlayer_success";
    }
    if (SdkGameManager* m = SdkGameManager::Instance.Get()) {
        m->SuccessPlayerRelatedEvent(profileEvent, false, false);
        m->CheckCurrentPlayerLang();
        m->ResetQuestionIndex();
    }
    // Runs on both paths, after the question index has been reset, so the questions panel is
    // rebuilt for the new profile's subject. On the login path this comes on top of the
    // LoadQuestionsPanel call above.
    AccountFlow::Root().DestroyandLoadQuestionsPanel(subject);
    // Without a dashboard nothing else answers the overlay.
    if (!IDashboardForAccounts::Current()) AccountFlow::Release();
}

// Serves as the close button's handler and as a step of SelectPlayer. With a dashboard, it drops
// the position reached with the arrows and returns to the dashboard's remembered one.
void TovanaPickPlayer::ClosePanel() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    AccountFlow::Event("ParentScreenChangePlayer_ContinueClk");
    AccountFlow::BreadCrumb("ChangePlayer_Close_Button");
    if (IDashboardForAccounts* d = IDashboardForAccounts::Current()) {
        TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
        const int count = facade ? facade->PlayersCount() : 0;
        const int remembered = d->GetSelectedPlayerIndex();
        // The remembered position is used only if it still fits the list: with 3 profiles, 1 is
        // taken, while -1 or 3 falls back to the current profile's position.
        _playerIndex = remembered >= 0 && remembered < count ? remembered : CurrentIndex();
    }
    HidePanel();
}

void TovanaPickPlayer::HidePanel() {
    FindParts();
    if (engine::GameObject* p = panel_.Get()) p->SetActive(false);
}

void TovanaPickPlayer::OnFinishedDownloadingSubtopicsPlayer() {
    if (IDashboardForAccounts* d = IDashboardForAccounts::Current()) d->LoadQuestionOnHomeScreen();
}

// Static, so the actions given to the creator capture no panel and still work once this one is
// destroyed. The questions panel is loaded only when none exists yet; an existing one is kept.
void TovanaPickPlayer::LoginWithNewPlayerFromZarorur() {
    if (TovanaPickPlayer* p = Instance.Get()) p->HidePanel();
    if (!TovanaQuestionsBase::Instance.IsValid()) {
        TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
        AccountFlow::Root().LoadQuestionsPanel(Subject::GetSubjectType(facade ? facade->GetCurrentPlayerSubject() : ""));
    }
    if (IDashboardForAccounts* d = IDashboardForAccounts::Current()) d->ShowLoadScreenForZarorur();
}

engine::Sequence TovanaPickPlayer::AddSequence() {
    // The same pair that NewPlayer hands to the creator directly. Storing it here makes a later
    // AddPlayer finish in the same way.
    OnLoginWithNewPlayer = [] { LoginWithNewPlayerFromZarorur(); };
    OnFinishedDownloadingSubtopics = [] { AccountFlow::Root().FinishedUpdatePlayer(); };
    TovanaTerms::CheckTerms();
    co_await engine::WaitForFixedUpdate{};
    // This part runs only after the wait, when NewPlayer has already gone on to start the creator.
    if (TovanaRegistration* r = TovanaRegistration::Instance.Get()) r->HidePanels();
    if (TovanaPlayerCreator* c = TovanaPlayerCreator::Instance.Get()) c->SetCameFromZarorur(true);
}

void TovanaPickPlayer::NewPlayer() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    AccountFlow::Screen("HomeScreenParent");
    AccountFlow::Event("ParentScreen_addPlayerClk");
    AccountFlow::BreadCrumb("AddPlayer_Button");
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    // Stays 0 without a facade or when the limit cannot be read, so adding is refused with the
    // limit pop-up in those cases too.
    int most = 0;
    try {
        most = facade ? facade->MaxPlayerCount() : 0;
    } catch (const std::exception&) {
        most = 0;
    }
    // Strictly below the limit: with a limit of 4, a list of 3 may grow and a list of 4 is
    // refused.
    if (facade && facade->PlayersCount() < most) {
        AccountFlow::Overlay(true);
        // Does not hold up this method: the overlay raised above is released further down without
        // waiting for the sequence to end.
        StartCoroutine(AddSequence());
        TovanaPlayerCreator* creator = TovanaPlayerCreator::Instance.Get();
        if (creator) {
            creator->SetCameFromZarorur(true);
            creator->editingPlayer = false;
        }
        if (IDashboardForAccounts* d = IDashboardForAccounts::Current()) d->SetPlayerGrade(-1);
        if (TovanaQuestionsBase* questions = TovanaQuestionsBase::Instance.Get()) questions->ResetNextQuestion();
        HidePanel();
        if (creator)
            creator->StartCreatingNewPlayer(false, 0, [] { LoginWithNewPlayerFromZarorur(); },
                                            [] { AccountFlow::Root().FinishedUpdatePlayer(); });
        TovanaTerms::CheckTerms();
        AccountFlow::Release();
        AccountFlow::Screen("HomeScreenParent");
        AccountFlow::Event("AddPlayer_reached");
        AccountFlow::Screen("AddPlayerScreen");
        return;
    }
    AccountFlow::Event("PlayerLimitReached");
    AccountFlow::PopUp(AccountFlow::WarnHeaderKey, "Account_Player_MaxPlayerReached", AccountFlow::OkKey);
}

// Opens the creator with the stored completion actions and does not check the profile limit
// itself. The grade and the next question are reset even when there is no creator to open.
void TovanaPickPlayer::AddPlayer() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    if (IDashboardForAccounts* d = IDashboardForAccounts::Current()) d->SetPlayerGrade(-1);
    if (TovanaQuestionsBase* questions = TovanaQuestionsBase::Instance.Get()) questions->ResetNextQuestion();
    TovanaPlayerCreator* creator = TovanaPlayerCreator::Instance.Get();
    if (!creator) return;
    creator->SetCameFromZaroRurAddButton(true);
    // The actions are passed without being moved, so the panel still has them for another press.
    // They are empty if neither ShowPickPlayerPanel nor AddSequence has set them.
    creator->StartCreatingNewPlayer(false, 0, OnLoginWithNewPlayer, OnFinishedDownloadingSubtopics);
}
