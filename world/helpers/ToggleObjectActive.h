#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "world/core/InteractableObject.h"

// Shows or hides an object on a press, optionally flipping it back after a delay; eyes objects named
// "OpenEyes" / "ClosedEyes" are reset to open eyes whenever it is enabled.
class ToggleObjectActive : public InteractableObject {
public:
    engine::Ref<engine::GameObject> m_Object;
    bool m_Active = false;
    bool m_ToggleBack = false;
    float m_Delay = 0;

    static void Reflect(engine::Reflector<ToggleObjectActive>& r);

    void Toggle();
    engine::Sequence DelayedToggle();
    void ActionDown(engine::Vector3 mousePosition) override;

protected:
    void OnEnable() override;
};
