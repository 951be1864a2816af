#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/InteractableObject.h"

// Aquarium fish: a touch makes a fish hide ("Hide") with bubbles and a sound.
class FishMad : public InteractableObject {
public:
    engine::ParticleSystem::EmissionModule m_Emitter;
    engine::Ref<engine::AudioSource> m_Audio;
    engine::Ref<engine::Animator> m_Animator;
    float m_ParticleTime = 1;

    static void Reflect(engine::Reflector<FishMad>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    engine::Sequence Emit();
};

class FishOctopus : public InteractableObject {
public:
    engine::Ref<engine::ParticleSystem> m_Emitter;
    engine::Ref<engine::ParticleSystem> m_Emitter2;
    engine::Ref<engine::ParticleSystem> m_Emitter3;
    engine::Ref<engine::Animator> m_Animator;

    static void Reflect(engine::Reflector<FishOctopus>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
};

// Hides only from its idle swim: a touch while hiding does nothing.
class FishSmall : public InteractableObject {
public:
    engine::Ref<engine::Animator> m_Animator;

    static void Reflect(engine::Reflector<FishSmall>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
};
