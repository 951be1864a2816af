#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    static void Reflect(Reflector<Behaviour>&) {}

    bool IsEnabled() const { return enabled_; }
    // Runs OnEnable/OnDisable when the object is active in the hierarchy; repeated values do nothing.
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
};

}  // namespace engine

#include "engine/core/GameObject.h"
