#pragma once

#include "engine/audio/AudioSource.h"
#include "props/furniture/TwoStateToggle.h"
#include "world/tweens/UITweener.h"

// A glass door: its own tween plays forward when on and back when off, with a clip for each.
class GlassDoorSound : public TwoStateToggle<> {
public:
    bool m_Toggle = false;
    engine::Ref<engine::AudioSource> m_Audio;  // the object's own, taken on the first frame
    Clip m_SoundOn;
    Clip m_SoundOff;

    static void Reflect(engine::Reflector<GlassDoorSound>& r) {
        r.Base<TwoStateToggle<>>();
        r.Field("m_Toggle", &GlassDoorSound::m_Toggle);
        r.Field("m_SoundOn", &GlassDoorSound::m_SoundOn);
        r.Field("m_SoundOff", &GlassDoorSound::m_SoundOff);
        r.RequireComponent<UITweener>();
    }

    void OnSceneStart() override {
        TwoStateToggle::OnSceneStart();
        TakeOwnAudio(m_Audio);
    }
    // The base touch-down first, then the flip, the tween and the clip of the new state, both at once.
    void ActionDown(engine::Vector3 mousePosition) override {
        InteractableObject::ActionDown(mousePosition);
        bool on = Flip();
        toggles::PlayTween(GetComponent<UITweener>(), on);
        PlayStateClip(m_Audio.Get(), on, m_SoundOn, m_SoundOff);
    }

protected:
    bool& ToggleState() override { return m_Toggle; }
};
