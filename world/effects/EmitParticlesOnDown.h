#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/InteractableObject.h"

// Emits its particles while the object is pressed.
class EmitParticlesOnDown : public InteractableObject {
public:
    // Taken from its own object when unset.
    engine::Ref<engine::ParticleSystem> m_Particles;
    engine::ParticleSystem::EmissionModule m_Emmision;

    static void Reflect(engine::Reflector<EmitParticlesOnDown>& r) {
        r.Base<InteractableObject>();
        r.Field("m_Particles", &EmitParticlesOnDown::m_Particles);
    }

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
};
