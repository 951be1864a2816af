#pragma once

#include "world/core/InteractableObject.h"

// The vacuum head: let go anywhere, it slides back to its place under its parent.
class RobotVacumSnap : public InteractableObject {
public:
    static constexpr float kReturnTime = 0.4f;

    static void Reflect(engine::Reflector<RobotVacumSnap>& r);

    void ActionUp(engine::Vector3 mousePosition) override;
};
