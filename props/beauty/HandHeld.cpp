// The one-hand props: desk phone receiver, smartphone, magazine and shaker.

#include "engine/core/Transform.h"
#include "props/beauty/Magazine.h"
#include "props/beauty/PhoneTop.h"
#include "props/beauty/ShakerMount.h"
#include "props/beauty/Smartphone.h"
#include "world/characters/CharacterTrigger.h"
#include "world/characters/Snapper.h"
#include "world/characters/SnapperHolder.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"

using namespace engine;

namespace {
// Null comes back both for a missing trigger and for one without a character. Say, SeatOf and
// Tether accept null, so the callers below chain them without checks.
Character* Holder(CharacterTrigger* ct) { return ct ? ct->m_Parent.Get() : nullptr; }
void Say(Character* c, ExpressionType e) {
    if (c) c->PlayFacialExpression(e, Color{0, 0, 0, 0}, false);
}
// The chair or bed the character sits in, when it is draggable.
GravityObject* SeatOf(Character* c) {
    // The way runs from the character's Snapper to the holder it is snapped to, then to a
    // GravityObject on that holder's object; a gap at any step gives null.
    Snapper* s = c ? c->GetComponent<Snapper>() : nullptr;
    SnapperHolder* h = s ? s->m_Parent.Get() : nullptr;
    return h ? h->GetComponent<GravityObject>() : nullptr;
}
}  // namespace

// ---- desk phone receiver ----

void PhoneTop::Reflect(Reflector<PhoneTop>& r) {
    r.Base<AnimatingMirrorMount>();
    r.Field("m_DownSprite", &PhoneTop::m_DownSprite);
    r.Field("m_UpSprite", &PhoneTop::m_UpSprite);
    r.RequireField("m_DownSprite", &PhoneTop::m_DownSprite);
    r.RequireField("m_UpSprite", &PhoneTop::m_UpSprite);
    r.Method("EnableTweenReturn", &PhoneTop::EnableTweenReturn);
    r.Method("PlayReturnSound", &PhoneTop::PlayReturnSound);
}

void PhoneTop::OnSceneStart() {
    // Recorded before the base setup runs, since every later glide ends at this point.
    m_StartPosition = GetTransform()->GetPosition();
    m_TweenReturn = GetComponent<TweenPosition>();
    m_SpriteRenderer = GetComponent<SpriteRenderer>();
    AnimatingMirrorMount::OnSceneStart();
}

void PhoneTop::OnEnable() {
    // A receiver that is already in a hand when its object is enabled brings the talking face
    // back; a loose one changes nothing.
    if (m_IsMounted) Say(Holder(m_Trigger.Get()), ExpressionType::Talk);
}

void PhoneTop::ActionDown(Vector3 mousePosition) {
    AnimatingMirrorMount::ActionDown(mousePosition);
    if (SpriteRenderer* s = m_SpriteRenderer.Get()) s->SetSprite(m_UpSprite);
}

void PhoneTop::ActionUp(Vector3 mousePosition) {
    // Gravity goes off before the base handles the release, because the way home is the tween's
    // work and not a fall.
    EnableGravity(false);
    AnimatingMirrorMount::ActionUp(mousePosition);
    // m_IsMounted is read only after the base call, which is where a release over a hand can turn
    // into a mount.
    if (!m_IsMounted) EnableTweenReturn();
}

// Lends the receiver's own circle (m_Radius around m_CenterObj) to another object. Radius and
// centre are written before LimitRadius(true), so the limit starts with the right values;
// switching off clears the limit and leaves both as they are.
void PhoneTop::Tether(GravityObject* g, bool on) {
    if (!g) return;
    if (on) {
        g->m_Radius = m_Radius;
        g->m_CenterObj = m_CenterObj;
    }
    g->LimitRadius(on);
    g->m_LimitRadius = on;
}

void PhoneTop::ApplyMountVisual(CharacterTrigger* ct) {
    AnimatingMirrorMount::ApplyMountVisual(ct);
    Character* c = Holder(ct);
    Tether(c, true);
    if (SpriteRenderer* s = m_SpriteRenderer.Get()) s->flipX = true;
    // The seat gets the same limit as the sitter, otherwise dragging the chair could carry him out
    // of the cord's reach.
    Tether(SeatOf(c), true);
    Say(c, ExpressionType::Talk);
}

void PhoneTop::ResetVisual(CharacterTrigger* ct) {
    AnimatingMirrorMount::ResetVisual(ct);
    Character* c = Holder(ct);
    Tether(c, false);
    if (SpriteRenderer* s = m_SpriteRenderer.Get()) s->flipX = false;
    Tether(SeatOf(c), false);
    // While the finger still holds the receiver no glide starts here; ActionUp starts it on
    // release if no hand has taken it.
    if (!m_Pressed) EnableTweenReturn();  // pulled off by something other than the finger
    Say(c, ExpressionType::Neutral);
}

void PhoneTop::EnableTweenReturn() {
    if (SpriteRenderer* s = m_SpriteRenderer.Get()) s->SetSprite(m_DownSprite);
    TweenPosition* tween = m_TweenReturn.Get();
    if (!tween) return;
    // The glide starts from wherever the receiver is now, so from is set anew each time. Reset
    // comes before enabling so that a tween that has already run plays again from its beginning.
    tween->from = GetTransform()->GetPosition();
    tween->to = m_StartPosition;
    tween->Reset();
    tween->SetEnabled(true);
}

void PhoneTop::PlayReturnSound() {
    App* app = App::_Instance.Get();
    if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) s->PlayOneShot(DropSoundType::Drop);
}

// ---- smartphone ----

void Smartphone::Reflect(Reflector<Smartphone>& r) {
    r.Base<AnimatingMirrorMount>();
    r.Field("m_Sprites", &Smartphone::m_Sprites);
    r.RequireField("m_Sprites", &Smartphone::m_Sprites, 2);
}

void Smartphone::OnEnable() {
    if (m_IsMounted) Say(Holder(m_Trigger.Get()), ExpressionType::Talk);
}

void Smartphone::ActionDown(Vector3 mousePosition) {
    AnimatingMirrorMount::ActionDown(mousePosition);
    EnableSprite(SpriteType::Picked);
}

void Smartphone::ActionUp(Vector3 mousePosition) {
    AnimatingMirrorMount::ActionUp(mousePosition);
    // Finger and character share the Picked look; Ground returns only when the release left the
    // phone unmounted.
    EnableSprite(m_IsMounted ? SpriteType::Picked : SpriteType::Ground);
}

// Switches on the renderer whose index equals the enum value and switches off the other one.
// Entries past the second are left alone and empty ones are skipped.
void Smartphone::EnableSprite(SpriteType t) {
    for (size_t i = 0; i < m_Sprites.size() && i < 2; ++i)
        if (SpriteRenderer* s = m_Sprites[i].Get()) s->SetEnabled(int(i) == int(t));
}

void Smartphone::ApplyMountVisual(CharacterTrigger* ct) {
    AnimatingMirrorMount::ApplyMountVisual(ct);
    Say(Holder(ct), ExpressionType::Talk);
}

void Smartphone::ResetVisual(CharacterTrigger* ct) {
    AnimatingMirrorMount::ResetVisual(ct);
    Say(Holder(ct), ExpressionType::Neutral);
}

// ---- magazine ----

void Magazine::Reflect(Reflector<Magazine>& r) {
    r.Base<AnimatingMount>();
    r.Field("m_Sprites", &Magazine::m_Sprites);
    r.RequireField("m_Sprites", &Magazine::m_Sprites, 3);
}

void Magazine::ActionDown(Vector3 mousePosition) {
    AnimatingMount::ActionDown(mousePosition);
    EnableSprite(SpriteType::Picked);
}

void Magazine::ActionUp(Vector3 mousePosition) {
    AnimatingMount::ActionUp(mousePosition);
    // Chosen after the base call, when m_IsMounted is settled: a magazine taken by a character
    // gets Mounted, a dropped one Ground.
    EnableSprite(m_IsMounted ? SpriteType::Mounted : SpriteType::Ground);
}

// The order of m_Sprites must follow the enum: Mounted is 2, so the third renderer goes on and the
// first two go off.
void Magazine::EnableSprite(SpriteType t) {
    for (size_t i = 0; i < m_Sprites.size(); ++i)
        if (SpriteRenderer* s = m_Sprites[i].Get()) s->SetEnabled(int(i) == int(t));
}

// ---- shaker ----

void ShakerMount::Reflect(Reflector<ShakerMount>& r) {
    r.Base<AnimatingMirrorMount>();
    r.Field("m_MountSound", &ShakerMount::m_MountSound);
    r.RequireField("m_MountSound", &ShakerMount::m_MountSound);
}

void ShakerMount::OnSceneStart() {
    AnimatingMirrorMount::OnSceneStart();
    m_Source = GetComponent<AudioSource>();
}

void ShakerMount::OnEnable() {
    AudioSource* a = m_Source.Get();
    // Restarts the sound when the object is enabled with the shaker already in a hand; a loose
    // shaker stays quiet.
    if (!m_IsMounted || !a) return;
    a->SetVolume(1);
    a->SetPitch(1);
    a->SetClip(m_MountSound);
    a->Play();
}

void ShakerMount::ActionDown(Vector3 mousePosition) { AnimatingMirrorMount::ActionDown(mousePosition); }
void ShakerMount::ActionStay(Vector3 mousePosition) { AnimatingMirrorMount::ActionStay(mousePosition); }

void ShakerMount::ActionUp(Vector3 mousePosition) {
    // Stopped before the base call: if the release mounts the shaker, ApplyMountVisual starts the
    // sound, and a Stop placed after it would cut that off.
    if (AudioSource* a = m_Source.Get()) a->Stop();
    AnimatingMirrorMount::ActionUp(mousePosition);
}

void ShakerMount::ApplyMountVisual(CharacterTrigger* ct) {
    AnimatingMirrorMount::ApplyMountVisual(ct);
    if (AudioSource* a = m_Source.Get()) {
        a->SetVolume(1);
        a->SetClip(m_MountSound);
        a->Play();
    }
}

void ShakerMount::ResetVisual(CharacterTrigger* ct) {
    AnimatingMirrorMount::ResetVisual(ct);
    if (AudioSource* a = m_Source.Get()) a->Stop();
}
