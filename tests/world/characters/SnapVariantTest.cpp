/*
 * Exercises holders that differ in how they place, refuse or release a dropped object, and a
 * snapper that changes parent when touched. The fixture builds a trigger-box holder and a tagged
 * snapper under floor 0, and Drop plays a whole press, drag and release on the snapper. The tests
 * adjust both sides, run a frame, act, then read the parent, the local transform and
 * m_HoldingObject. The last test uses a character and calls the holder directly instead of
 * dragging.
 */
#include "CharacterFixture.h"

#include "world/characters/FlagSnapper.h"
#include "world/characters/RotatingSnapperHolder.h"
#include "world/characters/SnapperHolderDistance.h"
#include "world/characters/SnapperHolderRotate.h"

using namespace engine;

namespace {

class SnapVariantTest : public CharacterTest {
protected:
    template <class H>
    H* Holder(const std::string& name, Vector3 at) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        return rt.Scene().Add<H>("World/Floor0/" + name, [](H& h) {
            h.m_CanOrder = false;
            h.m_SnapTags = {"Cup"};
            // With no transition, a plain holder finishes the snap within Drop, so a test can read
            // the transform without running another frame.
            h.m_TransitionSpeed = 0;
        });
    }
    template <class S = Snapper>
    S* Cup(const std::string& name, Vector3 at) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->SetTag("Cup");
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.4f, 0.4f});
        g->AddComponent<GravityObject>()->m_UseGravity = false;
        return g->AddComponent<S>();
    }
    void Drop(Snapper* s, Vector3 at) {
        Press(s->GetGameObject());
        DragTo(s->GetGameObject(), at);
        Release(s->GetGameObject());
    }
};

TEST_F(SnapVariantTest, RotateZeroesOnlyTheZAngle) {
    auto* h = Holder<SnapperHolderRotate>("Hook", {0, 4, 0});
    Snapper* s = Cup("Cup", {3, 4, 0});
    rt.Frame();
    // Three different angles show which axes the holder touches: 10 and 20 must survive while 30
    // becomes 0.
    s->GetTransform()->SetLocalEulerAngles({10, 20, 30});
    Drop(s, h->GetTransform()->GetPosition());
    Vector3 e = s->GetTransform()->GetLocalEulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3f);
    EXPECT_NEAR(e.y, 20, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
}

TEST_F(SnapVariantTest, RotatingHolderPlacesAtItsOwnRotationAndOffsets) {
    auto* h = Holder<RotatingSnapperHolder>("Stand", {0, 4, 0});
    h->m_TransitionSpeed = 0.4f;  // not used: no glide
    h->m_MyOffset = {0, 0.5f, 0};
    h->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    Snapper* s = Cup("Cup", {3, 4, 0});
    s->m_Offset = {0.1f, 0, 0};
    rt.Frame();
    Drop(s, h->GetTransform()->GetPosition());
    EXPECT_EQ(s->GetTransform()->GetParent(), h->GetTransform());
    // The snapper's own offset and the holder's add up: {0.1, 0, 0} + {0, 0.5, 0} gives {0.1, 0.5,
    // 0}, measured in the holder's space.
    EXPECT_EQ(s->GetTransform()->GetLocalPosition(), (Vector3{0.1f, 0.5f, 0}));
    // A local angle, under a parent that is itself turned by 45. The cup therefore takes over the
    // holder's number on top of the inherited turn.
    EXPECT_NEAR(s->GetTransform()->GetLocalEulerAngles().z, 45, 1e-3f);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);
}

TEST_F(SnapVariantTest, DistanceHolderRefusesFarReleasesAndKeepsItsSnapperOnTakeOut) {
    auto* h = Holder<SnapperHolderDistance>("Cradle", {0, 4, 0});
    h->m_MinDistance = 0.3f;
    Snapper* s = Cup("Cup", {3, 4, 0});
    rt.Frame();
    Drop(s, h->GetTransform()->GetPosition() + Vector3{0.5f, 0, 0});  // offered (0.5 < 1) but past 0.3
    EXPECT_FALSE(h->m_HoldingObject);
    // 0.2 lies within the limit of 0.3, so the same snapper that was just refused is now accepted.
    Drop(s, h->GetTransform()->GetPosition() + Vector3{0.2f, 0, 0});
    ASSERT_TRUE(h->m_HoldingObject);
    rt.Step(0.5f);  // it always glides
    Press(s->GetGameObject());
    EXPECT_FALSE(h->m_HoldingObject);
    // Taking the snapper out clears the holding flag but leaves the links in both directions and
    // the transform parent in place.
    EXPECT_EQ(h->m_SnapObject.Get(), s);
    EXPECT_EQ(s->m_Parent.Get(), h);
    EXPECT_EQ(s->GetTransform()->GetParent(), h->GetTransform());
    EXPECT_FALSE(s->GetComponent<GravityObject>()->m_UseGravity);
    Release(s->GetGameObject());
}

TEST_F(SnapVariantTest, FlagLeavesForItsFloorsRootWhenTouched) {
    auto* h = Holder<SnapperHolder>("Pole", {0, 4, 0});
    auto* flag = Cup<FlagSnapper>("Flag", {3, 4, 0});
    rt.Frame();
    Drop(flag, h->GetTransform()->GetPosition());
    ASSERT_EQ(flag->GetTransform()->GetParent(), h->GetTransform());
    // The new parent is checked before Release, so the press alone has to move the flag from the
    // pole to the floor.
    Press(flag->GetGameObject());
    EXPECT_EQ(flag->GetTransform()->GetParent(), floor->GetTransform());
    EXPECT_FALSE(h->m_HoldingObject);
    Release(flag->GetGameObject());
}

TEST_F(SnapVariantTest, ShelfCharacterTakenOutKeepsItsParentAndGravity) {
    auto* h = Holder<SnapperHolder>("Seat", {-6, 4, 0});
    // Replaces the "Cup" tag set by Holder, since a character is snapped here.
    h->m_SnapTags = {"Patient"};
    Character* c = AddCharacter("Patient", {4, 0, 0});
    rt.Frame();
    h->SimulateSnap(c->GetComponent<Snapper>());
    ASSERT_TRUE(h->m_HoldingObject);
    // Set between the snap and the removal, so it affects the take-out alone.
    c->m_InGUI = true;
    h->RemoveSnapDelegateP(c->GetComponent<Snapper>());
    EXPECT_FALSE(h->m_HoldingObject);
    EXPECT_EQ(c->GetTransform()->GetParent(), h->GetTransform());
    EXPECT_FALSE(c->m_UseGravity);
}

}  // namespace
