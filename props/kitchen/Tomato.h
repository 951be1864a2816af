#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/GravityObject.h"

// The ketchup bottle: held, it tilts and squirts.
class Tomato : public GravityObject {
public:
    float m_Angle = 35;
    // The child "Particle": the squirt.
    engine::Ref<engine::ParticleSystem> m_Particles;

    static void Reflect(engine::Reflector<Tomato>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
};
