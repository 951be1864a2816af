/*
 * Puts shoes, jewellery and a shirt machine made from their templates through wearing, hanging and
 * switching. Shoes are dragged onto a character's feet by touch, while the jewellery and logo
 * checks call the components directly and set by hand the state that a drag would have left.
 * Sounds are compared through one-shot counts.
 */
#include "../medical_kit/PropsWorld.h"

#include "props/beauty/ClothesMashineLogos.h"
#include "props/beauty/JeweleryMountOnly.h"
#include "props/beauty/ShoeMount.h"
#include "props/beauty/ShoeTrigger.h"
#include "world/characters/SnapperHolder.h"
#include "world/tweens/TweenUVOffset.h"

using namespace engine;

namespace {

class Beauty : public PropsWorld {
protected:
    // The two frames let the character start before a test looks for its ShoeTrigger.
    GameObject* Wearer() {
        GameObject* g = Make("World/Characters/Character", {0, 0, 0});
        rt.Frames(2);
        return g;
    }
    // Stays over the target for 0.7 s before letting go, then steps 0.3 s more, so the outcome has
    // settled when the caller checks it. The touch is over on return.
    void PutOn(GameObject* prop, Vector3 at) {
        Press(prop);
        DragTo(prop, at);
        rt.Step(0.7f);
        Release(prop);
        rt.Step(0.3f);
    }
};

struct ShoeCase {
    const char* name;
    bool enableParticles;
    int effectsOnFirstMount;
};

// Beauty already is a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class FirstShoes : public Beauty, public ::testing::WithParamInterface<ShoeCase> {};

TEST_P(FirstShoes, SplitOntoTheFeetAndTheFirstMountIsSilentUnlessSet) {
    GameObject* c = Wearer();
    GameObject* shoes = Make("Props/Beauty/Shoes", {3, 0.15f, 0});
    // Set before the shoes are first put on, since the first mount is the one whose effect depends
    // on it.
    shoes->GetComponent<ShoeMount>()->m_EnableParticles = GetParam().enableParticles;
    rt.Frames(2);
    ShoeTrigger* feet = c->GetTransform()->Find("ShoeTrigger")->GetGameObject()->GetComponent<ShoeTrigger>();
    const std::string snap = Custom(CustomSoundType::SnapSound);
    PutOn(shoes, feet->GetTransform()->GetPosition());
    ShoeMount* pair = shoes->GetComponent<ShoeMount>();
    ASSERT_TRUE(pair->m_IsMounted);
    // A worn pair is split: each shoe becomes a child of its own leg, so the checks look at the
    // parents and not at positions.
    EXPECT_EQ(pair->m_LeftShoe->GetParent(), feet->m_LeftLeg.Get());
    EXPECT_EQ(pair->m_RightShoe->GetParent(), feet->m_RightLeg.Get());
    EXPECT_FALSE(pair->m_DeactivationObject->IsActiveSelf());
    EXPECT_EQ(feet->m_CurrentShoe.Get(), pair);
    EXPECT_EQ(OneShots(snap), GetParam().effectsOnFirstMount);

    // Off again: the pair in its box pose, at the ordered place 0.3 below the feet; the feet still name it.
    Press(shoes);
    DragTo(shoes, {3, 2, 0});
    Release(shoes);
    rt.Step(1.0f);
    EXPECT_FALSE(pair->m_IsMounted);
    EXPECT_EQ(pair->m_LeftShoe->GetParent(), shoes->GetTransform());
    EXPECT_NEAR(pair->m_LeftShoe->GetLocalScale().x, ShoeMount::kPairScale, 1e-4f);
    EXPECT_TRUE(pair->m_DeactivationObject->IsActiveSelf());
    EXPECT_EQ(feet->m_CurrentShoe.Get(), pair);

    // A later mount always makes its effect.
    int before = OneShots(snap);
    PutOn(shoes, feet->GetTransform()->GetPosition());
    // Measured against a fresh count, because the two cases arrive here with different totals.
    EXPECT_EQ(OneShots(snap), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Beauty, FirstShoes, ::testing::Values(
    ShoeCase{"UnsetIsSilentTheFirstTime", false, 0},
    ShoeCase{"SetSoundsEveryTime", true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls TweenMountDown directly and checks the position without stepping time, so the shoes have
// to be at their place as soon as the call returns.
TEST_F(Beauty, ShoesTakenOffLieBelowTheFeet) {
    GameObject* c = Wearer();
    GameObject* shoes = Make("Props/Beauty/Shoes", {3, 0.15f, 0});
    rt.Frames(2);
    ShoeTrigger* feet = c->GetTransform()->Find("ShoeTrigger")->GetGameObject()->GetComponent<ShoeTrigger>();
    ShoeMount* pair = shoes->GetComponent<ShoeMount>();
    PutOn(shoes, feet->GetTransform()->GetPosition());
    ASSERT_TRUE(pair->m_IsMounted);
    feet->TweenMountDown(shoes, {});
    // The ordering applies to the object's bottom point, so m_Center is subtracted to get the
    // origin. With a centre 0.1 below the origin, for example, the origin ends up 0.1 above the
    // ordered point. Only y and z are compared.
    Vector3 expected = root->m_Zorder->GetOrderedPosition(feet->GetTransform()->GetPosition() - Vector3{0, 0.3f, 0}, ZLayer::Idle, 0) -
                       shoes->GetComponent<ObjectBottom>()->m_Center;
    EXPECT_NEAR(shoes->GetTransform()->GetPosition().y, expected.y, 1e-4f);
    EXPECT_NEAR(shoes->GetTransform()->GetPosition().z, expected.z, 1e-4f);
}

TEST_F(Beauty, JewelleryRefusesABusyStandAndFreesItsStandWhenTakenOff) {
    GameObject* stand = Make("Props/Beauty/JewelStand", {0, 1, -0.2f});  // in front: the mount ray meets it
    stand->SetName("JewelStand");
    GameObject* bracelet = Make("Props/Beauty/Bracelet", {3, 0.1f, 0});
    rt.Frames(2);
    auto* jewel = bracelet->GetComponent<JeweleryMountOnly>();
    auto* holder = stand->GetComponent<SnapperHolder>();
    // Set by hand because CanAddToTarget is asked here outside a drag; it is cleared again before
    // the hanging part.
    jewel->m_Pressed = true;
    EXPECT_TRUE(jewel->CanAddToTarget(stand));
    // A busy stand has both the flag and a held object. Both are undone below, so that the
    // bracelet can be hung later.
    holder->m_HoldingObject = true;
    holder->m_SnapObject = Obj("World/Floor0/Held")->AddComponent<Snapper>();
    EXPECT_FALSE(jewel->CanAddToTarget(stand));
    holder->m_SnapObject = nullptr;
    holder->m_HoldingObject = false;

    GameObject* other = Obj("World/Floor0/Other");
    other->SetName("Other");
    EXPECT_FALSE(jewel->CanAddToTarget(other));
    jewel->m_Pressed = false;

    // Hung on the stand (the stand's choice is the mount's own rule): the stand's holder is busy, with a click.
    jewel->m_CurrentMount = stand;
    jewel->ApplyMountVisual();
    EXPECT_TRUE(jewel->m_IsMounted);
    EXPECT_TRUE(holder->m_HoldingObject);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);
    jewel->ResetVisual();
    // The flag must fall with the bracelet, or the stand would go on counting as busy.
    EXPECT_FALSE(holder->m_HoldingObject);
}

// With three logos, a step of -1 from index 0 wraps to 2, and a step of +1 from 2 wraps back to 0.
TEST_F(Beauty, LogoSwitchWrapsBothWaysAndScrollsTheShirts) {
    GameObject* machine = Make("Props/Beauty/ShirtMachine", {0, 3, 0});
    rt.Frames(2);
    auto* logos = machine->GetTransform()->Find("Logos")->GetGameObject()->GetComponent<ClothesMashineLogos>();
    ASSERT_EQ(logos->m_Logos.size(), 3u);
    logos->SwitchLogo(-1);
    EXPECT_EQ(logos->GetIndex(), 2);
    auto* scroll = machine->GetTransform()->Find("Shirts")->GetGameObject()->GetComponent<TweenUVOffset>();
    ASSERT_NE(scroll, nullptr);
    // The shirts scroll with the opposite sign of the step: to 1.0 for -1 and to -1.0 for +1.
    EXPECT_EQ(scroll->to, 1.0f);
    // The new logo enters from the left side (step -1: from +0.85) and ends at the centre.
    EXPECT_NEAR(logos->m_Logos[2]->GetTransform()->GetPosition().x, 0.85f, 1e-4f);
    rt.Step(0.5f);
    EXPECT_NEAR(logos->m_Logos[2]->GetTransform()->GetPosition().x, 0.0f, 1e-4f);
    EXPECT_FALSE(logos->m_Logos[0]->IsActiveSelf());
    logos->SwitchLogo(1);
    EXPECT_EQ(logos->GetIndex(), 0);
    EXPECT_EQ(scroll->to, -1.0f);
}

}  // namespace
