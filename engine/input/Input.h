#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class InputState;

// GetTouch with an index outside the frame's touch list.
class InputError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// What the current runtime's input shows in this frame (latched at the frame's start). Main thread only.
class Input {
public:
    static int GetTouchCount();
    // The touch at index in this frame's list (fingers in the order they went down).
    // Throws InputError for an index outside [0, GetTouchCount()).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& GetTouches();
    // Screen pixels, z = 0.
    static Vector3 GetMousePosition();
    // Buttons 0 (left), 1 (right), 2 (middle); other numbers read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // "Mouse X": 0.1 x this frame's horizontal pixel movement of the primary pointer (the first touch, or the
    // mouse when no finger is down). Any other axis name reads 0 and logs a warning once per name.
    static float GetAxis(const std::string& axisName);
    // Whether the pointer is over an interface element this frame (the UI's event system sets it each frame).
    static bool IsPointerOverInterfaceElement();
    static void SetPointerOverInterfaceElement(bool over);

    // The current runtime's input state, for devices and scripts to feed.
    static InputState& Device();
};

}  // namespace engine
