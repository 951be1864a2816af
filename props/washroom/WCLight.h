#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "props/furniture/TwoStateToggle.h"

// The washroom's light switch: off darkens the room.
class WCLight : public TwoStateToggle<> {
public:
    bool m_On = false;
    engine::Ref<engine::GameObject> m_spriteOn;
    engine::Ref<engine::GameObject> m_spriteOff;
    engine::Ref<engine::GameObject> m_Darkness;  // the dark overlay
    Clip m_SoundOn;
    Clip m_SoundOff;
    engine::Ref<engine::AudioSource> m_Audio;  // own

    static void Reflect(engine::Reflector<WCLight>& r);

    void OnSceneStart() override;
    // The base click, then the flip with its pictures, overlay and clip.
    void ActionClick(engine::Vector3 mousePosition) override;

protected:
    bool& ToggleState() override { return m_On; }
};
