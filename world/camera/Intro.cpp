/*
 * Wires the title screen's buttons to their handlers and moves the screen between three states:
 * title, floor selection and the game world. Start attaches the triggers and click listeners; from
 * then on the play and back clicks run a pair of mirrored animations, with m_PlayClicked telling
 * Update which state the back key meets. Entering a floor takes two separate calls: LoadLevel
 * stores the choice on the bridge and starts the questions, and LoadFloor later places the camera
 * and swaps title for world behind a fade. Callbacks that need the title hold a Ref to it and test
 * it first, because they can run after the object is gone.
 */
#include "world/camera/Intro.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/GameLoopDelegates.h"
#include "world/core/GrownUps.h"
#include "world/core/TovanaManager.h"
#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"
#include "world/helpers/Fader.h"
#include "world/tweens/TweenAnchorPosition.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenScale.h"
#include "world/tweens/TweenSpriteColor.h"

#include <string>

using namespace engine;

namespace {
GameObject* ObjectOf(Component* c) { return c ? c->GetGameObject() : nullptr; }

void PlayTween(UITweener* t, bool forward) {
    if (t) t->Play(forward);
}

// Slides a button by running its TweenAnchorPosition forward (in) or backward (out). A missing
// button or tween is skipped silently, whereas EnablePlayButton and EnableLevels throw when their
// object is missing.
void SlideButton(Button* b, bool in) {
    if (!b) return;
    PlayTween(b->GetComponent<TweenAnchorPosition>(), in);
}
}  // namespace

void Intro::FloorButtons::Reflect(Reflector<FloorButtons>& r) {
    r.Field("m_LeftButton", &FloorButtons::m_LeftButton);
    r.Field("m_RightButton", &FloorButtons::m_RightButton);
}

void Intro::Reflect(Reflector<Intro>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_IsLiteVersion", &Intro::m_IsLiteVersion);
    r.Field("m_ButtonSound", &Intro::m_ButtonSound);
    r.Field("m_FloorButtons", &Intro::m_FloorButtons);
    r.Field("m_PlayButton", &Intro::m_PlayButton);
    r.Field("m_GrownUpsButton", &Intro::m_GrownUpsButton);
    r.Field("m_ReloadButton", &Intro::m_ReloadButton);
    r.Field("m_BackButton", &Intro::m_BackButton);
    r.Field("m_GUI", &Intro::m_GUI);
    r.Field("m_Game", &Intro::m_Game);
    r.Field("m_Intro", &Intro::m_Intro);
    r.Field("m_App", &Intro::m_App);
    r.Field("m_BackgroundScale", &Intro::m_BackgroundScale);
    r.Field("m_BackgroundPosition", &Intro::m_BackgroundPosition);
    r.Field("m_LogoPosition", &Intro::m_LogoPosition);
    r.Field("m_LogoShadow", &Intro::m_LogoShadow);
    r.Field("m_LiteShadow", &Intro::m_LiteShadow);
    // LoadLevel passes this same name to Invoke as a string, so the two must be renamed together.
    r.Method("buttonClickEndTimer", &Intro::buttonClickEndTimer);
    // The cast picks the overload without arguments; a static one taking a bool has the same name.
    r.Method("EnableFloorButtons", static_cast<void (Intro::*)()>(&Intro::EnableFloorButtons));
    r.Method("DisableFloorButtons", &Intro::DisableFloorButtons);
}

void Intro::OnEnable() {
    if (App::_CanReload) EnableReloadButton(true);
    m_CanLoadLevel = true;
}

void Intro::Start() {
    GameLoopDelegates::Raise(GameLoopDelegates::OnApplicationStarted);
    // The play button grows to 1.35 while pressed and settles at 1.25 on release.
    SetupButtonScales(ObjectOf(m_PlayButton.Get()), 1.35f, 1.25f);
    Ref<Intro> self(this);
    // The position in m_FloorButtons is the floor number passed on, so reordering the list changes
    // where each button leads: the right button of element 2 asks for floor 2, right side.
    for (int i = 0; i < int(m_FloorButtons.size()); ++i) {
        for (FloorSide side : {FloorSide::Left, FloorSide::Right}) {
            GameObject* b = (side == FloorSide::Left ? m_FloorButtons[size_t(i)].m_LeftButton
                                                     : m_FloorButtons[size_t(i)].m_RightButton)
                                .Get();
            if (!b) continue;
            SetupButtonScales(b, 1, 1);
            AddEventTrigger(
                b,
                [self, i, side] {
                    if (Intro* intro = self.Get()) {
                        intro->LoadLevel(i, side);
                        m_CanLoadLevel = false;
                    }
                },
                EventTriggerType::PointerClick);
        }
    }
    SetupButtons();
    EnablePlayButton(true);
    EnableGrownUpsButton(true);
    bool lite = m_IsLiteVersion;
    if (TweenLocalPosition* logo = m_LogoPosition.Get())
        if (Transform* sign = logo->GetTransform()->Find("WardelleSign")) sign->GetGameObject()->SetActive(lite);
    if (GameObject* shadow = ObjectOf(m_LiteShadow.Get())) shadow->SetActive(lite);
    // Set only after the wiring above, which throws a SceneError when a button has no EventTrigger
    // or the play object is not found; in that case this line is not reached.
    instance_ = this;
    buttonCanBeClicked = false;
}

bool Intro::IsSeen() { return !TovanaUI::IsShown(); }

void Intro::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // Under the platform's screens (home, questions, onboarding, sign-in, the tracing page) the key is theirs.
    if (!IsSeen()) return;
    try {
        // The flag is set as soon as play is clicked, so the key also turns back an opening
        // animation that is still running.
        if (m_PlayClicked) {
            BackButtonAnimation();
            return;
        }
        // An open dialog takes the key: it closes and the app stays. A dialog closed earlier in this same
        // frame (its own back-key handling ran first) counts as open, so the update order cannot quit the app.
        if (GrownUps* dialog = GrownUps::m_Instance.Get()) {
            if (dialog->m_Opened) {
                dialog->CloseDialog();
                return;
            }
            if (dialog->ClosedThisFrame()) return;
        }
        // The key quits only while the world object is inactive; a null one counts as inactive.
        GameObject* game = m_Game.Get();
        if (!game || !game->IsActiveSelf()) Application::Quit();
    } catch (const std::exception&) {
        // Errors while handling the back key are dropped.
    }
}

void Intro::LoadLevel(int floor, FloorSide side) {
    Debug::Log("PLAY INITIAL LEVEL");
    if (buttonCanBeClicked) return;
    // Raised before the bridge and rewards are looked up, so a request that fails still blocks
    // taps for the full time. With a tap accepted at 0 s, one at 1.5 s is ignored and one at 2.5 s
    // goes through.
    buttonCanBeClicked = true;
    Invoke("buttonClickEndTimer", kTapBlockSeconds);
    Debug::Log("ASK QUES");
    TovanaManager* bridge = TovanaManager::instance_.Get();
    TovanaRewardSystem* rewards = TovanaRewardSystem::INSTANCE.Get();
    if (!bridge || !rewards) {
        Debug::LogError("Intro: no question flow to ask for the floor");
        return;
    }
    // The choice has to be on the bridge before the questions start, since
    // StartCompulsoryQuestions is not given the floor or side.
    bridge->floor = floor;
    bridge->side = side;
    bridge->LoadOnlyMainLevel();
    rewards->StartCompulsoryQuestions("compulsory", 1, 1);
}

void Intro::LoadFloor(int floor, FloorSide side) {
    Debug::Log("PLAY FINAL LEVEL");
    ButtonSound();
    App* app = m_App.Get();
    if (!app) throw SceneError(GetGameObject()->GetPath() + ": Intro has no App");
    CameraControll* cam = app->m_Camera.Get();
    if (!cam) throw SceneError(GetGameObject()->GetPath() + ": the App has no CameraControll");
    // Both lookups above throw before any camera state changes, so a failure leaves the previous
    // floor in place.
    cam->m_CurrentFloor = floor;
    cam->FastElevatorSwitch(floor);
    cam->SetFloorSide(side);
    app->ReactivateButtons();
    Ref<Intro> self(this);
    // The title and world are swapped inside the fade's callback, so the change itself is hidden
    // by the black screen.
    Fader::ToBlack([self, floor] {
        Intro* intro = self.Get();
        if (!intro) return;
        if (GameObject* title = intro->m_Intro.Get()) title->SetActive(false);
        if (GameObject* game = intro->m_Game.Get()) game->SetActive(true);
        // Raised once the world object is active, with the floor as decimal text: floor 2 sends
        // "2".
        GameLoopDelegates::Raise(GameLoopDelegates::OnGameEnteredFromMenu, std::to_string(floor));
        Fader::ToAlpha();
    });
}

void Intro::PlayButtonAnimation() {
    m_PlayClicked = true;
    if (Button* play = m_PlayButton.Get()) PlayTween(play->GetComponent<TweenScale>(), true);
    PlayTween(m_BackgroundPosition.Get(), true);
    PlayTween(m_BackgroundScale.Get(), true);
    PlayTween(m_LogoPosition.Get(), true);
    PlayTween(m_LogoShadow.Get(), true);
    PlayTween(m_LiteShadow.Get(), true);
    EnableGrownUpsButton(false);
    EnableReloadButton(true);
    // The floors appear and the play button goes only when the background has finished scaling.
    // Without that tween this method never shows them.
    if (TweenScale* bg = m_BackgroundScale.Get()) {
        Ref<Intro> self(this);
        bg->onFinished = [self] {
            if (Intro* intro = self.Get()) {
                intro->EnableLevels(true);
                intro->EnablePlayButton(false);
                intro->EnableBackButton(true);
            }
        };
    }
}

// Mirrors PlayButtonAnimation, except that nothing waits for a tween: the play button is shown
// first so that its shrinking is visible, and the floors are hidden at once. Shared by the back
// button and the back key; only the button adds the click sound.
void Intro::BackButtonAnimation() {
    GameLoopDelegates::Raise(GameLoopDelegates::OnIntroEnteredFromLevelSelect);
    EnablePlayButton(true);
    if (Button* play = m_PlayButton.Get()) PlayTween(play->GetComponent<TweenScale>(), false);
    PlayTween(m_BackgroundPosition.Get(), false);
    PlayTween(m_BackgroundScale.Get(), false);
    PlayTween(m_LogoPosition.Get(), false);
    PlayTween(m_LogoShadow.Get(), false);
    PlayTween(m_LiteShadow.Get(), false);
    EnableLevels(false);
    EnableGrownUpsButton(true);
    EnableReloadButton(false);
    EnableBackButton(false);
    // The same tween serves both directions, so the callback left by PlayButtonAnimation is
    // replaced; otherwise finishing the backward run could bring the floors up again.
    if (TweenScale* bg = m_BackgroundScale.Get()) bg->onFinished = [] {};
    m_PlayClicked = false;
}

void Intro::EnablePlayButton(bool value) {
    GameObject* gui = m_GUI.Get();
    Transform* play = gui ? gui->GetTransform()->Find("PlayScale/Play") : nullptr;
    if (!play) throw SceneError("Intro: no \"PlayScale/Play\" under the title screen's interface");
    play->GetGameObject()->SetActive(value);
}

void Intro::EnableLevels(bool value) {
    GameObject* gui = m_GUI.Get();
    Transform* levels = gui ? gui->GetTransform()->Find("Levels") : nullptr;
    if (!levels) throw SceneError("Intro: no \"Levels\" under the title screen's interface");
    levels->GetGameObject()->SetActive(value);
}

void Intro::EnableGrownUpsButton(bool value) { SlideButton(m_GrownUpsButton.Get(), value); }

void Intro::EnableBackButton(bool value) { SlideButton(m_BackButton.Get(), value); }

void Intro::EnableReloadButton(bool value) {
    // While App::_CanReload is false neither direction plays, and the button stays where it is.
    if (App::_CanReload) SlideButton(m_ReloadButton.Get(), value);
}

void Intro::ButtonSound() {
    if (m_ButtonSound) AudioSource::PlayClipAtPoint(m_ButtonSound, GetTransform()->GetPosition());
}

void Intro::SetupButtons() {
    Ref<Intro> self(this);
    if (Button* b = m_ReloadButton.Get()) b->GetOnClick().AddListener([self] {
            if (Intro* intro = self.Get()) intro->Reload();
        });
    if (Button* b = m_BackButton.Get()) b->GetOnClick().AddListener([self] {
            if (Intro* intro = self.Get()) {
                intro->ButtonSound();
                intro->BackButtonAnimation();
            }
        });
    if (Button* b = m_PlayButton.Get()) b->GetOnClick().AddListener([self] {
            if (Intro* intro = self.Get()) {
                intro->ButtonSound();
                intro->PlayButtonAnimation();
                // Raised when the animation starts, with m_PlayClicked already true but the floors
                // not yet shown.
                GameLoopDelegates::Raise(GameLoopDelegates::OnLevelSelectEnteredFromStart);
            }
        });
}

void Intro::Reload() {
    ButtonSound();
    // Captures nothing of this object, so the callback does not depend on it surviving the scene
    // load. Clearing the flag turns EnableReloadButton into a no-op until something sets it again.
    Fader::ToBlack([] {
        SceneManager::LoadScene(1);
        Fader::ToAlpha();
        App::_CanReload = false;
    });
}

// Adds a press and a release trigger that scale the object to the two sizes. A null object is
// ignored here, but one without an EventTrigger throws in AddEventTrigger, and one without a
// TweenScale throws later, at the first press.
void Intro::SetupButtonScales(GameObject* g, float sizeClicked, float sizeNormal) {
    if (!g) return;
    Ref<Intro> self(this);
    Ref<GameObject> ref(g);
    AddEventTrigger(
        g,
        [self, ref, sizeClicked] {
            if (Intro* intro = self.Get()) intro->ScaleUp(ref.Get(), sizeClicked);
        },
        EventTriggerType::PointerDown);
    AddEventTrigger(
        g,
        [self, ref, sizeNormal] {
            if (Intro* intro = self.Get()) intro->ScaleUp(ref.Get(), sizeNormal);
        },
        EventTriggerType::PointerUp);
}

void Intro::AddEventTrigger(GameObject* o, std::function<void()> action, EventTriggerType triggerType) {
    EventTrigger* trigger = o ? o->GetComponent<EventTrigger>() : nullptr;
    if (!trigger) throw SceneError((o ? o->GetPath() : std::string("(none)")) + ": no EventTrigger");
    trigger->AddEntry(triggerType, std::move(action));
}

void Intro::ScaleUp(GameObject* g, float target) {
    if (!g) return;
    auto tweens = g->GetComponents<TweenScale>();
    if (tweens.empty()) throw SceneError(g->GetPath() + ": no TweenScale");
    // PlayButtonAnimation also plays a TweenScale on the play button, fetched with GetComponent.
    // If the button carries just one, this rewrites that tween's end points too.
    TweenScale* t = tweens.back();
    // Starting from the current scale avoids a jump when a press is cut short: released at 1.3 on
    // its way to 1.35, the play button runs from 1.3 to 1.25.
    t->from = g->GetTransform()->GetLocalScale();
    t->to = Vector3{target, target, target};
    t->Reset();
    t->Play(true);
}
