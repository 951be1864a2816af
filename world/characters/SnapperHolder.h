#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/characters/Snapper.h"
#include "world/core/InteractableObject.h"
#include "world/core/SoundManager.h"
#include "world/effects/Particles.h"

#include <string>
#include <vector>

namespace engine {
class Collider2D;
}

// A fixed place for a prop (tray slot, hook, stand, seat) with a trigger area: a pressed snapper of an
// accepted tag or name released over it within m_minDistance glides in (0.4 s by default), and the next
// touch on it takes it out again.
class SnapperHolder : public InteractableObject {
public:
    // While false, the next snap sound is skipped once.
    bool m_SkippedStartSnap = true;
    CustomSoundType m_SnapSound = CustomSoundType::SnapSound;
    bool m_HasEffect = false;
    ParticleType m_Effect = ParticleType::ClothesWear;
    engine::Vector3 m_MyOffset{};
    bool m_HoldingObject = false;
    std::vector<std::string> m_SnapTags;
    // Exact object name accepted when m_SnapTags is empty.
    std::string m_SnapName;
    // The snapper held; may be preset in the scene. A destroyed one reads as an empty holder.
    engine::Ref<Snapper> m_SnapObject;
    float m_Timer = 0;
    bool m_EnableGravity = true;
    float m_minDistance = 1;
    // Seconds of the glide into the holder; 0 or less places at once.
    float m_TransitionSpeed = 0.4f;

    static void Reflect(engine::Reflector<SnapperHolder>& r);

    // Preset snapper placed at once, without its sound.
    void OnSceneStart() override;

    // Offers an accepted, pressed snapper the snap.
    virtual void OnOverlapEnter(engine::Collider2D* c);
    // OnOverlapEnter again every 0.5 s of fixed steps (one countdown for all overlaps).
    virtual void OnOverlapStay(engine::Collider2D* c);
    // Withdraws the offer.
    virtual void OnOverlapExit(engine::Collider2D* c);
    virtual void AddSnappEvent(Snapper* go);
    // go's Up and Down events for this holder.
    virtual void RemoveSnapDelegate(Snapper* go);
    // go back under the current floor (ordering and m_EnableGravity back) unless it is a shelf character;
    // the holder is empty afterwards.
    virtual void ReleaseSnap(Snapper* go);
    // Takes go in: no gravity or ordering, placed (init: at once), other offers ended, a touch takes it out.
    virtual void SnapDelegate(Snapper* go, bool init);
    // The target is the holder + offset - g's bottom centre, 0.1 nearer in z; a glide of m_TransitionSpeed
    // (sound and effect at its end) unless fast or the speed is 0 or less. g ends under the holder.
    virtual void MoveToHolder(engine::GameObject* g, engine::Vector3 offset, bool fast);
    virtual void PlaySnapSound();
    virtual void PlayEffect();
    virtual void OnSnapped(Snapper* g);
    virtual void OnReleased(Snapper* g);

    // t is a direct child of the holder.
    bool HasChild(engine::Transform* t);
    void RemoveSnapDelegateP(Snapper* go);
    void SimulateSnap(Snapper* g);
    // Holding, with a snapper that still exists; a destroyed one empties the holder.
    bool IsHolding();
    // The tags or the exact name accept the collider's object.
    bool Accepts(engine::Collider2D* c) const;

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override { OnOverlapEnter(c); }
    void OnTriggerStay2D(engine::Collider2D* c) override { OnOverlapStay(c); }
    void OnTriggerExit2D(engine::Collider2D* c) override { OnOverlapExit(c); }

    // The world target of MoveToHolder.
    engine::Vector3 HolderTarget(engine::GameObject* g, engine::Vector3 offset);
    // The root of the current floor, or of `floor` when it is 0 or more; null when there is none.
    static engine::Transform* FloorRoot(int floor = -1);
};
