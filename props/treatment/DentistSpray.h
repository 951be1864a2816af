#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/GravityObject.h"
#include "world/tweens/TweenPosition.h"

// The water spray: sprays while held and glides home when let go; it heals nothing.
class DentistSpray : public GravityObject {
public:
    engine::Vector3 m_StartPosition{};
    engine::Ref<engine::ParticleSystem> m_Particles;  // "Particles"
    engine::Ref<TweenPosition> m_TweenReturn;

    static void Reflect(engine::Reflector<DentistSpray>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void EnableTweenReturn();
    void RotateTo(float deg);
};
