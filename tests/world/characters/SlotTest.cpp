/*
 * Tests slots that hold a character in a pose, and the spacing in depth between characters. A
 * patient is pressed, dragged over a slot and released; the slot then takes it as a child, turns
 * its gravity off and sets the animator flag named by m_StateName. The next press undoes this at
 * once, including whatever tether or lock the slot took over. RepositionTest moves characters
 * along z directly or lets them land, then checks the distance between them.
 */
#include "CharacterFixture.h"

#include "world/characters/AnimationSnapper.h"
#include "world/characters/CustomParentAnimationSnapper.h"

#include <cmath>

using namespace engine;

namespace {

class SlotTest : public CharacterTest {
protected:
    // Builds a slot that accepts the tag "Patient". The caller's configure runs last and so can
    // override the defaults set here. Gravity is off on the slot's own body, which keeps it at the
    // given height.
    template <class S = AnimationSnapper>
    S* AddBed(const std::string& name, Vector3 at, std::function<void(S&)> configure = {}) {
        const std::string path = "World/Floor0/" + name;
        GameObject* g = Obj(path);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({2, 1});
        g->AddComponent<ObjectBottom>();
        g->AddComponent<GravityObject>()->m_UseGravity = false;
        return rt.Scene().Add<S>(path, [&](S& s) {
            s.m_CanOrder = false;
            s.m_SnapTags = {"Patient"};
            s.m_StateName = "Lie";
            if (configure) configure(s);
        });
    }
    // Does a whole drag with the finger, then waits 0.5 s so that the glide into the slot is over
    // before the caller checks. It doesn't check that the slot accepted, because some callers
    // expect a refusal.
    void LayIn(Character* c, AnimationSnapper* bed) {
        Press(c->GetGameObject());
        DragTo(c->GetGameObject(), bed->GetTransform()->GetPosition());
        Release(c->GetGameObject());
        rt.Step(0.5f);
    }
};

TEST_F(SlotTest, PatientGlidesInTakesThePoseAndLeavesOnTheNextTouch) {
    AnimationSnapper* bed = AddBed("Bed", {-5, 3, 0});
    Character* c = AddCharacter("Patient", {5, 0, 0});
    rt.Frame();
    LayIn(c, bed);
    ASSERT_TRUE(bed->m_HoldingObject);
    EXPECT_EQ(bed->Patient(), c);
    EXPECT_TRUE(c->m_Animator->GetBool("Lie"));
    EXPECT_EQ(c->GetTransform()->GetParent(), bed->GetTransform());
    EXPECT_FALSE(c->m_UseGravity);
    // The press alone empties the slot: the holding flag, the pose and the parent are all checked
    // before another frame.
    Press(c->GetGameObject());
    EXPECT_FALSE(bed->m_HoldingObject);
    EXPECT_EQ(bed->Patient(), nullptr);
    EXPECT_FALSE(c->m_Animator->GetBool("Lie"));
    EXPECT_EQ(c->GetTransform()->GetParent(), floor->GetTransform());
    EXPECT_EQ(c->GetComponent<Snapper>()->m_Parent.Get(), nullptr);  // repositioning sees it again
    // Still pressed over the bed: offered again by the re-check, so letting go lays it back in.
    rt.Step(0.6f);
    Release(c->GetGameObject());
    rt.Step(0.5f);
    EXPECT_TRUE(bed->m_HoldingObject);
}

TEST_F(SlotTest, TetheredPatientTethersAndLocksTheBedUntilTakenOut) {
    AnimationSnapper* bed = AddBed("Bed", {-5, 3, 0});
    GameObject* drip = Obj("World/Floor0/Drip");
    drip->GetTransform()->SetPosition({-6, 3, 0});
    Character* c = AddCharacter("Patient", {5, 0, 0});
    rt.Frame();
    // What a drip mounted on the patient does to it.
    c->m_Radius = 2;
    c->m_CenterObj = drip->GetTransform();
    c->LimitRadius(true);
    c->m_LimitRadius = true;
    LayIn(c, bed);
    GravityObject* body = bed->m_GravityObject();
    ASSERT_TRUE(bed->m_HoldingObject);
    EXPECT_TRUE(body->m_LimitRadius);
    EXPECT_TRUE(body->IsLimited());
    EXPECT_EQ(body->m_Radius, 2.0f);
    EXPECT_EQ(body->m_CenterObj.Get(), drip->GetTransform());
    // While it holds a tethered patient, the bed must not go to another floor, or it would carry
    // the patient away from the drip.
    EXPECT_FALSE(body->m_CanChangeFloor);
    Press(c->GetGameObject());
    EXPECT_FALSE(body->m_LimitRadius);
    EXPECT_FALSE(body->IsLimited());
    EXPECT_TRUE(body->m_CanChangeFloor);
    Release(c->GetGameObject());
}

TEST_F(SlotTest, LockedPatientIsRefused) {
    // The slot type has to be written out: S can't be deduced from a lambda passed as
    // std::function<void(S&)>, and the default type serves calls that pass no lambda.
    AnimationSnapper* bed = AddBed<AnimationSnapper>("Bed", {-5, 3, 0}, [](AnimationSnapper& s) { s.m_LockAnimation = true; });
    Character* c = AddCharacter("Patient", {5, 0, 0});
    rt.Frame();
    c->m_LockedAnimation = true;  // held by a locking prop or slot elsewhere
    LayIn(c, bed);
    EXPECT_FALSE(bed->m_HoldingObject);
    c->m_LockedAnimation = false;
    LayIn(c, bed);
    ASSERT_TRUE(bed->m_HoldingObject);
    // The slot now holds the lock itself, since m_LockAnimation is set, and the next press gives
    // it back. A lock left behind would make every locking slot refuse this patient.
    EXPECT_TRUE(c->m_LockedAnimation);
    Press(c->GetGameObject());
    EXPECT_FALSE(c->m_LockedAnimation);
    Release(c->GetGameObject());
}

TEST_F(SlotTest, CustomParentSlotSoundsAfterItsGlideWithoutEffect) {
    GameObject* mattress = Obj("World/Floor0/Stretcher/Mattress");
    auto* slot = AddBed<CustomParentAnimationSnapper>("Stretcher", {-5, 3, 0}, [&](CustomParentAnimationSnapper& s) {
        s.m_SnapParent = mattress->GetTransform();
        s.m_HasEffect = true;
        s.m_TransitionSpeed = 2;  // not used: the glide is 0.4 s
    });
    Character* c = AddCharacter("Patient", {5, 0, 0});
    rt.Frame();
    Press(c->GetGameObject());
    DragTo(c->GetGameObject(), slot->GetTransform()->GetPosition());
    // Drops the sounds of the press and drag, so that the counts below start from the release.
    engine::testing::AudioRecorder::Clear();
    Release(c->GetGameObject());
    EXPECT_EQ(c->GetTransform()->GetParent(), mattress->GetTransform());
    // The sound marks the end of the 0.4 s glide: silent at 0.36 s, heard by 0.44 s. The parent,
    // in contrast, changes on release.
    rt.Step(0.36f);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 0);
    rt.Step(0.08f);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);
    // No particle appears although m_HasEffect is set: this kind of slot doesn't use it.
    EXPECT_EQ(GameObject::Find("Particle0(Clone)"), nullptr);
}

TEST_F(SlotTest, SimulateSnapLaysAPatientInWithoutATouch) {
    AnimationSnapper* bed = AddBed("Bed", {-5, 3, 0});
    Character* c = AddCharacter("Patient", {5, 0, 0});
    rt.Frame();
    // The patient stands ten units away and was never pressed or offered, so this call bypasses
    // both the offer and the distance limit of a release.
    bed->SimulateSnap(c->GetGameObject());
    rt.Step(0.5f);
    EXPECT_EQ(bed->Patient(), c);
    EXPECT_TRUE(c->m_Animator->GetBool("Lie"));
}

class RepositionTest : public CharacterTest {};

TEST_F(RepositionTest, NeighboursInDepthEndAtLeastAGapApart) {
    Character* a = AddCharacter("A", {0, 0, 0});
    Character* b = AddCharacter("B", {2, 0, 0});
    Character* c = AddCharacter("C", {4, 0, 0});
    rt.Frame();
    auto setZ = [](Character* ch, float z) {
        Vector3 p = ch->GetTransform()->GetPosition();
        ch->GetTransform()->SetPosition({p.x, p.y, z});
    };
    setZ(a, 5.00f);
    setZ(b, 4.96f);
    setZ(c, 4.93f);
    reposition->RepositionCharacters();
    EXPECT_NEAR(a->GetTransform()->GetPosition().z, 5.00f, 1e-4f);
    // The front character stays and the shifts add up: b moves by 0.14, from 4.96 to 4.82, and c
    // by 0.28, from 4.93 to 4.65. The gaps of 0.04 and 0.03 become 0.18 and 0.17.
    EXPECT_NEAR(b->GetTransform()->GetPosition().z, 4.82f, 1e-4f);
    EXPECT_NEAR(c->GetTransform()->GetPosition().z, 4.65f, 1e-4f);
}

TEST_F(RepositionTest, LandingNextToAnotherSeparatesThemButNotOneInABed) {
    Character* standing = AddCharacter("A", {0, 0, 0});
    // Almost the same x as the first character, so the two overlap once this one has fallen.
    Character* dropped = AddCharacter("B", {0.05f, 3, 0});
    rt.Frame();
    Press(dropped->GetGameObject());
    Release(dropped->GetGameObject());
    rt.Step(1);
    float dz = std::fabs(standing->GetTransform()->GetPosition().z - dropped->GetTransform()->GetPosition().z);
    EXPECT_GE(dz, 0.12f - 1e-4f);
    // A character lying in a holder is left where it is.
    dropped->GetComponent<Snapper>()->m_Parent = Obj("World/Floor0/Bed")->AddComponent<SnapperHolder>();
    const float z = dropped->GetTransform()->GetPosition().z;
    Vector3 p = standing->GetTransform()->GetPosition();
    // Puts both at the same depth, which would normally force them apart; the one with a holder
    // must keep its exact z.
    standing->GetTransform()->SetPosition({p.x, p.y, z});
    reposition->RepositionCharacters();
    EXPECT_EQ(dropped->GetTransform()->GetPosition().z, z);
}

}  // namespace
