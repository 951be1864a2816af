#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

// Plays its particle system 0.6 s (game time) after each enable.
class ParticlePlayScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ParticleSystem> particle;  // found when created

    static constexpr float kDelay = 0.6f;

    static void Reflect(engine::Reflector<ParticlePlayScript>& r) { r.Base<engine::MonoBehaviour>(); }

protected:
    void Awake() override;
    void OnEnable() override;
};
