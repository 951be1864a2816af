#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/GravityObject.h"

// The rolling pin: its flour dust stops when it is let go (the scene's animations start it).
class RollingPin : public GravityObject {
public:
    // The child "Particle": the flour dust.
    engine::Ref<engine::ParticleSystem> m_Particle;

    static void Reflect(engine::Reflector<RollingPin>& r);

    void OnSceneStart() override;
    void ActionUp(engine::Vector3 mousePosition) override;
};
