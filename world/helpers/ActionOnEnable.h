#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "world/core/InteractableObject.h"

// Runs an action each time it is enabled; the owner of the object sets the action in code.
class ActionOnEnable : public engine::MonoBehaviour {
public:
    ActionDelegate m_Action;

    static void Reflect(engine::Reflector<ActionOnEnable>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Method("ManualCall", &ActionOnEnable::ManualCall);
    }

    // m_Action when set.
    void ManualCall() {
        if (ActionDelegate run = m_Action) run();
    }

protected:
    void OnEnable() override { ManualCall(); }
};
