#pragma once

// STUB: a collider that forwards touches to its parent; comes with the touch helpers.

#include "world/core/InteractableObject.h"

class ChildCollider : public InteractableObject {
public:
    static void Reflect(engine::Reflector<ChildCollider>& r) { r.Base<InteractableObject>(); }
};
