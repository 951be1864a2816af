#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "world/core/InteractableObject.h"

// A click restarts its target (off and on again) and, after m_DeactivateTime (when above 0), hides it.
class EnableObjectOnClick : public InteractableObject {
public:
    engine::Ref<engine::GameObject> m_Target;
    float m_DeactivateTime = 0;

    static void Reflect(engine::Reflector<EnableObjectOnClick>& r);

    engine::Sequence DeactivateObject();
    void ActionClick(engine::Vector3 mousePosition) override;
};
