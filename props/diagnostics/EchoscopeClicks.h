#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"
#include "world/tweens/TweenSpriteColor.h"

#include <memory>
#include <vector>

// The echoscope's buttons: each press lights one of four lamps with its own sound.
class EchoscopeClicks : public InteractableObject {
public:
    static constexpr int kLamps = 4;

    std::vector<engine::Ref<TweenSpriteColor>> m_Lights;
    std::vector<std::shared_ptr<engine::AudioClip>> m_Sounds;
    engine::Ref<engine::AudioSource> m_Audio;

    static void Reflect(engine::Reflector<EchoscopeClicks>& r);

    void OnSceneStart() override;
    // Lamp i (0..3, at random) flashes and its sound plays.
    void ActionDown(engine::Vector3 mousePosition) override;
};
