#pragma once

#include "engine/core/GameObject.h"
#include "world/core/MovingObject.h"

// The swivelling lamp: dragged, it keeps facing its target.
class DentistLamp : public MovingObject {
public:
    engine::Ref<engine::GameObject> m_LookAtTarget;

    static void Reflect(engine::Reflector<DentistLamp>& r) {
        r.Base<MovingObject>();
        r.Field("m_LookAtTarget", &DentistLamp::m_LookAtTarget);
    }

    void ActionStay(engine::Vector3 mousePosition) override;
};
