#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/GravityObject.h"

// The teapot: held, it tilts and pours its tea endlessly into the sprite-water vessel under its spout.
class TeaPot : public GravityObject {
public:
    engine::Color m_Color{0.6f, 0.35f, 0.1f, 1};
    int m_MaskWater = 0;
    // The stream, the child "Particle".
    engine::Ref<engine::ParticleSystem> m_Particles;

    static void Reflect(engine::Reflector<TeaPot>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
};
