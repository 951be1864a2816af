#pragma once

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
enum class EventTriggerType;
}  // namespace engine
class App;
class TweenLocalPosition;
class TweenScale;
class TweenSpriteColor;

// The title screen and its floor selection: play opens eight floor buttons (two sides of four floors); a tap
// asks the learning platform for compulsory questions, and the floor is entered when the reward comes back
// (through the bridge, which calls LoadFloor). The back key steps back or quits; reload restarts scene 1.
class Intro : public engine::MonoBehaviour {
public:
    enum class FloorSide { Left = 0, Right = 1 };

    struct FloorButtons {
        engine::Ref<engine::GameObject> m_LeftButton;
        engine::Ref<engine::GameObject> m_RightButton;
        static void Reflect(engine::Reflector<FloorButtons>& r);
    };

    // Set on the title screen's first frame; the bridge calls LoadFloor on it.
    static inline engine::Ref<Intro> instance_;
    // True while a floor request is pending: taps are ignored until 2 s after the accepted one.
    bool buttonCanBeClicked = false;
    bool m_IsLiteVersion = false;
    bool m_PlayClicked = false;
    std::shared_ptr<engine::AudioClip> m_ButtonSound;
    static inline engine::Ref<Intro> m_Instance;  // not read
    static inline bool m_CanLoadLevel = true;     // not read
    std::vector<FloorButtons> m_FloorButtons;
    engine::Ref<engine::Button> m_PlayButton;
    engine::Ref<engine::Button> m_GrownUpsButton;
    engine::Ref<engine::Button> m_ReloadButton;
    engine::Ref<engine::Button> m_BackButton;
    engine::Ref<engine::GameObject> m_GUI;
    engine::Ref<engine::GameObject> m_Game;
    engine::Ref<engine::GameObject> m_Intro;
    engine::Ref<App> m_App;
    engine::Ref<TweenScale> m_BackgroundScale;
    engine::Ref<TweenLocalPosition> m_BackgroundPosition;
    engine::Ref<TweenLocalPosition> m_LogoPosition;
    engine::Ref<TweenSpriteColor> m_LogoShadow;
    engine::Ref<TweenSpriteColor> m_LiteShadow;

    static constexpr float kTapBlockSeconds = 2.0f;

    static void Reflect(engine::Reflector<Intro>& r);

    // A floor button's request: logs "PLAY INITIAL LEVEL", then (unless blocked) "ASK QUES" and asks for
    // compulsory questions through the bridge. A missing bridge or reward system is logged as an error.
    void LoadLevel(int floor, FloorSide side);
    // Enters the floor: camera on floor and side, lift buttons, fade, then title hidden and world shown.
    virtual void LoadFloor(int floor, FloorSide side);
    void buttonClickEndTimer() { buttonCanBeClicked = false; }
    void PlayButtonAnimation();
    void BackButtonAnimation();
    void EnablePlayButton(bool value);
    void EnableLevels(bool value);
    void EnableGrownUpsButton(bool value);
    void EnableBackButton(bool value);
    // Only while App::_CanReload.
    void EnableReloadButton(bool value);
    void ButtonSound();
    void SetupButtons();
    void SetupButtonScales(engine::GameObject* g, float sizeClicked, float sizeNormal);
    // Whether the title is what the player sees: no screen of the learning platform is in front of it (its
    // UI-shown flag is off). Only then does the back key step back or quit.
    static bool IsSeen();
    void AddEventTrigger(engine::GameObject* o, std::function<void()> action, engine::EventTriggerType triggerType);
    // The last scale tween of g from its scale to (target, target, target); a SceneError without one.
    void ScaleUp(engine::GameObject* g, float target);
    void EnableFloorButtons() { m_CanLoadLevel = true; }
    static void EnableFloorButtons(bool value) { m_CanLoadLevel = value; }
    void DisableFloorButtons() { m_CanLoadLevel = false; }

    static void ResetStatics() {
        instance_ = nullptr;
        m_Instance = nullptr;
        m_CanLoadLevel = true;
    }

protected:
    void Awake() override { m_Instance = this; }
    void OnEnable() override;
    void Start() override;
    // The back key.
    void Update() override;

private:
    void Reload();
};
