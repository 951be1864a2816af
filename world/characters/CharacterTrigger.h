#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/characters/MountRefactor.h"
#include "world/core/InteractableObject.h"

#include <vector>

namespace engine {
class Collider2D;
}
class ArmsUpMount;
class Character;

// A body-part receiver (hand, body, head, mouth, feet): a trigger area on the rig that mounts the props of
// the types it accepts when they are released within 1 unit of it, and raises a hand toward an arms-up prop.
class CharacterTrigger : public InteractableObject {
public:
    engine::Ref<Character> m_Parent;
    // The prop last mounted here; may be preset in the scene. A destroyed prop reads as none.
    engine::Ref<MountRefactor> m_MountedObject;
    std::vector<MountType> m_AvailableTypes;
    float m_CurrentHandWeight = 0;
    float m_HandWeightTarget = 0;
    float m_Timer = 1;
    // 2 right hand, 3 left hand, 0 otherwise; the body-animator layer is m_HandLayer + 2.
    int m_HandLayer = 0;
    engine::Ref<ArmsUpMount> m_HandTarget;

    static void Reflect(engine::Reflector<CharacterTrigger>& r);

    // Preset prop mounted silently (a touch takes it off); the hand layer from the object's name.
    void OnSceneStart() override;
    // Every 0.6 s of fixed steps the overlap is offered again, so a prop picked up inside is a candidate.
    virtual void OnOverlapStay(engine::Collider2D* c);
    // Drops the held prop to make room for nextMount (of the same type or a hands pair; none: always);
    // the dropped prop falls in front of the character.
    virtual void RemoveCurrentMount(MountRefactor* nextMount, bool callFromSelf);
    // Fixes the prop here in its pose, gravity and ordering off; with playExpression its sound, effect and
    // face. Null does nothing.
    virtual void MountObject(MountRefactor* mount, bool playExpression);
    // A 0.2 s glide of g down to the ground in front of the owner, then g's gravity.
    virtual void TweenMountDown(engine::GameObject* g, engine::Vector3 offset);

    // Takes a prop mounted here off (a permanent one only with force); it stays under the finger. A prop
    // sitting on another receiver is left alone.
    void ReleaseObject(MountRefactor* mount, bool force);
    // One is BothHands and the other RightHand or LeftHand.
    static bool IsHandsType(MountType a, MountType b);
    // The owner's body animator; null without owner or animator.
    engine::Animator* OwnerAnimator();

protected:
    void OnEnable() override;
    // The hand reach.
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerStay2D(engine::Collider2D* c) override { OnOverlapStay(c); }
    void OnTriggerExit2D(engine::Collider2D* c) override;

    void OverlapEnter(engine::Collider2D* c);
    // Called when a candidate was released within 1 unit and this receiver was its nearest Up partner.
    void MountHandler(MountRefactor* prop);
    void FlipHand(bool flipped);
};
