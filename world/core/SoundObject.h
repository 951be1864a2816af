/*
 * Fetches the object's audio source at scene start and restarts it on a click, after the base
 * class has handled that click.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "world/core/InteractableObject.h"

// Plays its own source's clip on click.
class SoundObject : public InteractableObject {
public:
    // Filled in OnSceneStart, hence not in Reflect; without an audio source a click only runs the
    // base handling.
    engine::Ref<engine::AudioSource> m_Source;

    static void Reflect(engine::Reflector<SoundObject>& r) { r.Base<InteractableObject>(); }

    void OnSceneStart() override {
        InteractableObject::OnSceneStart();
        m_Source = GetComponent<engine::AudioSource>();
    }
    void ActionClick(engine::Vector3 mousePosition) override {
        InteractableObject::ActionClick(mousePosition);
        if (engine::AudioSource* s = m_Source.Get()) s->Play();
    }
};
