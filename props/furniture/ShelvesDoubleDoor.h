#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "props/furniture/TwoStateToggle.h"

// One of a pair of shelf doors in front of one compartment: the compartment's collider, shared by the pair,
// is on while either door is open.
class ShelvesDoubleDoor : public TwoStateToggle<> {
public:
    bool m_Open = false;
    engine::Ref<engine::Collider2D> m_Coll;  // the compartment's, shared with m_OtherDoor
    engine::Ref<ShelvesDoubleDoor> m_OtherDoor;
    Clip m_SoundOpen;
    Clip m_SoundClose;
    engine::Ref<engine::AudioSource> m_Audio;  // the object's own, taken on the first frame

    static void Reflect(engine::Reflector<ShelvesDoubleDoor>& r);

    void OnSceneStart() override;
    // The base touch-down first, then the flip, the shared collider (on while this door or the other is
    // open), the swing of the object's own tween and the sound: open at once, close 0.4 s later.
    void ActionDown(engine::Vector3 mousePosition) override;

protected:
    bool& ToggleState() override { return m_Open; }
};
