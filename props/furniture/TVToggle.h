#pragma once

#include "engine/audio/AudioSource.h"
#include "props/furniture/TVScreen.h"
#include "props/furniture/TwoStateToggle.h"

// The television's switch: it turns the TVScreen of its object on or off on release, not on touch-down.
class TVToggle : public TwoStateToggle<> {
public:
    engine::Ref<engine::AudioSource> m_Audio;  // the object's own, taken on the first frame
    bool m_On = false;
    Clip m_SoundOn;
    Clip m_SoundOff;

    static void Reflect(engine::Reflector<TVToggle>& r) {
        r.Base<TwoStateToggle<>>();
        r.Field("m_On", &TVToggle::m_On);
        r.Field("m_SoundOn", &TVToggle::m_SoundOn);
        r.Field("m_SoundOff", &TVToggle::m_SoundOff);
        r.RequireComponent<TVScreen>();
    }

    void OnSceneStart() override {
        TwoStateToggle::OnSceneStart();
        TakeOwnAudio(m_Audio);
    }
    // The base release first; then the clip and the pictures of the other state, then the flip.
    void ActionUp(engine::Vector3 mousePosition) override {
        InteractableObject::ActionUp(mousePosition);
        TVScreen* screen = GetComponent<TVScreen>();
        toggles::PlayClip(m_Audio.Get(), m_On ? m_SoundOff : m_SoundOn);
        if (screen) {
            if (m_On) screen->TurnOff();
            else screen->TurnOn();
        }
        Flip();
    }

protected:
    bool& ToggleState() override { return m_On; }
};
