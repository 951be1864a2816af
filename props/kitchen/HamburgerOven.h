#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace engine {
class Collider2D;
}

// The grill: sizzles and smokes while food lies on it, and makes that food eatable.
class HamburgerOven : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ParticleSystem> m_Particle;
    engine::Ref<engine::AudioSource> m_Audio;
    // The foods on the grill; eaten or destroyed ones read as none.
    std::vector<engine::Ref<engine::GameObject>> m_Hamburgers;
    // The particle system whose emission is the smoke.
    engine::Ref<engine::ParticleSystem> m_Emision;

    static void Reflect(engine::Reflector<HamburgerOven>& r);

    // Smoke and sound on or off, each when set.
    void Enable(bool value);
    static bool IsGrillable(const engine::GameObject* g);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
