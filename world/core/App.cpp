/*
 * Starts the scene's managers, wires the on-screen buttons and carries out floor changes and the
 * return to the title screen. A lift press goes through RequestFloor to the reward system; a
 * "compulsory" reward comes back to a collect handler, which has CollectFloor switch the camera's
 * floor and refresh the buttons. The current floor is kept by CameraControll and read from there.
 * The home button leads to LoadMenu, which swaps the world for the title screen behind a fade.
 * Awake has to run before other code looks for the services, since it publishes _Instance.
 */
#include "world/core/App.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneError.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "world/camera/CameraControll.h"
#include "world/camera/CharRepositioning.h"
#include "world/camera/CharSelectionRefactor.h"
#include "world/characters/ClothesManager.h"
#include "world/core/GameLoopDelegates.h"
#include "world/core/GravityManager.h"
#include "world/core/InputProcess.h"
#include "world/core/SoundManager.h"
#include "world/core/TovanaRewardSystem.h"
#include "world/core/Zorder.h"
#include "world/effects/BubblesController.h"
#include "world/effects/Particles.h"
#include "world/helpers/Fader.h"
#include "world/tweens/TweenAnchorPosition.h"
#include "world/tweens/TweenScale.h"

using namespace engine;

void App::Reflect(Reflector<App>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Zorder", &App::m_Zorder);
    r.Field("m_Camera", &App::m_Camera);
    r.Field("m_Inputs", &App::m_Inputs);
    r.Field("m_Clothes", &App::m_Clothes);
    r.Field("m_Sounds", &App::m_Sounds);
    r.Field("m_Gravity", &App::m_Gravity);
    r.Field("m_CharSelectionR", &App::m_CharSelectionR);
    r.Field("m_Intro", &App::m_Intro);
    r.Field("m_Reposition", &App::m_Reposition);
    r.Field("m_Particles", &App::m_Particles);
    r.Field("m_BubblesController", &App::m_BubblesController);
    // Invoke in RequestFloor finds this method by its text name, so both strings have to change
    // together.
    r.Method("buttonClickEndTimer", &App::buttonClickEndTimer);
    r.Method("EnableElevatorButton", &App::EnableElevatorButton);
    r.Method("LoadMenu", &App::LoadMenu);
}

GameObject* App::Child(const std::string& path) const {
    Transform* t = GetTransform()->Find(path);
    if (!t) throw SceneError(GetGameObject()->GetPath() + ": missing child \"" + path + "\"");
    return t->GetGameObject();
}

void App::Awake() {
    // Set before the Init calls, so a manager can reach the root through _Instance while it
    // starts.
    _Instance = this;
    Application::SetTargetFrameRate(60);
    auto init = [](MainComponent* m) {
        if (m) m->Init();
    };
    init(m_Zorder.Get());
    init(m_Camera.Get());
    init(m_Inputs.Get());
    init(m_Clothes.Get());
    init(m_Sounds.Get());
    init(m_Gravity.Get());
}

void App::OnEnable() {
    buttonCanBeClicked = false;
    Button* home = Child("GUI/Home")->GetComponent<Button>();
    if (!home) throw SceneError(GetGameObject()->GetPath() + "/GUI/Home: no Button");
    Ref<App> self(this);
    Ref<Button> button(home);
    home->GetOnClick().AddListener([self, button] {
        // The first click takes the listener off, so a double click loads the menu once; the next
        // OnEnable puts it back. The press feedback sits on the EventTrigger, not in this click
        // list, and stays.
        if (Button* b = button.Get()) b->GetOnClick().RemoveAllListeners();
        if (App* app = self.Get()) app->LoadMenu();
    });
}

void App::Start() {
    Ref<App> self(this);
    auto wire = [&](const std::string& path, void (App::*handler)()) {
        Button* b = Child(path)->GetComponent<Button>();
        if (!b) throw SceneError(GetGameObject()->GetPath() + "/" + path + ": no Button");
        b->GetOnClick().AddListener([self, handler] {
            if (App* app = self.Get()) (app->*handler)();
        });
    };
    // Added once in Start and kept while the world is hidden and shown, unlike the home listener
    // that OnEnable renews.
    wire("GUI/Down/Down", &App::LowerFloor);
    wire("GUI/Up/Up", &App::UpperFloor);
    for (const char* path : {"GUI/Home", "GUI/Down/Down", "GUI/Up/Up", "GUI/Selection/Button"}) SetUpButton(path);
    buttonCanBeClicked = false;
}

void App::SetUpButton(const std::string& path) {
    GameObject* go = Child(path);
    EventTrigger* trigger = go->GetComponent<EventTrigger>();
    if (!trigger) throw SceneError(go->GetPath() + ": no EventTrigger");
    Ref<App> self(this);
    Ref<GameObject> button(go);
    AddEventTrigger(
        trigger,
        [self, button] {
            App* app = self.Get();
            if (!app) return;
            if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(PickSoundType::Plastic);
            app->ScaleUp(button.Get(), 1.2f);
        },
        EventTriggerType::PointerDown);
    AddEventTrigger(
        trigger,
        [self, button] {
            if (App* app = self.Get()) app->ScaleUp(button.Get(), 1.0f);
        },
        EventTriggerType::PointerUp);
}

void App::AddEventTrigger(EventTrigger* trigger, std::function<void()> action, EventTriggerType triggerType) {
    if (trigger) trigger->AddEntry(triggerType, std::move(action));
}

void App::ScaleUp(GameObject* g, float target) {
    if (!g) return;
    TweenScale* tween = g->GetComponent<TweenScale>();
    if (!tween) throw SceneError(g->GetPath() + ": no TweenScale");
    // Starting from the present scale avoids a jump when the button is let go early: at 1.1 it
    // shrinks from 1.1 to 1, not from 1.2.
    tween->from = g->GetTransform()->GetLocalScale();
    tween->to = Vector3{target, target, target};
    tween->Reset();
    tween->Play(true);
}

void App::LowerFloor() { RequestFloor(&App::LowerFloorCollectReward); }

void App::UpperFloor() { RequestFloor(&App::UpperFloorCollectReward); }

void App::RequestFloor(void (App::*handler)(std::string, float)) {
    if (buttonCanBeClicked) return;
    buttonCanBeClicked = true;
    // Started before the reward system is looked up, so the block ends after 1 s even when there
    // is none.
    Invoke("buttonClickEndTimer", 1.0f);
    Ref<App> self(this);
    // Removing before adding keeps one subscription when the same button is pressed again before
    // an answer; two would move two floors.
    TovanaRewardSystem::RewardEvent.Remove(self, handler);
    TovanaRewardSystem::RewardEvent.Add(self, handler);
    TovanaRewardSystem* rewards = TovanaRewardSystem::INSTANCE.Get();
    if (!rewards) {
        Debug::LogError("App: no reward system to ask for compulsory questions");
        return;
    }
    rewards->StartCompulsoryQuestions("compulsory", 1, 1);
}

void App::LowerFloorCollectReward(std::string rewardId, float) {
    // Another reward id moves nothing but still ends the subscription, so a further move needs a
    // new press.
    if (rewardId == "compulsory") CollectFloor(-1);
    TovanaRewardSystem::RewardEvent.Remove(Ref<App>(this), &App::LowerFloorCollectReward);
}

void App::UpperFloorCollectReward(std::string rewardId, float) {
    if (rewardId == "compulsory") CollectFloor(+1);
    TovanaRewardSystem::RewardEvent.Remove(Ref<App>(this), &App::UpperFloorCollectReward);
}

void App::CollectFloor(int direction) {
    if (CameraControll* cam = m_Camera.Get()) cam->ElevatorSwitchFloor(cam->m_CurrentFloor + direction, 0.0f);
    // Has to follow the switch, because it picks the buttons from the camera's m_CurrentFloor.
    ReactivateButtons();
}

void App::ReactivateButtons() {
    // The limits 0 and 3 are fixed here and not taken from the floor list, so a change in the
    // number of floors must be made here too. Without a camera the floor reads as 0 and the down
    // button is hidden.
    int f = GetCurrentFloor();
    Child("GUI/Up/Up")->SetActive(f != 3);
    Child("GUI/Up/Up_Deactivated")->SetActive(f == 3);
    Child("GUI/Down/Down")->SetActive(f != 0);
    Child("GUI/Down/Down_Deactivated")->SetActive(f == 0);
}

void App::buttonClickEndTimer() { buttonCanBeClicked = false; }

void App::EnableElevatorButton(bool value) {
    // True slides x from 80 to -80, false from -80 to 80. Both ends are fixed, so a repeated call
    // plays the slide again from its start.
    float a = value ? 80.0f : -80.0f;
    float b = -a;
    auto slide = [&](const char* path, float y) {
        GameObject* go = Child(path);
        TweenAnchorPosition* t = go->GetComponent<TweenAnchorPosition>();
        if (!t) throw SceneError(go->GetPath() + ": no TweenAnchorPosition");
        t->from = Vector3{a, y, 0};
        t->to = Vector3{b, y, 0};
        t->Reset();
        t->Play(true);
    };
    slide("GUI/Up", 216.0f);
    slide("GUI/Down", 94.0f);
}

int App::GetCurrentFloor() {
    CameraControll* cam = m_Camera.Get();
    return cam ? cam->m_CurrentFloor : 0;
}

GameObject* App::GetCurrentFloorObject() {
    CameraControll* cam = m_Camera.Get();
    if (!cam || cam->m_CurrentFloor < 0 || cam->m_CurrentFloor >= int(cam->m_FloorObjects.size())) return nullptr;
    return cam->m_FloorObjects[size_t(cam->m_CurrentFloor)].Get();
}

void App::LoadMenu() {
    if (CharSelectionRefactor* shelf = m_CharSelectionR.Get(); shelf && shelf->m_Opened) shelf->TogglePanel();
    _CanReload = true;
    Fader* fader = Fader::_Instance.Get();  // ToBlack/ToAlpha may be static: called through the instance either way
    if (!fader) {
        Debug::LogError("App: no fader to leave the floor with");
        return;
    }
    Ref<App> self(this);
    // The swap waits for the callback so that it happens behind the black screen. The root may be
    // gone by then, hence the Ref.
    fader->ToBlack([self] {
        App* app = self.Get();
        if (!app) return;
        if (GameObject* floor = app->GetCurrentFloorObject()) floor->SetActive(false);
        // Hiding the parent switches this object off with it, so showing it again runs OnEnable.
        if (Transform* parent = app->GetTransform()->GetParent()) parent->GetGameObject()->SetActive(false);
        if (GameObject* intro = app->m_Intro.Get()) intro->SetActive(true);
        if (Fader* f = Fader::_Instance.Get()) f->ToAlpha();
        // Raised last, so a host's hook runs after the world is hidden and the title screen
        // switched on.
        GameLoopDelegates::Raise(GameLoopDelegates::OnLevelSelectEnteredFromGame);
    });
}
