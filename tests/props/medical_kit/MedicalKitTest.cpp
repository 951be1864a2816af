/*
 * Places shipped medical props on a one-floor test world, plays touches on them and checks what
 * each prop then shows: its parent, pose, colliders, sounds and remaining children. Every test
 * makes its own prop, runs two frames before the first touch and then steps time by hand, because
 * snaps, sounds and tweens finish later than the touch that starts them. Where timing matters, a
 * check right after the touch is followed by another one after a step.
 */
#include "PropsWorld.h"

#include "props/medical_kit/InMedKitPosition.h"
#include "props/medical_kit/MedKit.h"
#include "props/medical_kit/MedsLeaf.h"
#include "world/characters/ArmsUpMount.h"
#include "world/tweens/TweenRotation.h"

#include <cmath>

using namespace engine;

namespace {

class MedicalKit : public PropsWorld {};

struct FitCase {
    const char* name;
    const char* holder;  // template
    bool open;           // tap the holder open first
    const char* tool;    // template
    bool fits;
};

// A tool let go over a holder ends under it (the kit: under "SnapParent") only when it is made for it.
class KitFits : public MedicalKit, public ::testing::WithParamInterface<FitCase> {};

TEST_P(KitFits, ToolEndsInsideOnlyWhenItFits) {
    const FitCase& c = GetParam();
    GameObject* holder = Make(std::string("Props/MedicalKit/") + c.holder, {0, 0.45f, 0});
    GameObject* tool = Make(std::string("Props/MedicalKit/") + c.tool, {4, 0.12f, 0});
    rt.Frames(2);
    if (c.open) {
        Tap(holder);
        rt.Step(0.5f);
    }
    // Read before the carry, since snapping turns the tool; the last check compares against it.
    Vector3 rotationAtStart = tool->GetTransform()->GetLocalEulerAngles();
    Carry(tool, holder->GetTransform()->GetPosition());
    rt.Step(0.6f);
    // The kit keeps its tools under a child, the bag directly under itself, so the parent to
    // expect depends on whether the holder has a MedKit component.
    Transform* inside = holder->GetComponent<MedKit>() ? holder->GetTransform()->Find("SnapParent") : holder->GetTransform();
    // Comparing two booleans covers refusal too: a tool that does not fit may end under any parent
    // but this one.
    EXPECT_EQ(tool->GetTransform()->GetParent() == inside, c.fits);
    if (!c.fits) return;
    EXPECT_EQ(Played(Custom(CustomSoundType::SnapSound)), 1);
    // Turned to its pose inside (angles read back in [0, 360)).
    float pose = std::fmod(tool->GetComponent<InMedKitPosition>()->m_RotateOffset.z + 360.0f, 360.0f);
    // An offset of -90 is expected as fmod(270, 360) = 270 and an offset of 0 as fmod(360, 360) =
    // 0, matching the range of the angles read.
    EXPECT_NEAR(tool->GetTransform()->GetLocalEulerAngles().z, pose, 0.5f);
    // Taken out again, the tool has the pose it started with.
    Press(tool);
    DragTo(tool, {4, 2, 0});
    Release(tool);
    rt.Step(0.5f);
    EXPECT_NE(tool->GetTransform()->GetParent(), inside);
    EXPECT_NEAR(tool->GetTransform()->GetLocalEulerAngles().z, rotationAtStart.z, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(MedicalKit, KitFits, ::testing::Values(
    FitCase{"ClosedKitRefuses", "MedKit", false, "Tweezers", false},
    FitCase{"OpenKitTakesKitTool", "MedKit", true, "Tweezers", true},
    FitCase{"OpenKitTakesBagTool", "MedKit", true, "Thermometer", true},
    FitCase{"BagTakesBagTool", "MedicineBag", false, "Thermometer", true},
    FitCase{"BagRefusesKitOnlyTool", "MedicineBag", false, "Tweezers", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MedicalKit, LidOpensWithItsSoundAtOnceAndClosesWithItAfterAPause) {
    GameObject* kit = Make("Props/MedicalKit/MedKit", {0, 0.45f, 0});
    rt.Frames(2);
    MedKit* k = kit->GetComponent<MedKit>();
    GameObject* top = kit->GetTransform()->Find("TopScale/Top")->GetGameObject();
    GameObject* closed = kit->GetTransform()->Find("TopCollider")->GetGameObject();

    Tap(kit);
    EXPECT_TRUE(k->m_Open);
    EXPECT_TRUE(top->GetComponent<Animator>()->GetBool("Open"));
    EXPECT_FALSE(closed->IsActiveSelf());
    EXPECT_EQ(Played("MedKit_Open"), 1);
    // Opening shows the standing look again.
    EXPECT_FALSE(k->m_LiftedUp);
    EXPECT_TRUE(kit->GetTransform()->Find("Standing")->GetGameObject()->IsActiveSelf());

    rt.Step(0.5f);
    Tap(kit);
    EXPECT_FALSE(k->m_Open);
    EXPECT_TRUE(closed->IsActiveSelf());
    // At 0.25 s after the closing tap the sound is still due and at 0.35 s it has played, so the
    // pause must lie between the two.
    rt.Step(0.25f);
    EXPECT_EQ(Played("MedKit_Close"), 0);
    rt.Step(0.1f);
    EXPECT_EQ(Played("MedKit_Close"), 1);
    // Picked up closed, it shows its carried look.
    Press(kit);
    EXPECT_TRUE(k->m_LiftedUp);
    EXPECT_TRUE(kit->GetTransform()->Find("Carried")->GetGameObject()->IsActiveSelf());
    Release(kit);
}

TEST_F(MedicalKit, TapWithATouchUpPartnerPendingLeavesTheLid) {
    GameObject* kit = Make("Props/MedicalKit/MedKit", {0, 0.45f, 0});
    GameObject* hand = Obj("World/Floor0/Hand");
    rt.Frames(2);
    // The handler is empty, so it is the mere presence of another object's Up event that keeps the
    // tap from opening the lid.
    kit->GetComponent<InteractableObject>()->AddEvent(ActionType::Up, hand, [] {}, 5);
    Tap(kit);
    EXPECT_FALSE(kit->GetComponent<MedKit>()->m_Open);
}

TEST_F(MedicalKit, BlisterPopsOnePillPerTapUntilEmptyAndNoneWhileHeld) {
    GameObject* leaf = Make("Props/MedicalKit/MedsLeaf", {0, 0.22f, 0});
    rt.Frames(2);
    Transform* lt = leaf->GetTransform();
    ASSERT_EQ(lt->GetChildCount(), 3);

    leaf->GetComponent<ArmsUpMount>()->m_IsMounted = true;  // held in a character's hand
    Tap(leaf);
    rt.Step(0.5f);
    EXPECT_EQ(lt->GetChildCount(), 3);
    leaf->GetComponent<ArmsUpMount>()->m_IsMounted = false;

    // Taken before the tap, which moves the pill to the floor and leaves another one as child 0.
    GameObject* pill = lt->GetChild(0)->GetGameObject();
    Tap(leaf);
    EXPECT_EQ(pill->GetTransform()->GetParent(), floor->GetTransform());
    EXPECT_EQ(lt->GetChildCount(), 2);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);
    EXPECT_FALSE(pill->GetComponent<BoxCollider2D>()->IsEnabled());
    rt.Step(1.5f);
    // The scale tween's message freed it: collider on, at its free scale, fallen to the ground.
    EXPECT_TRUE(pill->GetComponent<BoxCollider2D>()->IsEnabled());
    EXPECT_NEAR(pill->GetTransform()->GetLocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(pill->GetTransform()->GetPosition().y, 0.11f, 0.02f);

    // Two pills are left for three taps, so the last tap meets an empty leaf and must neither fail
    // nor log an error.
    for (int i = 0; i < 3; ++i) {
        rt.Step(0.5f);
        Tap(leaf);
    }
    EXPECT_EQ(lt->GetChildCount(), 0);
    EXPECT_FALSE(rt.HasLog("", LogSeverity::Error)) << rt.LogText();
}

TEST_F(MedicalKit, BoxBurstsAndLeavesItsContentFree) {
    GameObject* box = Make("Props/MedicalKit/MedsBox", {0, 0.2f, 0});
    rt.Frames(2);
    GameObject* content = box->GetTransform()->Find("Content")->GetGameObject();
    // A Ref can be asked whether its object still exists after the burst, which a raw pointer
    // cannot tell.
    Ref<GameObject> boxRef(box);
    Tap(box);
    rt.Step(1.5f);
    EXPECT_FALSE(boxRef.Get());
    EXPECT_TRUE(content->IsActiveInHierarchy());
    EXPECT_NEAR(content->GetTransform()->GetPosition().y, 0.2f, 0.03f);
}

TEST_F(MedicalKit, ScissorsSnipWhileHeldAndRestOpen) {
    GameObject* s = Make("Props/MedicalKit/Scizors", {0, 0.15f, 0});
    rt.Frames(2);
    Transform* blade = s->GetTransform()->Find("Scizzors2");
    Press(s);
    EXPECT_TRUE(blade->GetGameObject()->GetComponent<TweenRotation>()->IsEnabled());
    rt.Step(0.1f);
    Release(s);
    EXPECT_FALSE(blade->GetGameObject()->GetComponent<TweenRotation>()->IsEnabled());
    // The resting angle is -33.884, read back as 326.116. The tween has had 0.1 s to move the
    // blade, so the release itself has to put it back.
    EXPECT_NEAR(blade->GetLocalEulerAngles().z, 360 - 33.884f, 0.01f);
}

}  // namespace
