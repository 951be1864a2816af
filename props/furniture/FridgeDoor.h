#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "props/furniture/TwoStateToggle.h"
#include "world/tweens/TweenRotation.h"

// The fridge door: swings open on a tap, and the fridge's shelves take props only while it is open.
class FridgeDoor : public TwoStateToggle<> {
public:
    bool m_Open = false;
    engine::Ref<engine::BoxCollider2D> m_Collider;  // the door's touch area
    engine::Ref<TweenRotation> m_RotateTween;       // the swing: forward opens
    engine::Ref<engine::GameObject> m_ShelfColliders;  // parent of the shelves' colliders
    Clip m_SoundOpen;
    Clip m_SoundClose;
    engine::Ref<engine::AudioSource> m_Audio;  // the object's own, taken on the first frame

    static void Reflect(engine::Reflector<FridgeDoor>& r) {
        r.Base<TwoStateToggle<>>();
        r.Field("m_Open", &FridgeDoor::m_Open);
        r.Field("m_Collider", &FridgeDoor::m_Collider);
        r.Field("m_RotateTween", &FridgeDoor::m_RotateTween);
        r.Field("m_ShelfColliders", &FridgeDoor::m_ShelfColliders);
        r.Field("m_SoundOpen", &FridgeDoor::m_SoundOpen);
        r.Field("m_SoundClose", &FridgeDoor::m_SoundClose);
        r.RequireField("m_Collider", &FridgeDoor::m_Collider);
        r.RequireField("m_RotateTween", &FridgeDoor::m_RotateTween);
        r.RequireField("m_ShelfColliders", &FridgeDoor::m_ShelfColliders);
    }

    void OnSceneStart() override;
    // Flips the door: the touch area becomes the narrow open strip or the whole front, the shelves' colliders
    // are on exactly while open (from this tap on), the open sound plays at once and the close sound 0.4 s later.
    void ActionDown(engine::Vector3 mousePosition) override;

protected:
    bool& ToggleState() override { return m_Open; }
};
