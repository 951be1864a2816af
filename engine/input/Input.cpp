/*
 * Forwards static input calls to the InputState held by the current runtime's InputService. The
 * runtime is looked up on every call and no state is cached here, so after a switch of runtime the
 * next call reads the new one's input.
 */
#include "engine/input/Input.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputService.h"

#include <set>

namespace engine {

namespace {

InputState& Current() { return Runtime::Current().Service<InputService>().State(); }

}  // namespace

InputState& Input::Device() { return Current(); }

int Input::GetTouchCount() { return static_cast<int>(Current().GetTouches().size()); }

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = Current().GetTouches();
    // The sign is tested before the cast below, which would turn -1 into a huge index. With no
    // touches, every index throws.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw InputError("Index out of bounds: touch " + std::to_string(index) + " of " +
                         std::to_string(touches.size()));
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::GetTouches() { return Current().GetTouches(); }

Vector3 Input::GetMousePosition() { return Current().GetMousePosition(); }

bool Input::GetMouseButton(int button) { return Current().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return Current().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Current().GetMouseButtonUp(button); }
bool Input::GetKey(KeyCode key) { return Current().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Current().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Current().GetKeyUp(key); }

float Input::GetAxis(const std::string& axisName) {
    if (axisName == "Mouse X") return Current().GetMouseXAxis();
    // The set is static, so a name warns once per process, even across runtimes. Names match
    // exactly: "mouse x" warns and reads 0.
    static std::set<std::string> warned;
    if (warned.insert(axisName).second) Debug::LogWarning("Input axis " + axisName + " is not set up");
    return 0.0f;
}

bool Input::IsPointerOverInterfaceElement() { return Current().IsPointerOverInterfaceElement(); }
void Input::SetPointerOverInterfaceElement(bool over) { Current().SetPointerOverInterfaceElement(over); }

}  // namespace engine
