#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "world/characters/ArmsUpMount.h"
#include "world/characters/Character.h"

// The perfume: held by the finger it sprays along +x, and the character it reaches shows an expression, once
// per approach or, with m_Loop, every 1.5 s.
class Parfume : public ArmsUpMount {
public:
    static constexpr float kLoopDelay = 1.5f;

    bool m_Loop = false;
    engine::Ref<Character> m_LastTarget;
    ExpressionType m_SprayEmotion = ExpressionType::Neutral;
    int m_CharacterLayer = 0;
    engine::Ref<engine::AudioSource> m_Audio;
    // The child "Particle_flow".
    engine::Ref<engine::ParticleSystem> m_Particle;

    static void Reflect(engine::Reflector<Parfume>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    virtual void Spray();

protected:
    engine::Sequence LoopEmotion(float delay);
    void Flow(bool on);
};
