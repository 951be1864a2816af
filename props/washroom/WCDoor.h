#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "props/furniture/TwoStateToggle.h"
#include "world/tweens/TweenRotation.h"

#include <vector>

class SnapperToiletSeat;

// The cubicle door: a shut cubicle takes no props and no waste, and hides and locks whoever sits inside.
class WCDoor : public TwoStateToggle<> {
public:
    bool m_Open = false;
    engine::Ref<engine::BoxCollider2D> m_Collider;  // the door's touch area
    engine::Ref<TweenRotation> m_RotateTween;       // the swing: forward opens
    engine::Ref<engine::Collider2D> m_WCFloor;      // the cubicle's floor
    engine::Ref<SnapperToiletSeat> m_WCSeat;
    engine::Ref<engine::BoxCollider2D> m_WCTrash;   // the cubicle bin's collider
    Clip m_SoundOpen;
    Clip m_SoundClose;
    engine::Ref<engine::AudioSource> m_Audio;  // the object's own, taken on the first frame
    // The sitter's colliders this door switched off; entries the door gave back are null.
    std::vector<engine::Ref<engine::Collider2D>> m_CollRef;

    static void Reflect(engine::Reflector<WCDoor>& r);

    void OnSceneStart() override;
    // Flips the door. Opening: the open sound now, the sitter's colliders back on. Closing: the close sound
    // 0.4 s later, every enabled collider of the sitter off. Floor and bin take things only while open.
    void ActionDown(engine::Vector3 mousePosition) override;

protected:
    bool& ToggleState() override { return m_Open; }
};
