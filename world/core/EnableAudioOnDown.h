#pragma once

#include "engine/audio/AudioSource.h"
#include "world/core/InteractableObject.h"

// Switches a source on while the object is pressed (a looping source set to play when switched on sounds
// then).
class EnableAudioOnDown : public InteractableObject {
public:
    engine::Ref<engine::AudioSource> m_Audio;
    float m_SoundVolume = 0;  // not used

    static void Reflect(engine::Reflector<EnableAudioOnDown>& r) {
        r.Base<InteractableObject>();
        r.Field("m_Audio", &EnableAudioOnDown::m_Audio);
        r.Field("m_SoundVolume", &EnableAudioOnDown::m_SoundVolume);
    }

    void OnSceneStart() override {
        InteractableObject::OnSceneStart();
        if (!m_Audio) m_Audio = GetComponent<engine::AudioSource>();
    }
    void ActionDown(engine::Vector3 mousePosition) override {
        InteractableObject::ActionDown(mousePosition);
        if (engine::AudioSource* a = m_Audio.Get()) a->SetEnabled(true);
    }
    void ActionUp(engine::Vector3 mousePosition) override {
        InteractableObject::ActionUp(mousePosition);
        if (engine::AudioSource* a = m_Audio.Get()) a->SetEnabled(false);
    }
};
