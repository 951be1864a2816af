#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "world/characters/Character.h"
#include "world/core/InteractableObject.h"
#include "world/tweens/TweenRotation.h"

#include <memory>

// The laptop: a tap opens or closes the lid. While it is open and someone sits on its chair, the sitter
// types, the screen sparkles and the typing sound runs.
class Laptop : public InteractableObject {
public:
    engine::Ref<Character> m_SittingCharacter;
    bool m_Open = false;
    engine::Ref<TweenRotation> m_RotateTween;
    std::shared_ptr<engine::AudioClip> m_SoundOpen;
    std::shared_ptr<engine::AudioClip> m_SoundClose;
    engine::Ref<engine::ParticleSystem> m_Particle;
    engine::Ref<engine::AudioSource> m_Audio;

    static void Reflect(engine::Reflector<Laptop>& r);

    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;
    // Typing on or off; on only with a sitter and the lid open.
    void EnableParticles(bool value);
};
