#pragma once

#include "engine/audio/AudioSource.h"
#include "world/core/InteractableObject.h"

#include <memory>
#include <vector>

// On touch down (despite the name) a random clip of m_Sounds plays on the object's source.
class SoundOnClick : public InteractableObject {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> m_Sounds;
    engine::Ref<engine::AudioSource> m_Audio;

    static void Reflect(engine::Reflector<SoundOnClick>& r) {
        r.Base<InteractableObject>();
        r.Field("m_Sounds", &SoundOnClick::m_Sounds);
    }

    void OnSceneStart() override {
        InteractableObject::OnSceneStart();
        m_Audio = GetComponent<engine::AudioSource>();
    }
    void ActionDown(engine::Vector3 mousePosition) override;
};
