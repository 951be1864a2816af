#pragma once

#include "engine/core/Vector3.h"
#include "world/characters/SickMode.h"
#include "world/core/InteractableObject.h"

// A pill in a blister pack. Popped out, its scale tween ends in Explode and it falls as a free prop; a mouth
// takes it as medicine for m_HealType.
class MedsPill : public InteractableObject {
public:
    engine::Vector3 m_Scale{1, 1, 1};  // its scale once free
    ConditionType m_HealType = ConditionType::Flu;

    static void Reflect(engine::Reflector<MedsPill>& r);

    // By-name completion message of the pill's scale tween: floor, gravity and collider on, under the current
    // floor at m_Scale, falling from the pointer's release and turning upright in 0.1 s.
    void Explode();
};
