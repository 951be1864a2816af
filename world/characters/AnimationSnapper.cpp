/*
 * Places a character in a slot, poses it there and releases it at the next touch. Dropping it on
 * the slot runs the Up callback, which calls SnapDelegate and then OnSnapped; SnapDelegate
 * registers a Down callback that leads to TakeOut, which undoes both. The slot's m_HoldingObject
 * and m_SnapObject and the guest's m_Parent record who lies where and must change together.
 * CustomParentAnimationSnapper replaces only the move, with its own tween and parent.
 */
#include "world/characters/AnimationSnapper.h"

#include "engine/core/Transform.h"
#include "world/characters/CustomParentAnimationSnapper.h"
#include "world/core/GravityObject.h"
#include "world/tweens/TweenPosition.h"

using namespace engine;

void AnimationSnapper::Reflect(Reflector<AnimationSnapper>& r) {
    r.Base<SnapperHolder>();
    r.Field("m_Emotion", &AnimationSnapper::m_Emotion);
    r.Field("m_LockAnimation", &AnimationSnapper::m_LockAnimation);
    r.Field("m_StateName", &AnimationSnapper::m_StateName);
}

// The holding flag is tested first because TakeOut clears that flag and does not itself clear
// m_SnapObject, which could still point at the last guest.
Character* AnimationSnapper::Patient() {
    if (!IsHolding()) return nullptr;
    Snapper* s = m_SnapObject.Get();
    return s ? s->GetComponent<Character>() : nullptr;
}

void AnimationSnapper::AddSnappEvent(Snapper* go) {
    Ref<AnimationSnapper> self(this);
    Ref<Snapper> snapper(go);
    // The callback holds Refs and looks both objects up again, as either may be gone by the time
    // of the drop. The lock and holding tests also run then, so they see the state at release and
    // not at registration.
    go->AddEvent(ActionType::Up, GetGameObject(), [self, snapper] {
        AnimationSnapper* slot = self.Get();
        Snapper* s = snapper.Get();
        if (!slot || !s) return;
        Character* c = s->GetComponent<Character>();
        if ((c && c->m_LockedAnimation) || slot->IsHolding()) return;
        slot->SnapDelegate(s, false);
        slot->OnSnapped(s);
    }, m_minDistance);
}

// Callers must follow this with OnSnapped, which sets up the tether. A snapper without a Character
// is accepted: it is moved and held, with no pose, face or lock.
void AnimationSnapper::SnapDelegate(Snapper* go, bool) {
    if (!go) return;
    GameObject* g = go->GetGameObject();
    Character* c = g->GetComponent<Character>();
    if (m_LockAnimation && c) c->m_LockedAnimation = true;
    PlayEmotion(c);
    if (GravityObject* gravity = g->GetComponent<GravityObject>()) gravity->EnableGravity(false);
    go->EnableOrder(false);
    m_HoldingObject = true;
    MoveToHolder(g, go->m_Offset + m_MyOffset, false);
    Ref<AnimationSnapper> self(this);
    Ref<Snapper> snapper(go);
    go->AddEvent(ActionType::Down, GetGameObject(), [self, snapper] {
        AnimationSnapper* slot = self.Get();
        Snapper* s = snapper.Get();
        if (slot && s) slot->TakeOut(s);
    }, 1.0f);
    m_SnapObject = go;
    go->m_Parent = this;
}

void AnimationSnapper::TakeOut(Snapper* go) {
    GameObject* g = go->GetGameObject();
    Character* c = g->GetComponent<Character>();
    if (m_LockAnimation && c) c->m_LockedAnimation = false;
    if (c) c->SetAnimatorState(GetStateName(false), false);
    if (GravityObject* gravity = g->GetComponent<GravityObject>()) gravity->EnableGravity(true);
    go->EnableOrder(true);
    // Only the current occupant frees the slot; a snapper that is no longer m_SnapObject still
    // gets its gravity and order back but leaves the holding state alone.
    if (m_SnapObject.Get() == go) {
        m_HoldingObject = false;
        OnReleased(go);
    }
    g->GetTransform()->SetParent(FloorRoot(m_Floor()));
    go->RemoveEvent(ActionType::Down, GetGameObject());
    // The patient is out: repositioning and later tethers must not take it for lying here.
    if (go->m_Parent.Get() == this) go->m_Parent = nullptr;
}

void AnimationSnapper::MoveToHolder(GameObject* g, Vector3 offset, bool) {
    SnapperHolder::MoveToHolder(g, offset, false);
    if (Character* c = g ? g->GetComponent<Character>() : nullptr) c->SetAnimatorState(GetStateName(true), true);
}

void AnimationSnapper::OnSnapped(Snapper* g) {
    SnapperHolder::OnSnapped(g);
    if (!g) return;
    GravityObject* patient = g->GetComponent<GravityObject>();
    EnableLimitRadius(patient, true);
    if (patient && !patient->m_CanChangeFloor)
        if (GravityObject* body = m_GravityObject()) body->m_CanChangeFloor = false;
}

void AnimationSnapper::OnReleased(Snapper* g) {
    SnapperHolder::OnReleased(g);
    if (!g) return;
    EnableLimitRadius(g->GetComponent<GravityObject>(), false);
    if (GravityObject* body = m_GravityObject()) body->m_CanChangeFloor = true;
}

// Does nothing unless the guest itself is radius-limited, so other guests leave the body's tether
// as it was. Radius and centre are copied from the guest, which makes both move within the same
// circle.
void AnimationSnapper::EnableLimitRadius(GravityObject* go, bool value) {
    GravityObject* body = m_GravityObject();
    if (!go || !go->m_LimitRadius || !body) return;
    body->LimitRadius(value);
    body->m_LimitRadius = value;
    body->m_Radius = go->m_Radius;
    body->m_CenterObj = go->m_CenterObj;
}

void AnimationSnapper::PlayEmotion(Character* c) {
    // Neutral means the slot has no face to show. The all-zero colour tells
    // Character::EatingParticles to keep the particles' present colour.
    if (c && m_Emotion != ExpressionType::Neutral) c->PlayFacialExpression(m_Emotion, Color{0, 0, 0, 0}, false);
}

std::string AnimationSnapper::GetStateName(bool) { return m_StateName; }

// Skips the tests of the drop callback, so the caller must make sure that the slot is empty and
// the character not locked.
void AnimationSnapper::SimulateSnap(GameObject* g) {
    if (!g) return;
    g->GetTransform()->SetParent(GetTransform());
    g->GetTransform()->SetLocalPosition(m_MyOffset);
    Snapper* s = g->GetComponent<Snapper>();
    if (!s) return;
    SnapDelegate(s, false);
    OnSnapped(s);
}

void CustomParentAnimationSnapper::MoveToHolder(GameObject* g, Vector3 offset, bool) {
    if (!g) return;
    Vector3 target = HolderTarget(g, offset);
    Ref<CustomParentAnimationSnapper> self(this);
    // The sound waits for the end of the 0.4 second glide, and the Ref covers a slot destroyed
    // before that. The target is worked out before the parent changes below.
    TweenPosition::Begin(g, 0.4f, target, g->GetTransform()->GetPosition(), [self] {
        if (CustomParentAnimationSnapper* slot = self.Get()) slot->PlaySnapSound();
    }, UITweener::Method::EaseInOut);
    if (Character* c = g->GetComponent<Character>()) c->SetAnimatorState(GetStateName(true), true);
    g->GetTransform()->SetParent(m_SnapParent.Get());
}
