#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "world/characters/ArmsUpMount.h"

// The colour spray: held over a character's hair or beard it creeps their colour towards its own.
class HairSpray : public ArmsUpMount {
public:
    float m_Delta = 0;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Color m_Color{1, 1, 1, 1};
    int m_CharacterLayer = 0;
    // The child "Particle_spray".
    engine::Ref<engine::ParticleSystem> m_Particle;

    static void Reflect(engine::Reflector<HairSpray>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void ChangeColor();
};
