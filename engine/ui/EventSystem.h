#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class GameObject;

// Turns this frame's touches (or, with no finger down, the mouse) into pointer events on interface
// objects: enter/exit as the pointer moves, down on the press, begin drag once it moved
// `pixelDragThreshold` pixels, drag on every move, and at the release: up, then click (released over
// the pressed object) or drop (on the object under the pointer while dragging), then end drag.
// Sets the input's "pointer over interface element" flag every frame. The most recently enabled
// event system is the current one; only it dispatches.
class EventSystem : public MonoBehaviour {
public:
    static void Reflect(Reflector<EventSystem>& r) {
        r.Base<MonoBehaviour>();
        r.Field("m_DragThreshold", &EventSystem::pixelDragThreshold_);
    }

    static EventSystem* GetCurrent();
    int GetPixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int v) { pixelDragThreshold_ = v; }

    GameObject* GetCurrentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (select/deselect handlers); same object: nothing.
    void SetSelectedGameObject(GameObject* go);
    // Whether the pointer (a finger id, or -1 for the mouse; -1 also means "any" with touches) is
    // over an interface object this frame.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    // One frame of dispatch (called by the interface service at the pointer-event stage).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PointerEventData& DataFor(int id, bool& created);
    void Raycast(PointerEventData& data);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOver, PointerEventData& data);

    int pixelDragThreshold_ = 10;
    Ref<GameObject> selected_;
    std::map<int, PointerEventData> pointers_;
    std::vector<int> overThisFrame_;
    bool mouseSeen_ = false;
};

}  // namespace engine
