#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "props/furniture/TwoStateToggle.h"
#include "world/characters/SnapperHolder.h"

class MedKitMount;

// A case that a tap opens and closes. While open, any number of kit tools released over it snap in under
// "SnapParent", each turned to its own pose; carried by the handle or in a hand it shows its carried look.
class MedKit : public TwoStateToggle<SnapperHolder> {
public:
    bool m_LiftedUp = false;
    engine::Ref<MedKitMount> m_Mount;
    bool m_Open = false;
    engine::Ref<engine::Animator> m_Animator;           // the lid, "TopScale/Top"
    engine::Ref<engine::GameObject> m_ClosedCollider;   // "TopCollider", active only while closed
    engine::Ref<engine::Transform> m_SnapParent;        // "SnapParent"
    Clip m_SoundOn;
    Clip m_SoundOff;
    engine::Ref<engine::AudioSource> m_Audio;

    static void Reflect(engine::Reflector<MedKit>& r);

    // The carried look on, the standing look off; no mount: only the flag.
    void LiftUp();
    // The standing look back.
    void LayDown();

    void OnSceneStart() override;
    // Closed: the child picks the case up by its handle.
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    // Flips the lid unless a touch-up partner is pending (about to be snapped or taken in a hand).
    void ActionClick(engine::Vector3 mousePosition) override;
    // Only while open: a pressed kit tool that is not in the kit yet is offered the snap.
    void OnOverlapEnter(engine::Collider2D* c) override;
    // A 0.4 s glide onto the kit and a turn to the tool's own pose, under "SnapParent"; `fast` is not used.
    void MoveToHolder(engine::GameObject* g, engine::Vector3 offset, bool fast) override;

protected:
    bool& ToggleState() override { return m_Open; }
    // The lid's animator bool, the closed collider and the sound of the state.
    void ShowLid();
};
