#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "world/core/GravityObject.h"
#include "world/core/InteractableObject.h"
#include "world/core/SoundManager.h"

#include <memory>

class XRayPhoto;

// The light board: photos let go over it are pinned inside the middle half of its frame, half transparent,
// each later one nearer the viewer; a tap switches its light.
class XrayBoard : public InteractableObject {
public:
    int m_SnappCount = 0;
    engine::Ref<engine::BoxCollider2D> m_Collider;
    CustomSoundType m_SnapSound = CustomSoundType::SnapSound;
    float m_Timer = 0;
    float m_minDistance = 1;
    float m_TransitionSpeed = 0.4f;
    engine::Ref<engine::AudioSource> m_Audio;
    bool m_On = false;
    engine::Ref<engine::GameObject> m_XScreen;
    std::shared_ptr<engine::AudioClip> m_SoundOn;
    std::shared_ptr<engine::AudioClip> m_SoundOff;

    static void Reflect(engine::Reflector<XrayBoard>& r);

    void OnSceneStart() override;
    // A tap: the switch sound and the screen's shade, then the light flips.
    void ActionUp(engine::Vector3 mousePosition) override;
    virtual void OnOverlapEnter(engine::Collider2D* c);
    // OnOverlapEnter again every 0.7 s of fixed steps.
    virtual void OnOverlapStay(engine::Collider2D* c);
    virtual void OnOverlapExit(engine::Collider2D* c);
    virtual void AddSnappEvent(XRayPhoto* photo);
    virtual void RemoveSnapDelegate(GravityObject* photo);
    virtual void ReleaseSnap(GravityObject* photo);
    virtual void SnapDelegate(GravityObject* photo);
    virtual void MoveToHolder(engine::GameObject* g);
    virtual void PlaySnapSound();

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override { OnOverlapEnter(c); }
    void OnTriggerStay2D(engine::Collider2D* c) override { OnOverlapStay(c); }
    void OnTriggerExit2D(engine::Collider2D* c) override { OnOverlapExit(c); }
};
