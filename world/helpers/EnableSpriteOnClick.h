#pragma once

#include "world/core/InteractableObject.h"

// A press shows the object's own sprite renderer for good.
class EnableSpriteOnClick : public InteractableObject {
public:
    static void Reflect(engine::Reflector<EnableSpriteOnClick>& r) { r.Base<InteractableObject>(); }
    void ActionDown(engine::Vector3 mousePosition) override;
};
