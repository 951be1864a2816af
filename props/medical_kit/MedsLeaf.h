#pragma once

#include "world/core/InteractableObject.h"
#include "world/core/MovingObject.h"

// A blister pack whose children are its pills: each tap pops the first one out, until none is left.
class MedsLeaf : public InteractableObject {
public:
    float m_PopOffsetY = 0.3f;
    engine::Ref<MovingObject> m_MovingObject;

    static void Reflect(engine::Reflector<MedsLeaf>& r);

    void OnSceneStart() override;
    // The drag rule of the object's MovingObject; none: the base rule.
    bool CanClick() override;
    // Pops the first child out; a pack held in a character's hand or empty pops nothing.
    void ActionClick(engine::Vector3 mousePosition) override;
};
