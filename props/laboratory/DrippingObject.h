#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/InteractableObject.h"

// The dropper: held, it tilts and drips; let go, it turns upright and stops.
class DrippingObject : public InteractableObject {
public:
    static constexpr float kTurnTime = 0.2f;

    float m_Angle = 35;
    // The child "Particle".
    engine::Ref<engine::ParticleSystem> m_Particles;

    static void Reflect(engine::Reflector<DrippingObject>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;

private:
    engine::ParticleSystem* Particles();
};
