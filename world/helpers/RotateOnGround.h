#pragma once

#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"

// Turns an object into a fixed pose when it lands (world angles) and back to its first pose (local angles)
// when it is picked up. It sits on a falling object.
class RotateOnGround : public InteractableObject {
public:
    engine::Vector3 m_InitRotation{};
    bool m_RotateBack = false;
    bool m_SmoothRotation = false;
    engine::Vector3 m_Rotation{};

    static void Reflect(engine::Reflector<RotateOnGround>& r);

    // The landing pose: a 0.1 s rotation tween when smooth, else the world angles at once.
    virtual void Rotate();
    // Only with m_RotateBack: the first pose, smooth or at once (local angles).
    virtual void RotateBack();

    // Takes the first pose (with m_RotateBack) and becomes the GravityObject's landing handler.
    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
};
