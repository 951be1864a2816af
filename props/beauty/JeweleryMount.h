#pragma once

#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "world/characters/MountRefactor.h"

// Jewellery worn by a character: it sparkles for 0.3 s when put on.
class JeweleryMount : public MountRefactor {
public:
    engine::Ref<engine::ParticleSystem> m_Particle;  // "Particle"

    static void Reflect(engine::Reflector<JeweleryMount>& r) {
        r.Base<MountRefactor>();
        r.Field("m_Particle", &JeweleryMount::m_Particle);
        r.RequireChild("Particle");
    }

    void OnSceneStart() override;
    void ApplyMountVisual(CharacterTrigger* ct) override;

private:
    engine::Sequence PlayParticles();
};
