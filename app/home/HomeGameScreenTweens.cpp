/*
 * Opens and closes the home screen's games and videos lists and times the mascot's impatience. A
 * tap goes through OpenList, whose coroutine sets Games or Videos; Update then slides the matching
 * holder towards its target. LoadThePanel starts FadeIcon, which shows the list and lowers the
 * touch blocker. The games path calls LoadThePanel itself, while the videos path raises
 * openVideoList and relies on the static loadPanel event being raised. CloseContent undoes all
 * this with the positions SavePos took, and justGameNVidBtnClk blocks another opening until then.
 */
#include "app/home/HomeGameScreenTweens.h"

#include "app/home/HomeGameScreen.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "app/media/VideoContent.h"
#include "app/seams/IMascots.h"
#include "services/audio/TovanaAudioManager.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "app/startup/TovanaSetupController.h"

#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

using engine::Debug;

namespace {

void SetPreviousScreen(const std::string& screen) {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->previousScreen = screen;
}

void Mascot(int mascot, const char* state) {
    if (IMascots* m = IMascots::Current()) {
        m->SetMascot(mascot);
        m->SetState(state);
    }
}

void MascotState(const char* state) {
    if (IMascots* m = IMascots::Current()) m->SetState(state);
}

// Accepts null, so callers can pass scene references that were left unset.
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Goes through the HomeGameScreen instance, so the event is dropped while there is none.
void SentEvent(const std::string& name) {
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->SentEvents(name, nullptr);
}

}  // namespace

// HomeGameScreen takes these entries over through its Base call. The strings are the names scene
// data and name-based calls use, so they must stay as they are, odd spellings included.
void HomeGameScreenTweens::Reflect(engine::Reflector<HomeGameScreenTweens>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("desiredPositionGameBtn", &HomeGameScreenTweens::desiredPositionGameBtn);
    r.Field("desiredPositionvideoBtn", &HomeGameScreenTweens::desiredPositionvideoBtn);
    r.Field("GameIcon", &HomeGameScreenTweens::GameIcon);
    r.Field("gameButton", &HomeGameScreenTweens::gameButton);
    r.Field("VideoIcon", &HomeGameScreenTweens::VideoIcon);
    r.Field("VideoButton", &HomeGameScreenTweens::VideoButton);
    r.Field("GameBg", &HomeGameScreenTweens::GameBg);
    r.Field("VideoBg", &HomeGameScreenTweens::VideoBg);
    r.Field("GamesList", &HomeGameScreenTweens::GamesList);
    r.Field("VideosList", &HomeGameScreenTweens::VideosList);
    r.Field("HomegameScreenContent", &HomeGameScreenTweens::HomegameScreenContent);
    r.Field("time_to_get_Bored", &HomeGameScreenTweens::time_to_get_Bored);
    r.Field("holderSpeed", &HomeGameScreenTweens::holderSpeed);
    r.Field("rayCastResistant", &HomeGameScreenTweens::rayCastResistant);
    r.Field("videoContentRef", &HomeGameScreenTweens::videoContentRef);
    // State that scripts read.
    r.Field("Games", &HomeGameScreenTweens::Games);
    r.Field("Videos", &HomeGameScreenTweens::Videos);
    r.Field("CanGetBored", &HomeGameScreenTweens::CanGetBored);
    r.Method("ShowGameList", &HomeGameScreenTweens::ShowGameList);
    r.Method("ShowVideosList", &HomeGameScreenTweens::ShowVideosList);
    r.Method("CloseContent", &HomeGameScreenTweens::CloseContent);
    r.Method("HandleRayCast", &HomeGameScreenTweens::HandleRayCast);
    r.Method("BaloonPress", &HomeGameScreenTweens::BaloonPress);
    r.Method("EnableEventSytem", &HomeGameScreenTweens::EnableEventSytem);
}

// ---------------------------------------------------------------- lifecycle

void HomeGameScreenTweens::OnEnable() {
    if (IMascots::Current()) Mascot(2, "Idle");
    // Coming back while the videos list is still showing keeps impatience off. Without a current
    // mascot the flag is left as it was.
    if (IMascots::Current()) CanGetBored = !(VideosList && VideosList->IsActiveSelf());
}

void HomeGameScreenTweens::Start() {
    const float width = float(engine::Runtime::Current().Settings().screenWidth);
    if (engine::GameObject* holder = gameButton.Get()) {
        const engine::Vector3 p = holder->GetTransform()->GetPosition();
        // The configured value is an offset, turned here into a target beyond the right edge. With
        // a width of 1080, a holder at x 540 and an offset of 0, the target is 540 + 1080 + 400 =
        // 2020. The sum is written back into the field, so this must run once per object.
        desiredPositionGameBtn = desiredPositionGameBtn + engine::Vector3{p.x + width + 400.0f, p.y, 0};
    }
    if (engine::GameObject* holder = VideoButton.Get()) {
        const engine::Vector3 p = holder->GetTransform()->GetPosition();
        // The mirror case, out to the left: with the same numbers the target is 400 - 540 - 1080 =
        // -1220.
        desiredPositionvideoBtn = desiredPositionvideoBtn + engine::Vector3{400.0f - p.x - width, p.y, 0};
    }
    Debug::Log("ran  " + std::to_string(2));
    Mascot(2, "Idle");
    loadPanel.Add(engine::Ref<HomeGameScreenTweens>(this), &HomeGameScreenTweens::LoadThePanel);
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->FetchAssetBundle();
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    // Outside portrait mode the videos list is switched on for a quarter of a second and then off
    // again. IsVideoContentEnable answers true during that time. The delayed call holds a Ref, so
    // a list destroyed in between is skipped.
    if (setup && !setup->IsPortraitMode)
        if (engine::GameObject* list = VideosList.Get()) {
            list->SetActive(true);
            engine::Ref<engine::GameObject> ref(list);
            engine::tween::Tween::DelayedCall(this, 0.25f, [ref] {
                if (engine::GameObject* l = ref.Get()) l->SetActive(false);
            });
        }
}

void HomeGameScreenTweens::OnDestroy() {
    // loadPanel is static and outlives this object, so the listener added in Start has to be taken
    // off here.
    loadPanel.Remove(engine::Ref<HomeGameScreenTweens>(this), &HomeGameScreenTweens::LoadThePanel);
}

void HomeGameScreenTweens::Update() {
    // Runs each frame while a list is open, with Games taking precedence over Videos. The icon of
    // the other list is hidden so that it does not stay behind the sliding holder.
    if (Games) {
        SetShown(VideoIcon ? VideoIcon->GetGameObject() : nullptr, false);
        SetShown(GameBg.Get(), true);
        Slide(gameButton.Get(), desiredPositionGameBtn);
    } else if (Videos) {
        SetShown(VideoBg.Get(), true);
        SetShown(GameIcon ? GameIcon->GetGameObject() : nullptr, false);
        Slide(VideoButton.Get(), desiredPositionvideoBtn);
    }
    IMascots* mascots = IMascots::Current();
    // While impatience is off the timer stands still and the mascot is kept disabled; Reset sets
    // the timer back to zero.
    if (!CanGetBored) {
        if (mascots) mascots->DisableMascotHomeScreen();
        return;
    }
    // The timer is compared before it grows. With a limit of 10 and half-second frames it reaches
    // 10.0 on frame 20 and 10.5 on frame 21, so the mascot reacts on frame 22 and the count starts
    // over.
    if (levelTimer > time_to_get_Bored) {
        levelTimer = 0;
        if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("BobuImpatient");
        MascotState("Thinking");
    } else {
        levelTimer += engine::Time::GetDeltaTime();
    }
    if (mascots) mascots->EnableMascotHomeScreen();
}

void HomeGameScreenTweens::Slide(engine::GameObject* holder, engine::Vector3 target) {
    if (!holder) return;
    engine::Transform* t = holder->GetTransform();
    const engine::Vector3 p = t->GetPosition();
    // Arrival is judged on x alone, within 2 units. Past this line the distance is at least 2, so
    // the division below cannot be by zero.
    if (std::fabs(p.x - target.x) < 2.0f) return;
    const engine::Vector3 d = target - p;
    const float distance = d.magnitude();
    const float step = holderSpeed * engine::Time::GetDeltaTime();
    // Moves at constant speed and lands exactly on the target. At speed 600 and a frame of 0.1 s
    // the step is 60: with 1000 left it covers 60/1000 of the way, and with 50 left it goes
    // straight to the target instead of overshooting.
    t->SetPosition(step >= distance ? target : p + d * (step / distance));
}

// ---------------------------------------------------------------- opening and closing

void HomeGameScreenTweens::ShowGameList() { OpenList(true); }

void HomeGameScreenTweens::ShowVideosList() { OpenList(false); }

void HomeGameScreenTweens::OpenList(bool games) {
    // justGameNVidBtnClk is set by the opening coroutines and cleared by CloseContent or
    // HandleTopPanel, so a second tap in between does nothing.
    if (!TovanaDownloadHandler::IsInternetAvailable() || justGameNVidBtnClk) return;
    TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
    if (games && home)
        if (engine::ScrollRect* scroll = home->gamesPanelScrollReact.Get()) scroll->SetHorizontalNormalizedPosition(0);
    SetPreviousScreen("HomeScreen");
    SentEvent(games ? "HomeScreen_btn_gamerecommendation" : "HomeScreen_btn_video");
    TovanaObservabilityHandler::TovanaBreadCrumb(games ? "AppHome_Games_Button" : "AppHome_Videos_Button");
    if (!games) TovanaObservabilityHandler::TovanaStartMoment("AppHome_Videos");
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("Bobu_Video_Game");
    // The blocker goes up here and stays up until FadeIcon lowers it, which covers the pauses in
    // the coroutines.
    HandleRayCast(true);
    if (home) home->HandleTopPanel(false);
    // Must come before the coroutine sets Games or Videos. Once Update has begun to slide, the
    // saved place would be a moved one and Reset would restore the wrong layout.
    SavePos();
    StartCoroutine(games ? showGameList() : showVideoList());
    if (games) SetPreviousScreen("RecommendationContentScreen");
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get())
        if (engine::CanvasGroup* group = setup->canvasGroup.Get()) group->SetInteractable(false);
    // Gives the canvas group back after 0.2 s. The method is found by this string, so it has to
    // match the name registered in Reflect.
    Invoke("EnableEventSytem", 0.2f);
}

engine::Sequence HomeGameScreenTweens::showGameList() {
    justGameNVidBtnClk = true;
    MascotState("Pointing_Right");
    // The mascot points for a second before Games lets Update start the slide. With the next wait
    // of 0.2 s and another 0.2 s in FadeIcon, the list appears about 1.4 s after the tap.
    co_await engine::WaitForSeconds{1.0f};
    Games = true;
    co_await engine::WaitForSeconds{0.2f};
    // OpenList has already moved previousScreen on to the recommendation page. It is put back just
    // for this event, so that the event goes out with the home screen as the previous one.
    SetPreviousScreen("HomeScreen");
    SentEvent("GameRecomScreen_Reached");
    SetPreviousScreen("RecommendationContentScreen");
    LoadThePanel();
}

engine::Sequence HomeGameScreenTweens::showVideoList() {
    justGameNVidBtnClk = true;
    MascotState("Pointing_Left");
    co_await engine::WaitForSeconds{0.5f};
    // Set before the event is raised: if a listener answers at once by raising loadPanel,
    // LoadThePanel must find Videos true or it starts no fade.
    Videos = true;
    ShowVidListEventCall();
    co_await engine::WaitForSeconds{0.5f};
    // A list that loaded within this second needs no overlay: shown now, nothing would hide it again. Nor does
    // one closed meanwhile (its request failed and gave the screen back).
    if (Videos && !IsVideoContentEnable())
        if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) overlay->ToggleWorkingScreen(true);
    SetShown(VideoButton.Get(), false);
}

// Static, so that GameRecommendationContent can raise the event without holding an instance.
void HomeGameScreenTweens::loadThePanels() { loadPanel.Raise(); }

// Reached from the static event and directly from showGameList. With neither list open it only
// turns impatience off.
void HomeGameScreenTweens::LoadThePanel() {
    CanGetBored = false;
    if (Games)
        StartCoroutine(FadeIcon(GameIcon.Get()));
    else if (Videos)
        StartCoroutine(FadeIcon(VideoIcon.Get()));
}

// Changes no transparency: after a short wait it hides the icon's first child and shows the open
// list. Games and Videos are read after the wait, so a list closed in the meantime is not shown,
// but the blocker is lowered all the same.
engine::Sequence HomeGameScreenTweens::FadeIcon(engine::Image* icon) {
    engine::Ref<engine::Image> ref(icon);
    co_await engine::WaitForSeconds{0.2f};
    if (engine::Image* i = ref.Get())
        if (i->GetTransform()->GetChildCount() > 0) i->GetTransform()->GetChild(0)->GetGameObject()->SetActive(false);
    if (Games) {
        SetShown(GamesList.Get(), true);
    } else if (Videos) {
        SetShown(VideosList.Get(), true);
        if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
            overlay->FreezeScreen = false;
            overlay->ToggleWorkingScreen(false);
        }
    }
    HandleRayCast(false);
}

void HomeGameScreenTweens::ShowVidListEventCall() {
    Debug::Log("Got it");
    openVideoList.Raise();
}

void HomeGameScreenTweens::ShowGameListEventCall() {
    Debug::Log("Got it ShowGameListEventCall ");
    openGameList.Raise();
}

// The argument is ignored. Clearing justGameNVidBtnClk lets the next tap open a list, and the
// video icons kept by HomeGameScreen are dropped with the list they belonged to.
void HomeGameScreenTweens::CloseContent(bool) {
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->HandleTopPanel(true);
    Reset();
    justGameNVidBtnClk = false;
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->videoIcons.clear();
}

void HomeGameScreenTweens::Reset() {
    CanGetBored = true;
    levelTimer = 0;
    // Cleared before the positions are restored; with either flag still set, Update would slide
    // the holder away again on its next run.
    Games = Videos = false;
    SetShown(GamesList.Get(), false);
    SetShown(VideosList.Get(), false);
    if (engine::GameObject* content = HomegameScreenContent.Get()) {
        content->SetActive(false);
        content->SetActive(true);
    }
    // Relies on SavePos having run, which OpenList does before it starts a coroutine.
    if (engine::GameObject* g = gameButton.Get()) g->GetTransform()->SetPosition(initialGameBtnPos);
    if (engine::Image* g = GameIcon.Get()) g->GetTransform()->SetPosition(initialGameIconPos);
    if (engine::GameObject* v = VideoButton.Get()) v->GetTransform()->SetPosition(initialVideoBtnPos);
    if (engine::Image* v = VideoIcon.Get()) v->GetTransform()->SetPosition(initialVideoIconPos);
    // Brings back what FadeIcon and Update hid, for both icons, since either list may have been
    // the open one.
    for (engine::Image* icon : {GameIcon.Get(), VideoIcon.Get()}) {
        if (!icon) continue;
        if (icon->GetTransform()->GetChildCount() > 0) icon->GetTransform()->GetChild(0)->GetGameObject()->SetActive(true);
        engine::Color c = icon->GetColor();
        c.a = 1.0f;
        icon->SetColor(c);
        icon->GetGameObject()->SetActive(true);
    }
    SetShown(GameBg.Get(), false);
    SetShown(VideoBg.Get(), false);
    SetShown(VideoButton.Get(), true);
}

void HomeGameScreenTweens::SavePos() {
    if (engine::GameObject* g = gameButton.Get()) initialGameBtnPos = g->GetTransform()->GetPosition();
    if (engine::Image* g = GameIcon.Get()) initialGameIconPos = g->GetTransform()->GetPosition();
    if (engine::GameObject* v = VideoButton.Get()) initialVideoBtnPos = v->GetTransform()->GetPosition();
    if (engine::Image* v = VideoIcon.Get()) initialVideoIconPos = v->GetTransform()->GetPosition();
}

// Lighter than CloseContent: it shows the top panel and allows a new tap, but leaves the lists,
// the flags and the positions alone.
void HomeGameScreenTweens::HandleTopPanel() {
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->HandleTopPanel(true);
    justGameNVidBtnClk = false;
}

void HomeGameScreenTweens::HandleMainContent(bool shown) { SetShown(HomegameScreenContent.Get(), shown); }

void HomeGameScreenTweens::EnableEventSytem() {
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get())
        if (engine::CanvasGroup* group = setup->canvasGroup.Get()) group->SetInteractable(true);
}

// Looks at the list object's own active flag; an unset list counts as not showing.
bool HomeGameScreenTweens::IsVideoContentEnable() const { return VideosList && VideosList->IsActiveSelf(); }

void HomeGameScreenTweens::DeleteVideoEntries() {
    if (VideoContent* content = videoContentRef.Get()) content->DeleteChilds();
}

void HomeGameScreenTweens::HandleRayCast(bool raised) {
    Debug::LogError(std::string("HandleRayCast: ") + (raised ? "True" : "False"));
    SetShown(rayCastResistant.Get(), raised);
}

// Turning impatience off makes Update disable the mascot from its next run. Within this class the
// flag comes back through Reset or OnEnable.
void HomeGameScreenTweens::BaloonPress() {
    CanGetBored = false;
    balloonPess();
    HandleRayCast(true);
}
