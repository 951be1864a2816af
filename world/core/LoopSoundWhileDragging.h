#pragma once

#include "engine/audio/AudioSource.h"
#include "world/core/InteractableObject.h"

// A source switched on while dragged, its volume following the drag speed: each held frame the volume moves
// half way toward min(speed / 10, 1).
class LoopSoundWhileDragging : public InteractableObject {
public:
    engine::Ref<engine::AudioSource> m_Audio;
    engine::Vector3 m_LastPosition{};
    float m_SoundVolume = 0;

    static void Reflect(engine::Reflector<LoopSoundWhileDragging>& r) {
        r.Base<InteractableObject>();
        r.Field("m_Audio", &LoopSoundWhileDragging::m_Audio);
        r.Field("m_SoundVolume", &LoopSoundWhileDragging::m_SoundVolume);
    }

    void OnSceneStart() override {
        InteractableObject::OnSceneStart();
        if (!m_Audio) m_Audio = GetComponent<engine::AudioSource>();
    }
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
};
