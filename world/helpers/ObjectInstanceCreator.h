#pragma once

#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"
#include "world/helpers/ObjectInstanceLimiter.h"

// A dispenser item: the first touch takes it out as a free object (under its floor's root, ordered, with
// gravity) and leaves an identical copy, with the same name, waiting in the dispenser.
class ObjectInstanceCreator : public InteractableObject {
public:
    bool m_ResetRotation = false;
    // True once this item has been taken out.
    bool m_Dublicated = false;
    // The dispenser's limiter; looked up on the item's parent at the first take when unset.
    engine::Ref<ObjectInstanceLimiter> m_Parent;

    static void Reflect(engine::Reflector<ObjectInstanceCreator>& r);

    // Takes the item out on the first touch, then the usual touch-down.
    void ActionDown(engine::Vector3 mousePosition) override;
    // Copies the item in place, moves the item to its floor's root and counts it. A dispenser without a
    // limiter is a SceneError.
    virtual void CreateInstance();
};
