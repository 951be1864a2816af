/*
 * Puts medical dressings on a character and takes them off again, mostly by moving parts under the
 * wearer's bones and later back to recorded local placements. The body cast does this for five
 * pieces through one table, the leg cast for its foot part; both also hide shoes, found through
 * the wearer's ShoeTrigger. The bandage swaps its sprite, the plaster turns, the gloves mirror
 * themselves for the left arm, and the nose drops use the same head-dwell helpers as the drill.
 * Start-up has to record the resting state before a dressing is worn, because removal relies on
 * it.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "props/beauty/ShoeMount.h"
#include "props/beauty/ShoeTrigger.h"
#include "props/treatment/BandAidSnapper.h"
#include "props/treatment/CastClothesSnapper.h"
#include "props/treatment/BandageMount.h"
#include "props/treatment/GlovesMount.h"
#include "props/treatment/HeadDwell.h"
#include "props/treatment/LegCastMount.h"
#include "props/treatment/NoseDrops.h"
#include "world/characters/CharacterTrigger.h"
#include "world/characters/SickMode.h"
#include "world/tweens/TweenRotation.h"

using namespace engine;

namespace {
// The wearer's last recorded pair of shoes, if any.
ShoeMount* RecordedShoes(Character* c) {
    // Each link may be missing: no character, no "ShoeTrigger" child, no component or no recorded
    // pair all end in null, which SideShoe and ShowPair accept.
    Transform* t = c ? c->GetTransform()->Find("ShoeTrigger") : nullptr;
    ShoeTrigger* feet = t ? t->GetGameObject()->GetComponent<ShoeTrigger>() : nullptr;
    return feet ? feet->m_CurrentShoe.Get() : nullptr;
}

// The shoe of the cast's side.
Transform* SideShoe(ShoeMount* pair, MountType side) {
    if (!pair) return nullptr;
    // A mount type other than the two legs has no shoe here, so nothing is hidden or shown for it.
    return side == MountType::LeftLeg ? pair->m_LeftShoe.Get() : side == MountType::RightLeg ? pair->m_RightShoe.Get() : nullptr;
}
}  // namespace

// ---- body cast ----

namespace {
// One row per piece. The member pointers let the same loop fill, attach and return all five
// without naming them.
struct CastPiece {
    Ref<Transform> CastClothesSnapper::*piece;
    Vector3 CastClothesSnapper::*pos;
    Vector3 CastClothesSnapper::*rot;
    const char* name;
    const char* rigPath;
    // When true, the angles entry is not used and the piece keeps the rotation it has after being
    // put under the bone.
    bool keepAngles;
    Vector3 angles;
    Vector3 position;
};
// Names are looked up under the parts holder, rig paths from the character's own transform. A path
// that no longer matches the rig makes its piece stay behind without a message. Hands mirror each
// other with 21 and -21 degrees; the head is the only row that keeps its angles.
const CastPiece kPieces[] = {
    {&CastClothesSnapper::m_Head, &CastClothesSnapper::m_HeadPos, &CastClothesSnapper::m_HeadRot, "Head",
     "Body1/Spine1/Spine2/Spine3/Head 1", true, {}, {0, 0, 0.05f}},
    {&CastClothesSnapper::m_LeftHand, &CastClothesSnapper::m_LeftHandPos, &CastClothesSnapper::m_LeftHandRot, "LeftHand",
     "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/LeftArm3 1", false, {0, 0, 21}, {0, 0, 0.001f}},
    {&CastClothesSnapper::m_RightHand, &CastClothesSnapper::m_RightHandPos, &CastClothesSnapper::m_RightHandRot, "RightHand",
     "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/RightArm3 1", false, {0, 0, -21}, {0, 0, 0.001f}},
    {&CastClothesSnapper::m_LeftFoot, &CastClothesSnapper::m_LeftFootPos, &CastClothesSnapper::m_LeftFootRot, "LeftFoot",
     "Body1/LeftLeg1 1/LeftLeg2 1/LeftLeg3 1", false, {0, 180, 0}, {0, 0, 0.01f}},
    {&CastClothesSnapper::m_RightFoot, &CastClothesSnapper::m_RightFootPos, &CastClothesSnapper::m_RightFootRot, "RightFoot",
     "Body1/RightLeg1 1/RightLeg2 1/RightLeg3 1", false, {0, 180, 0}, {0, 0, 0.01f}},
};

SpriteRenderer* SpriteOf(Transform* t) { return t ? t->GetGameObject()->GetComponent<SpriteRenderer>() : nullptr; }

void ShowPair(ShoeMount* pair, bool on) {
    if (!pair) return;
    if (Transform* l = pair->m_LeftShoe.Get()) l->GetGameObject()->SetActive(on);
    if (Transform* r = pair->m_RightShoe.Get()) r->GetGameObject()->SetActive(on);
}
}  // namespace

void CastClothesSnapper::Reflect(Reflector<CastClothesSnapper>& r) {
    r.Base<ClothesSnapper>();
    // These paths repeat the names in kPieces with the holder in front, so a renamed piece has to
    // change in both places.
    for (const char* name : {"Parts/Head", "Parts/LeftHand", "Parts/RightHand", "Parts/LeftFoot", "Parts/RightFoot"})
        r.RequireChild(name);
}

void CastClothesSnapper::OnSceneStart() {
    ClothesSnapper::OnSceneStart();
    Transform* parts = m_Parts.Get();
    if (!parts) return;
    for (const CastPiece& p : kPieces) {
        Transform* t = parts->Find(p.name);
        // Stored even when null, so a missing piece is skipped by the later loops.
        this->*p.piece = t;
        if (!t) continue;
        // Both values are relative to the parts holder and make sense only under it.
        this->*p.pos = t->GetLocalPosition();
        this->*p.rot = t->GetLocalEulerAngles();
    }
}

void CastClothesSnapper::OnClothesApplied(Character* c) {
    ClothesSnapper::OnClothesApplied(c);
    if (!c) return;
    for (const CastPiece& p : kPieces) {
        Transform* t = (this->*p.piece).Get();
        Transform* bone = c->GetTransform()->Find(p.rigPath);
        if (!t || !bone) continue;
        // Parent first: the angles and position that follow are local to the bone.
        t->SetParent(bone);
        if (!p.keepAngles) t->SetLocalEulerAngles(p.angles);
        t->SetLocalPosition(p.position);
    }
    // The sprites are flipped for wearing, and OnClothesRemoved sets the opposite values. They are
    // constants, not recorded ones, so other flips set up in the scene would not come back.
    if (SpriteRenderer* l = SpriteOf(m_LeftHand.Get())) l->SetFlipY(false);
    if (SpriteRenderer* r = SpriteOf(m_RightHand.Get())) r->SetFlipX(true);
    ShowPair(RecordedShoes(c), false);
    // Heals all four in turn without first asking which the wearer has; a character without a
    // SickMode is skipped.
    if (SickMode* sick = c->m_SickMode())
        for (ConditionType t : {ConditionType::BrokenArm, ConditionType::BrokenArmRight, ConditionType::BrokenLeg,
                                ConditionType::BrokenLegRight})
            sick->Heal(t);
}

void CastClothesSnapper::OnClothesRemoved(Character* c) {
    ClothesSnapper::OnClothesRemoved(c);
    Transform* parts = m_Parts.Get();
    for (const CastPiece& p : kPieces) {
        Transform* t = (this->*p.piece).Get();
        if (!t || !parts) continue;
        // Back under the holder before the recorded values are written, since they are local to
        // it. This works without a character too, as the loop does not use c.
        t->SetParent(parts);
        t->SetLocalPosition(this->*p.pos);
        t->SetLocalEulerAngles(this->*p.rot);
    }
    if (SpriteRenderer* l = SpriteOf(m_LeftHand.Get())) l->SetFlipY(true);
    if (SpriteRenderer* r = SpriteOf(m_RightHand.Get())) r->SetFlipX(false);
    ShowPair(RecordedShoes(c), true);
}

// ---- leg cast ----

void LegCastMount::Reflect(Reflector<LegCastMount>& r) {
    r.Base<MountRefactor>();
    r.Field("m_FootPart", &LegCastMount::m_FootPart);
    r.Field("m_InitFootRotation", &LegCastMount::m_InitFootRotation);
    r.Field("m_InitFootPosition", &LegCastMount::m_InitFootPosition);
    r.Field("m_FootPosition", &LegCastMount::m_FootPosition);
    r.RequireChild("Cast_Leg_R2");
}

void LegCastMount::OnSceneStart() {
    MountRefactor::OnSceneStart();
    // Found once and kept in m_FootPart, because after mounting it is no longer a child of the
    // cast and this lookup would fail.
    m_FootPart = GetTransform()->Find("Cast_Leg_R2");
    if (Transform* f = m_FootPart.Get()) {
        m_InitFootPosition = f->GetLocalPosition();
        m_InitFootRotation = f->GetLocalEulerAngles();
    }
}

void LegCastMount::ApplyMountVisual(CharacterTrigger* ct) {
    MountRefactor::ApplyMountVisual(ct);
    Transform* foot = m_FootPart.Get();
    Transform* leg = ct ? ct->GetTransform()->Find("Leg3") : nullptr;
    // Both must exist for the foot to move; the shoe below is hidden either way.
    if (foot && leg) {
        foot->SetParent(leg);
        foot->SetLocalEulerAngles({0, 0, 0});
        foot->SetLocalPosition(m_FootPosition);
    }
    if (Transform* shoe = SideShoe(RecordedShoes(ct ? ct->m_Parent.Get() : nullptr), m_Type)) shoe->GetGameObject()->SetActive(false);
}

void LegCastMount::ResetVisual(CharacterTrigger* ct) {
    // Read before the base reset, so the shoe step does not depend on what that reset leaves in
    // the trigger.
    Character* wearer = ct ? ct->m_Parent.Get() : nullptr;
    MountRefactor::ResetVisual(ct);
    if (Transform* foot = m_FootPart.Get()) {
        foot->SetParent(GetTransform());
        foot->SetLocalPosition(m_InitFootPosition);
        foot->SetLocalEulerAngles(m_InitFootRotation);
        // The starting scale is not recorded, unlike position and angles: the foot returns at
        // scale 1, whatever the leg's scale did to it.
        foot->SetLocalScale({1, 1, 1});
    }
    GameObject* upper = wearer ? wearer->m_UpperPart.Get() : nullptr;
    // Under the body cast both shoes are hidden, so removing a leg cast must not bring one back.
    // The test is on the exact object name "CastBody".
    if (upper && upper->GetName() == "CastBody") return;
    if (Transform* shoe = SideShoe(RecordedShoes(wearer), m_Type)) shoe->GetGameObject()->SetActive(true);
}

// ---- bandage ----

void BandageMount::Reflect(Reflector<BandageMount>& r) {
    r.Base<MountRefactor>();
    r.Field("m_MountSprite", &BandageMount::m_MountSprite);
    r.RequireComponent<SpriteRenderer>();
}

void BandageMount::OnSceneStart() {
    MountRefactor::OnSceneStart();
    m_Renderer = GetComponent<SpriteRenderer>();
    // The resting sprite is taken once at start, so ResetVisual restores that one and not a sprite
    // set later.
    if (SpriteRenderer* sr = m_Renderer.Get()) m_InitSprite = sr->sprite;
}

void BandageMount::ApplyMountVisual(CharacterTrigger* ct) {
    MountRefactor::ApplyMountVisual(ct);
    if (SpriteRenderer* sr = m_Renderer.Get()) sr->SetSprite(m_MountSprite);
}

void BandageMount::ResetVisual(CharacterTrigger* ct) {
    MountRefactor::ResetVisual(ct);
    if (SpriteRenderer* sr = m_Renderer.Get()) sr->SetSprite(m_InitSprite);
}

// ---- plaster ----

void BandAidSnapper::OnSnapped(SnapperHolder* sh) {
    Snapper::OnSnapped(sh);
    // Turns over 0.1 s, while the release below sets the angles at once.
    TweenRotation::Begin(GetGameObject(), 0.1f, Vector3{0, 180, 90});
}

void BandAidSnapper::OnReleased(SnapperHolder* sh) {
    Snapper::OnReleased(sh);
    GetTransform()->SetLocalEulerAngles({0, 0, 0});
}

// ---- gloves ----

void GlovesMount::ApplyMountVisual(CharacterTrigger* ct) {
    // No base version is called here, unlike in the leg cast and the bandage, so the trigger and
    // the mounted flag are set by hand.
    m_Trigger = ct;
    m_IsMounted = true;
    // The same bone name as in the body cast's left-hand path. Any other name, or no trigger, gets
    // the unmirrored values.
    const bool left = ct && ct->GetGameObject()->GetName() == "LeftArm3 1";
    Transform* t = GetTransform();
    // Mirrors across x by negating the z angle, x scale and x position: angle 30, scale (1, 1, 1)
    // and x 0.2 become -30, (-1, 1, 1) and -0.2 on the left.
    t->SetLocalEulerAngles(left ? Vector3{m_Rotation.x, m_Rotation.y, -m_Rotation.z} : m_Rotation);
    t->SetLocalScale(left ? Vector3{-m_Scale.x, m_Scale.y, m_Scale.z} : m_Scale);
    t->SetLocalPosition(left ? Vector3{-m_Position.x, m_Position.y, m_Position.z} : m_Position);
}

// ---- nose drops ----

void NoseDrops::OnTriggerEnter2D(Collider2D* c) { headdwell::Enter(m_Head, c); }

// Leaving passes the count along with the head, as on the drill.
void NoseDrops::OnTriggerExit2D(Collider2D* c) { headdwell::Exit(m_Head, m_TriggerTime, c); }

void NoseDrops::ActionStay(Vector3 mousePosition) {
    // Runs only while the drops are held; the condition treated is Flu and the time needed is
    // kDropSeconds.
    headdwell::Hold(m_Head, m_TriggerTime, kDropSeconds, ConditionType::Flu);
    InteractableObject::ActionStay(mousePosition);
}
