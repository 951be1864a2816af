#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class EventTrigger;
enum class EventTriggerType;
}  // namespace engine

class Zorder;
class CameraControll;
class InputProcess;
class ClothesManager;
class SoundManager;
class GravityManager;
class CharSelectionRefactor;
class CharRepositioning;
class Particles;
class BubblesController;

// Root of the play world: the one place through which world objects reach the per-scene services. Created
// once per play scene; enabled again each time a floor is entered from the title screen.
class App : public engine::MonoBehaviour {
public:
    // Set when the player left a floor through the home button; the title screen offers a reload then.
    static inline bool _CanReload = false;
    // The latest created root.
    static inline engine::Ref<App> _Instance;

    engine::Ref<Zorder> m_Zorder;
    engine::Ref<CameraControll> m_Camera;
    engine::Ref<InputProcess> m_Inputs;
    engine::Ref<ClothesManager> m_Clothes;
    engine::Ref<SoundManager> m_Sounds;
    engine::Ref<GravityManager> m_Gravity;
    engine::Ref<CharSelectionRefactor> m_CharSelectionR;
    engine::Ref<engine::GameObject> m_Intro;
    engine::Ref<CharRepositioning> m_Reposition;
    engine::Ref<Particles> m_Particles;
    engine::Ref<BubblesController> m_BubblesController;
    std::vector<engine::Ref<engine::GameObject>> m_FloorObjects;  // not read: floors live in CameraControll
    // True while a lift press is being handled: further presses are ignored until 1 s after the press.
    bool buttonCanBeClicked = false;

    static void Reflect(engine::Reflector<App>& r);

    // Press feedback on the button at the child path: pick sound and scale 1.2 on down, scale 1 on up.
    void SetUpButton(const std::string& path);
    void AddEventTrigger(engine::EventTrigger* trigger, std::function<void()> action, engine::EventTriggerType triggerType);
    // Lift buttons: ask for compulsory questions, move one floor when "compulsory" comes back.
    void LowerFloor();
    void UpperFloor();
    void LowerFloorCollectReward(std::string rewardId, float rewardAmount);
    void UpperFloorCollectReward(std::string rewardId, float rewardAmount);
    // Up hidden on floor 3, down hidden on floor 0, each with its "_Deactivated" twin shown instead.
    void ReactivateButtons();
    void buttonClickEndTimer();
    // Slides the lift-button panels in (true) or out.
    void EnableElevatorButton(bool value);
    int GetCurrentFloor();
    // The current floor's root; null when the floor list has no such entry.
    engine::GameObject* GetCurrentFloorObject();
    // Closes the shelf, fades to black, then hides the world and shows the title screen.
    void LoadMenu();
    // Scale tween of g (which must carry one) from its scale to (target, target, target).
    void ScaleUp(engine::GameObject* g, float target);

    static void ResetStatics() {
        _CanReload = false;
        _Instance = nullptr;
    }

protected:
    // Sets the frame rate and initialises the managers in a fixed order.
    void Awake() override;
    // Wires the home button (again each time) and clears a lift block left from before the world was hidden.
    void OnEnable() override;
    // Wires the lift buttons and the press feedback.
    void Start() override;

private:
    // The object at a child path of the root; throws SceneError when it is missing.
    engine::GameObject* Child(const std::string& path) const;
    void RequestFloor(void (App::*handler)(std::string, float));
    void CollectFloor(int direction);
};
