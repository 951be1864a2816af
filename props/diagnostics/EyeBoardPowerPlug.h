#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

#include <memory>

// The eye chart's power plug: each tap flips its own power state, sounds, and the chart follows 0.1 s later.
class EyeBoardPowerPlug : public InteractableObject {
public:
    std::shared_ptr<engine::AudioClip> m_SoundOn;
    std::shared_ptr<engine::AudioClip> m_SoundOff;
    engine::Ref<engine::AudioSource> m_Audio;
    bool m_On = true;

    static void Reflect(engine::Reflector<EyeBoardPowerPlug>& r);

    void OnSceneStart() override;
    void ActionUp(engine::Vector3 mousePosition) override;
};
