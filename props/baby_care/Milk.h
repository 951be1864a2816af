#pragma once

#include "engine/core/Ref.h"
#include "props/baby_care/Baby.h"
#include "world/core/InteractableObject.h"

namespace engine {
class Collider2D;
}

// The milk bottle: brought to a baby's mouth slot it tilts and the baby drinks, 0.3 s after it arrives.
class Milk : public InteractableObject {
public:
    bool m_InTrigger = false;
    engine::Ref<Baby> m_Baby;

    static void Reflect(engine::Reflector<Milk>& r);

    // Base release; a drinking bottle stops.
    void ActionUp(engine::Vector3 mousePosition) override;

    // Still at the mouth: tilts to 45 degrees in 0.3 s and the baby eats.
    void StartDrink();
    // Back upright in 0.3 s, the baby idle, the mouth forgotten.
    void StopDrink();
    // Turns to `angle` degrees about z in 0.3 s.
    void Rotate(float angle);

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
