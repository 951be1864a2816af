#pragma once

#include "engine/core/Transform.h"
#include "world/core/GravityObject.h"
#include "world/core/InteractableObject.h"

namespace engine {
class Collider2D;
}

// Base of the bins: a prop it accepts, let go over its mouth, shrinks into it and is gone 0.8 s after release.
class WasteBin : public InteractableObject {
public:
    engine::Ref<engine::Transform> m_InMashinePosition;     // "MovePosition2", the bottom
    engine::Ref<engine::Transform> m_PreInMashinePosition;  // "MovePosition", the mouth

    static constexpr float kStepSeconds = 0.4f;

    static void Reflect(engine::Reflector<WasteBin>& r);

    // Does the bin swallow g?
    virtual bool Takes(GravityObject* g) const = 0;
    // To the mouth at 0.6 scale in 0.4 s, then MoveToMashine. Null or a destroyed g: nothing.
    void PreMoveToMashine(GravityObject* g);
    // The Trash sound; down to the bottom at 0.1 scale in 0.4 s, then g's object is destroyed.
    virtual void MoveToMashine(GravityObject* g);

    void OnSceneStart() override;

protected:
    // An accepted prop gets an Up partner keyed by the bin (distance 1): let go, it goes in.
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
