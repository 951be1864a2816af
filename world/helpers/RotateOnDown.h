#pragma once

#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"

// Tilts a prop into a pose while it is pressed (a jug, a bottle) and, with m_RotateBack, back to its rest pose
// on release, unless a mount or a partner that takes the prop over decides its pose.
class RotateOnDown : public InteractableObject {
public:
    engine::Vector3 m_InitRotation{};
    bool m_SmoothRotation = false;
    bool m_RotateBack = false;
    engine::Vector3 m_Rotation{};

    static void Reflect(engine::Reflector<RotateOnDown>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;

private:
    void TurnTo(engine::Vector3 euler);
};
