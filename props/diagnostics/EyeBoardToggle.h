#pragma once

#include "world/core/InteractableObject.h"

// The eye chart: lit (its child "ON" shown) or dark.
class EyeBoardToggle : public InteractableObject {
public:
    // The state the next Toggle applies: 1 lit, anything else dark.
    int m_State = 0;
    bool m_On = false;

    static void Reflect(engine::Reflector<EyeBoardToggle>& r);

    // Toggle by name after `delay` s with `state`; a later call's state wins.
    void DelayedToggle(int state, float delay);
    void Toggle();

protected:
    // A dark chart hides "ON".
    void OnEnable() override;
};
