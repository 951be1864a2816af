#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/InteractableObject.h"

// The hand dryer: each tap starts or stops the wind and its sound.
class HandDryer : public InteractableObject {
public:
    engine::Ref<engine::AudioSource> m_Audio;  // own
    engine::Ref<engine::ParticleSystem> m_Wind;

    static void Reflect(engine::Reflector<HandDryer>& r);

    void OnSceneStart() override;
    // No base click handling.
    void ActionClick(engine::Vector3 mousePosition) override;
};
