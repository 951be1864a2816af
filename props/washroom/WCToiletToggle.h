#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "props/furniture/TwoStateToggle.h"

// The toilet lid: nobody sits on a closed lid, and what lies in the bowl shows only while it is open.
class WCToiletToggle : public TwoStateToggle<> {
public:
    bool m_Open = false;
    engine::Ref<engine::BoxCollider2D> m_Collider;  // the lid's touch area
    engine::Ref<engine::Collider2D> m_Snapper;      // the seat's collider
    engine::Ref<engine::GameObject> m_Garbage;      // inside the bowl
    Clip m_SoundOpen;
    Clip m_SoundClose;
    engine::Ref<engine::AudioSource> m_Audio;  // own

    static void Reflect(engine::Reflector<WCToiletToggle>& r);

    void OnSceneStart() override;
    // Animator trigger "Toggle", the clip (closing: 0.2 s late), the touch area, then seat and bowl follow.
    void ActionDown(engine::Vector3 mousePosition) override;

protected:
    // Enabled again while open: the animator is told to show the open lid.
    void OnEnable() override;
    bool& ToggleState() override { return m_Open; }
};
