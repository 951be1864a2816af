#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Ray.h"
#include "world/core/MainComponent.h"

#include <optional>
#include <vector>

class InteractableObject;

// The world's only reader of touches. Each new touch is cast into the scene; the touched object's
// interactables get down, hold and up. Fingers that hold nothing pan the camera.
class InputProcess : public MainComponent {
public:
    static constexpr int kFingerSlots = 15;
    // One finger's slot: nullopt is unset (its object was released), an empty list is empty (nothing held
    // yet, or the last touch met nothing interactable), otherwise the held object's interactables.
    using Slot = std::optional<std::vector<engine::Ref<InteractableObject>>>;

    engine::Ray m_Ray;
    engine::RaycastHit2D m_Hit;
    bool m_Dragging = false;
    std::vector<Slot> m_Components;
    std::vector<engine::Vector3> m_MousePos;
    std::vector<engine::Ref<engine::GameObject>> m_CurrentObject;
    std::vector<bool> down, hold, up;
    std::vector<int> fingers;
    bool m_InputsEnabled = true;

    static void Reflect(engine::Reflector<InputProcess>& r);

    void EnableInputs(bool value) { m_InputsEnabled = value; }
    // Dispatch of one finger's phase; true when an object was served (MouseUp always answers false).
    bool MouseDown(int f);
    bool MouseHold(int f);
    bool MouseUp(int f);
    // The most recent finger holds g as if it had just touched it. Without a touch it logs and does nothing.
    void ForceObjectDown(engine::GameObject* g);
    // Releases the objects under all current fingers.
    void ForceUpAll();
    // Index in this frame's touch list of the first touch whose main-camera ray meets g first; 0 when none.
    int GetDraggID(engine::GameObject* g);
    // The most recent touch (the mouse without touches) lies in the bottom 30 % of the screen.
    bool IsInGUIArea();
    // The world point lies in the bottom 30 % of the screen, seen through the shelf's camera when inGUI.
    bool IsInGUIArea(engine::Vector3 worldPos, bool inGUI);

protected:
    void Awake() override;
    void Update() override;

private:
    void EnsureLists();
    // Reads this frame's touches and dispatches them; a failure in one touch is logged and the other touches
    // are still served. Finger ids outside the slots are refused with a log line.
    void ReadTouches();
    // Calls fn on each live, enabled component of the slot; a throwing component is logged and the others
    // still get the call.
    template <class F>
    void EachEnabled(const std::vector<engine::Ref<InteractableObject>>& slot, F&& fn);
    void Fill(int f, engine::GameObject* g);
};
