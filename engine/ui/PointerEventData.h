#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiService.h"

#include <vector>

namespace engine {

class GameObject;

enum class InputButton { Left, Right, Middle };

// The state of one pointer (a finger, or the mouse) as the event system hands it to handlers.
// Object fields are handles: a handler may destroy what it is given.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    InputButton button = InputButton::Left;
    Ref<GameObject> pointerEnter;    // topmost object with the pointer over it
    Ref<GameObject> pointerPress;    // object that took the press (or would take the click)
    Ref<GameObject> rawPointerPress; // object under the pointer at the press
    Ref<GameObject> pointerDrag;     // object being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    void Use() { used = true; }
};

}  // namespace engine
