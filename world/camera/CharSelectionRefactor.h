#pragma once

// STUB: the character shelf. Only the open flag, its camera and the hooks the world root and touch input
// call are here; the shelf itself comes with the shelf work.

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
}
class Character;

class CharSelectionRefactor : public engine::MonoBehaviour {
public:
    bool m_Opened = false;
    engine::Ref<engine::Camera> m_Camera;

    static void Reflect(engine::Reflector<CharSelectionRefactor>& r);

    // Opens or closes the shelf (only the flag for now).
    void TogglePanel() { m_Opened = !m_Opened; }
    // Shows or hides the shelf button during a floor change; does nothing yet.
    void EnableButton(bool value) { (void)value; }
    // A dragged character leaves the shelf for the current floor; does nothing yet.
    void MoveCharactersToGame(Character* c, engine::Vector3 mousePosition) {
        (void)c;
        (void)mousePosition;
    }
    // A dragged character enters the shelf; does nothing yet.
    void MoveCharacterToGUI(Character* c, engine::Vector3 mousePosition) {
        (void)c;
        (void)mousePosition;
    }
    // Re-sorts the shelf row by x; does nothing yet.
    void FindPosition(Character* c, engine::Vector3 pos) {
        (void)c;
        (void)pos;
    }
    // Finger 0's phase flags, every frame input is read; does nothing yet.
    void CameraProcess(bool down, bool hold, bool up) {
        (void)down;
        (void)hold;
        (void)up;
    }
};
