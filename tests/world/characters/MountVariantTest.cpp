/*
 * Tests the specialised mounts, each of which changes where a prop sits or what holding it does to
 * the character. AddProp builds a prop of the wanted class with a common pose and Put carries it
 * to a receiver; the tests then compare the local pose, parent, animation and healing with the
 * values set. TetherTest adds a machine with a drip on a limited radius and follows that limit to
 * the patient and the bed, and the drip's way home. The last test also covers a held object that
 * changes the expression of the head it touches.
 */
#include "CharacterFixture.h"

#include "world/characters/AnimatingMirrorMount.h"
#include "world/characters/AnimationSnapper.h"
#include "world/characters/ArmsUpMount.h"
#include "world/characters/CustomArmsUpMount.h"
#include "world/characters/EmotionOnTrigger.h"
#include "world/characters/LimitedPositionMount.h"
#include "world/characters/MountOnly.h"
#include "world/characters/MountToOtherHand.h"
#include "world/characters/SelfAnimating.h"
#include "world/tweens/TweenLocalPosition.h"

using namespace engine;

namespace {

class MountVariantTest : public CharacterTest {
protected:
    // A removable prop of class T and `type` at `position`, set up by `configure` before it starts.
    template <class T>
    T* AddProp(const std::string& path, Vector3 position, MountType type, std::function<void(T&)> configure = {}) {
        // Obj hands back the object already at the path if there is one, so a test can put
        // components on it first and then call AddProp, as the hoop test does with its Animator.
        GameObject* g = Obj(path);
        g->GetTransform()->SetPosition(position);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetSize({0.4f, 0.4f});
        box->SetIsTrigger(true);
        g->AddComponent<ObjectBottom>()->m_Center = {0, -0.2f, 0};
        // The fields are set inside the callback so that they are in place before the component
        // starts. The default pose has different, non-zero values on its axes, which makes a
        // changed sign visible, and configure runs last so it can override any of them.
        T* m = rt.Scene().AddTo<T>(g, [&](T& t) {
            t.m_Type = type;
            t.m_Position = {0.1f, 0.2f, -0.2f};
            t.m_Rotation = {0, 0, 30};
            t.m_Scale = {1, 1, 1};
            // Keeps the prop hanging at its given height until it is picked up.
            t.m_DontUseGravityOnStart = true;
            if (configure) configure(t);
        });
        rt.Frame();
        return m;
    }
    // Press, drag over the receiver, hold past its 0.6 s re-check, release there.
    void Put(MountRefactor* m, CharacterTrigger* on) {
        GameObject* g = m->GetGameObject();
        Press(g);
        DragTo(g, on->GetTransform()->GetPosition());
        rt.Step(0.7f);
        Release(g);
        rt.Frame();
    }
    // Requires the prop to be parented to the very receiver it was dropped on. Mounts that attach
    // elsewhere, such as MountToOtherHand and SelfAnimating, fail this by design, so their tests
    // check the fields one by one.
    static bool On(MountRefactor* m, CharacterTrigger* t) {
        return m->m_IsMounted && m->m_Trigger.Get() == t && m->GetTransform()->GetParent() == t->GetTransform();
    }
};

TEST_F(MountVariantTest, MirroredPhonePosesAndHealsBySide) {
    struct Case {
        const char* name;
        bool leftHand;
        ConditionType sick;
        const char* state;
        float scaleX;
    };
    // Each patient has the one condition that the hand under test should heal: the left hand uses
    // m_HealingType (BrokenArm), the right hand m_MirrorHealing (BrokenArmRight). The state name
    // gains "_Mirror" on the left only.
    const Case cases[] = {
        {"LeftHandMirrorsAndHealsTheLeftArm", true, ConditionType::BrokenArm, "Phone_Mirror", -1},
        {"RightHandKeepsThePlainPoseAndHealsTheRightArm", false, ConditionType::BrokenArmRight, "Phone", 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Patients stand 8 units apart with each phone 4 units to the right of its own, so the
        // second case has its patient at 8 and its phone at 12, away from the first pair.
        Character* patient = AddCharacter("P" + std::to_string(n), {float(n) * 8, 0, 0}, c.sick);
        rt.Frame();
        auto* phone = AddProp<AnimatingMirrorMount>("World/Floor0/Phone" + std::to_string(n), {float(n) * 8 + 4, 3, 0},
                                                    MountType::RightHand, [](AnimatingMirrorMount& m) {
                                                        m.m_AnimationStateName = "Phone";
                                                        m.m_HealingType = ConditionType::BrokenArm;
                                                        m.m_MirrorHealing = ConditionType::BrokenArmRight;
                                                        m.m_FlipHandSprite = true;
                                                    });
        ++n;
        CharacterTrigger* hand = c.leftHand ? patient->m_LeftTrigger.Get() : patient->m_RightTrigger.Get();
        Put(phone, hand);
        ASSERT_TRUE(On(phone, hand));
        EXPECT_EQ(patient->m_AnimationStateName, c.state);
        EXPECT_TRUE(patient->m_AnimationStateValue);
        Transform* t = phone->GetTransform();
        EXPECT_FLOAT_EQ(t->GetLocalScale().x, c.scaleX);
        EXPECT_NEAR(t->GetLocalPosition().x, 0.1f * c.scaleX, 1e-5);
        EXPECT_NEAR(t->GetLocalPosition().y, -0.2f, 1e-5);  // y and z are negated on both sides
        // Negating the set angle of 30 gives -30, which Euler angles report as 330. With the set
        // position (0.1, 0.2, -0.2) the left hand therefore shows x -0.1, y -0.2 and 330 degrees,
        // the right hand x 0.1, y -0.2 and 30 degrees.
        EXPECT_NEAR(t->GetLocalEulerAngles().z, c.leftHand ? 330.0f : 30.0f, 1e-3);
        // Healing is checked only after this wait, not straight after the mount.
        rt.Step(1.5f);
        EXPECT_FALSE(patient->m_SickMode()->m_IsSick);
        if (!c.leftHand) {
            // m_FlipHandSprite turns the hand's own sprite while the phone is held, and taking the
            // phone off must undo both the flip and the animation state.
            SpriteRenderer* handSprite = hand->GetTransform()->Find("Hand")->GetGameObject()->GetComponent<SpriteRenderer>();
            EXPECT_TRUE(handSprite->GetFlipY());
            Press(phone->GetGameObject());  // the touch takes it off
            EXPECT_FALSE(patient->m_AnimationStateValue);
            EXPECT_FALSE(handSprite->GetFlipY());
            Release(phone->GetGameObject());
        }
    }
}

// The phone's mirror condition does match this patient, but it counts only in the right hand. In
// the left hand the phone treats BrokenArm, so BrokenArmRight remains even after the same 1.5 s
// wait.
TEST_F(MountVariantTest, MirroredHealOnTheWrongSideHealsNothing) {
    Character* patient = AddCharacter("P", {0, 0, 0}, ConditionType::BrokenArmRight);
    rt.Frame();
    auto* phone = AddProp<AnimatingMirrorMount>("World/Floor0/Phone", {4, 3, 0}, MountType::RightHand,
                                                [](AnimatingMirrorMount& m) {
                                                    m.m_HealingType = ConditionType::BrokenArm;
                                                    m.m_MirrorHealing = ConditionType::BrokenArmRight;
                                                });
    Put(phone, patient->m_LeftTrigger.Get());
    rt.Step(1.5f);
    EXPECT_TRUE(patient->m_SickMode()->m_IsSick);
}

class TetherTest : public MountVariantTest {
protected:
    // The drip is a child of the machine, which stands at y 2 while the drip hangs at y 2.5, so
    // its home is the local position (0, 0.5, 0). The machine is also the centre of the limit,
    // with a radius of 6.
    void SetUp() override {
        GameObject* machine = Obj("World/Floor0/Machine");
        machine->GetTransform()->SetPosition({8, 2, 0});
        drip = AddProp<LimitedPositionMount>("World/Floor0/Machine/Drip", {8, 2.5f, 0}, MountType::RightHand,
                                             [&](LimitedPositionMount& m) {
                                                 m.m_LimitRadius = true;
                                                 m.m_Radius = 6;
                                                 m.m_CenterObj = machine->GetTransform();
                                                 m.m_DisabledGravity = true;
                                             });
        // Added after the drip's creation, so the drip's own lookup is what the test exercises.
        auto* home = drip->GetGameObject()->AddComponent<TweenLocalPosition>();
        // Only a duration is given here, no end points, and the tween stays disabled until the
        // drip needs it. The 0.5 s is what the click timings in the tests are measured against.
        home->duration = 0.5f;
        home->SetEnabled(false);
        drip->m_TweenReturn = home;
        auto* pump = drip->GetGameObject()->AddComponent<AudioSource>();
        // With play on awake off, a playing source proves that mounting started it.
        pump->SetPlayOnAwake(false);
        pump->SetClip(fixture::Clip("Pump", 5));
    }
    LimitedPositionMount* drip = nullptr;
};

// The limit has to travel two steps: from the drip to the patient holding it, and from the patient
// to the bed it is snapped to. Taking the drip off has to clear both, otherwise the bed would stay
// tied to the machine with nothing attached.
TEST_F(TetherTest, MountedDripTethersThePatientAndTheBedAndBothGoFreeWhenItComesOff) {
    GameObject* bedGo = Obj("World/Floor0/Bed");
    bedGo->GetTransform()->SetPosition({3, 0, 0});
    bedGo->AddComponent<BoxCollider2D>()->SetSize({2, 1});
    bedGo->AddComponent<ObjectBottom>();
    auto* bed = bedGo->AddComponent<AnimationSnapper>();
    bed->m_SnapTags = {"Patient"};
    auto* bedBody = bedGo->AddComponent<GravityObject>();
    bedBody->m_DontUseGravityOnStart = true;
    Character* patient = AddCharacter("P", {3, 0, 0}, ConditionType::Flu);
    rt.Frame();
    // The patient is snapped directly, without a drag, and the assertion below makes sure the bed
    // really is its parent before the tether is tested.
    bed->SimulateSnap(patient->GetGameObject());
    rt.Step(0.5f);
    ASSERT_EQ(patient->GetComponent<Snapper>()->m_Parent.Get(), bed);

    Put(drip, patient->m_RightTrigger.Get());
    ASSERT_TRUE(On(drip, patient->m_RightTrigger.Get()));
    EXPECT_TRUE(patient->IsLimited());
    EXPECT_TRUE(patient->m_LimitRadius);
    EXPECT_EQ(patient->m_Radius, 6.0f);
    EXPECT_EQ(patient->m_CenterObj.Get(), Obj("World/Floor0/Machine")->GetTransform());
    EXPECT_FALSE(patient->m_CanChangeFloor);
    // The drip itself is barred from changing floor too, along with the patient and the bed.
    EXPECT_FALSE(drip->m_CanChangeFloor);
    EXPECT_TRUE(bedBody->IsLimited());
    EXPECT_FALSE(bedBody->m_CanChangeFloor);
    EXPECT_TRUE(drip->GetComponent<AudioSource>()->IsPlaying());

    // The press alone frees everything: limits, floor changes and the pump sound are all checked
    // before the release.
    Press(drip->GetGameObject());  // the touch takes it off
    EXPECT_FALSE(patient->IsLimited());
    EXPECT_FALSE(bedBody->IsLimited());
    EXPECT_TRUE(patient->m_CanChangeFloor);
    EXPECT_TRUE(bedBody->m_CanChangeFloor);
    EXPECT_FALSE(drip->GetComponent<AudioSource>()->IsPlaying());
    // Clears earlier one-shots so that the counts below cover only the trip home.
    engine::testing::AudioRecorder::Clear();
    Release(drip->GetGameObject());
    EXPECT_EQ(drip->GetTransform()->GetParent(), Obj("World/Floor0/Machine")->GetTransform());
    // The click belongs to the end of the 0.5 s tween: at 0.45 s there is none yet, and at 0.55 s
    // there is exactly one.
    rt.Step(0.45f);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 0);
    rt.Step(0.1f);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);
    EXPECT_NEAR(Vector3::Distance(drip->GetTransform()->GetLocalPosition(), Vector3{0, 0.5f, 0}), 0, 1e-4);
}

TEST_F(TetherTest, DripOnAPatientInTheLiftIsRefusedAndSpringsHomeClickingAfterItsTween) {
    GameObject* car = Obj("World/Lift/Car");
    car->GetTransform()->SetPosition({0, 0, 0});
    // This tween marks the car as the elevator for the camera. The patient is parented under the
    // car before the first frame, so it counts as riding in the lift when the drip is released on
    // it.
    cam->m_ElevatorCollider = car->AddComponent<TweenLocalPosition>();
    cam->m_ElevatorCollider->SetEnabled(false);
    Character* patient = AddCharacter("P", {0, 0, 0}, ConditionType::Flu);
    patient->GetTransform()->SetParent(car->GetTransform());
    rt.Frame();
    Put(drip, patient->m_RightTrigger.Get());
    EXPECT_FALSE(drip->m_IsMounted);
    EXPECT_FALSE(patient->IsLimited());
    // The refused drip is already back under the machine here, but its tween has only just begun,
    // so no click has sounded.
    EXPECT_EQ(drip->GetTransform()->GetParent(), Obj("World/Floor0/Machine")->GetTransform());
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 0);
    rt.Step(0.55f);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);
    EXPECT_NEAR(drip->GetTransform()->GetPosition().y, 2.5f, 1e-4);
}

// Without m_TweenReturn the drip gets its parent back but keeps its position, and no click is
// played. The drop point (12, 4) is about 4.5 units from the machine at (8, 2), inside the radius
// of 6, so the limit does not alter the result. Gravity is disabled for the drip, so it does not
// fall during the wait.
TEST_F(TetherTest, WithoutAHomeTweenItGoesBackUnderItsParentWhereItIs) {
    drip->m_TweenReturn = nullptr;
    Press(drip->GetGameObject());
    DragTo(drip->GetGameObject(), {12, 4, 0});
    Release(drip->GetGameObject());
    rt.Step(1);
    EXPECT_EQ(drip->GetTransform()->GetParent(), Obj("World/Floor0/Machine")->GetTransform());
    EXPECT_NEAR(drip->GetTransform()->GetPosition().x, 12, 1e-4);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 0);
}

TEST_F(MountVariantTest, ArmsUpPoseMirrorsOnTheLeftAndFlipsOnTheRightOnlyWhenAsked) {
    struct Case {
        const char* name;
        bool left, dontFlip, mirroring;
        float scaleX, posX, angleZ;
    };
    // In the right hand m_DontFlip negates only the x scale, leaving position and angle as set. In
    // the left hand mirroring negates the x scale, the x position and the angle together (0.1
    // becomes -0.1, 30 becomes 330), and with m_UseMirroring off the set pose is used unchanged.
    const Case cases[] = {
        {"RightAsSet", false, false, true, 1, 0.1f, 30},
        {"RightDontFlipNegatesScale", false, true, true, -1, 0.1f, 30},
        {"LeftMirrors", true, false, true, -1, -0.1f, 330},
        {"LeftWithoutMirroringAsSet", true, false, false, 1, 0.1f, 30},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character* patient = AddCharacter("P" + std::to_string(n), {float(n) * 8, 0, 0});
        rt.Frame();
        auto* spray = AddProp<ArmsUpMount>("World/Floor0/Spray" + std::to_string(n), {float(n) * 8 + 4, 3, 0},
                                           MountType::RightHand, [&](ArmsUpMount& m) {
                                               m.m_DontFlip = c.dontFlip;
                                               m.m_UseMirroring = c.mirroring;
                                           });
        ++n;
        CharacterTrigger* hand = c.left ? patient->m_LeftTrigger.Get() : patient->m_RightTrigger.Get();
        Put(spray, hand);
        ASSERT_TRUE(On(spray, hand));
        Transform* t = spray->GetTransform();
        EXPECT_FLOAT_EQ(t->GetLocalScale().x, c.scaleX);
        EXPECT_NEAR(t->GetLocalPosition().x, c.posX, 1e-5);
        // Unlike with AnimatingMirrorMount, y keeps its sign in every case.
        EXPECT_NEAR(t->GetLocalPosition().y, 0.2f, 1e-5);
        EXPECT_NEAR(t->GetLocalEulerAngles().z, c.angleZ, 1e-3);
    }
}

// The bookkeeping and the placement part ways here: the right receiver still owns the prop through
// m_Trigger and m_MountedObject, while the transform hangs under the left one. Code that looks for
// the prop's owner must therefore not go by its parent.
TEST_F(MountVariantTest, LeftHandedPropDroppedOnTheRightHandEndsInTheLeft) {
    Character* patient = AddCharacter("P", {0, 0, 0});
    rt.Frame();
    auto* spoon = AddProp<MountToOtherHand>("World/Floor0/Spoon", {4, 3, 0}, MountType::RightHand,
                                            [](MountToOtherHand& m) { m.m_HandType = HandType::Left; });
    Put(spoon, patient->m_RightTrigger.Get());
    EXPECT_TRUE(spoon->m_IsMounted);
    EXPECT_EQ(spoon->m_Trigger.Get(), patient->m_RightTrigger.Get());
    EXPECT_EQ(patient->m_RightTrigger->m_MountedObject.Get(), spoon);
    EXPECT_EQ(spoon->m_OtherHand.Get(), patient->m_LeftTrigger.Get());
    EXPECT_EQ(spoon->GetTransform()->GetParent(), patient->m_LeftTrigger->GetTransform());
}

TEST_F(MountVariantTest, SelfAnimatingPropRunsItsAnimatorOnlyWhileHeld) {
    Character* patient = AddCharacter("P", {0, 0, 0});
    rt.Frame();
    GameObject* hoopGo = Obj("World/Floor0/Hoop");
    // The Animator has to be on the object before AddProp adds SelfAnimating and runs a frame,
    // because the prop is expected to have switched it off by then.
    auto* anim = hoopGo->AddComponent<Animator>();
    engine::AnimatorController ctl;
    ctl.parameters = {fixture::Param("InHands", engine::AnimatorControllerParameterType::Bool)};
    ctl.layers = {fixture::Layer("Base", {"Spin"})};
    anim->SetRuntimeAnimatorController(ctl);
    auto* hoop = AddProp<SelfAnimating>("World/Floor0/Hoop", {4, 3, 0}, MountType::Body,
                                        [](SelfAnimating& m) { m.m_LockAnimation = true; });
    EXPECT_FALSE(anim->IsEnabled());
    Put(hoop, patient->m_BodyTrigger.Get());
    ASSERT_TRUE(hoop->m_IsMounted);
    // The hoop hangs on the body bone itself, not on the receiver it was dropped on.
    EXPECT_EQ(hoop->GetTransform()->GetParent(), patient->GetTransform()->Find("Body1"));
    EXPECT_TRUE(anim->IsEnabled());
    EXPECT_TRUE(anim->GetBool("InHands"));
    // m_LockAnimation passes the lock on to the patient for as long as the prop is held; the touch
    // below has to release it together with the animator.
    EXPECT_TRUE(patient->m_LockedAnimation);
    Press(hoop->GetGameObject());
    EXPECT_FALSE(anim->IsEnabled());
    EXPECT_FALSE(anim->GetBool("InHands"));
    EXPECT_FALSE(patient->m_LockedAnimation);
    Release(hoop->GetGameObject());
}

// The ring's own collider is also at the point where it is dropped, so the test checks that it is
// neither counted as a target nor gets in the way of finding the stand.
TEST_F(MountVariantTest, MountOnlySitsOnTheTaggedTargetItsOwnCollidersDoNotHide) {
    GameObject* stand = Obj("World/Floor0/Stand");
    stand->SetTag("Stand");
    stand->GetTransform()->SetPosition({12, 0.5f, 0});
    stand->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    GameObject* ringGo = Obj("World/Floor0/Ring");
    ringGo->GetTransform()->SetPosition({16, 0.2f, 0});
    auto* box = ringGo->AddComponent<BoxCollider2D>();
    box->SetSize({0.3f, 0.3f});
    box->SetIsTrigger(true);
    ringGo->AddComponent<ObjectBottom>()->m_Center = {0, -0.15f, 0};
    auto* ring = rt.Scene().AddTo<MountOnly>(ringGo, [](MountOnly& m) {
        m.m_AvailableTags = {"Stand"};
        m.m_Position = {0, 0.5f, 0};
        m.m_IsUnmountable = true;
    });
    auto* ringBody = ringGo->AddComponent<GravityObject>();
    rt.Step(1);
    Press(ringGo);
    // The stand is a unit box around (12, 0.5), covering x 11.5 to 12.5 and y 0 to 1, so this
    // point lies inside it but off its centre. The mounted pose must then come from m_Position and
    // not from the drop point.
    DragTo(ringGo, {12.2f, 0.6f, -5});
    EXPECT_EQ(ring->m_Targets.size(), 1u);
    Release(ringGo);
    rt.Step(1);
    EXPECT_TRUE(ring->m_IsMounted);
    EXPECT_EQ(ring->m_CurrentMount.Get(), stand);
    EXPECT_EQ(ringGo->GetTransform()->GetParent(), stand->GetTransform());
    EXPECT_NEAR(ringGo->GetTransform()->GetLocalPosition().y, 0.5f, 1e-5);
    // Gravity must be off while mounted, or the ring would fall away from the stand; taking it off
    // turns gravity on again.
    EXPECT_FALSE(ringBody->m_UseGravity);

    Press(ringGo);  // unmountable: the touch takes it off
    EXPECT_FALSE(ring->m_IsMounted);
    EXPECT_TRUE(ringBody->m_UseGravity);
    // The ring started under the floor object but becomes a root object when taken off, not a
    // child of its former parent.
    EXPECT_EQ(ringGo->GetTransform()->GetParent(), nullptr);
    DragTo(ringGo, {20, 3, -5});  // away from the stand: no target in reach, it falls
    Release(ringGo);
    rt.Step(1.5f);
    EXPECT_FALSE(ring->m_IsMounted);
    // The object's bottom is 0.15 below its centre, so on ground at y 0 it comes to rest at 0.15.
    EXPECT_NEAR(ringGo->GetTransform()->GetPosition().y, 0.15f, 1e-3);
}

}  // namespace

// The character helpers of props: a custom raised-arm mount takes its own pose in the right hand only, and a
// prop with an emotion makes the head it is held against show it and, when asked, shut the eyes meanwhile.
TEST_F(MountVariantTest, CustomArmsUpPoseAndEmotionOnTheHead) {
    struct Case { const char* name; bool left; float angleZ; float posX; };
    // The right hand uses m_CPosition and m_CRotation as they are. The left hand ignores them and
    // takes the ordinary pose with x negated, so -0.1 becomes 0.1 while the angle stays at the
    // default 30 from AddProp.
    const Case cases[] = {{"RightHandTakesTheCustomPose", false, 45, 0.3f}, {"LeftHandKeepsTheReversedPose", true, 30, 0.1f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character* patient = AddCharacter("P" + std::to_string(n), {float(n) * 8, 0, 0});
        rt.Frame();
        auto* brush = AddProp<CustomArmsUpMount>("World/Floor0/Brush" + std::to_string(n), {float(n) * 8 + 4, 3, 0},
                                                 MountType::RightHand, [](CustomArmsUpMount& m) {
                                                     m.m_Position = {-0.1f, 0.2f, 0};
                                                     m.m_CPosition = {0.3f, 0.2f, 0};
                                                     m.m_CRotation = {0, 0, 45};
                                                 });
        ++n;
        CharacterTrigger* hand = c.left ? patient->m_LeftTrigger.Get() : patient->m_RightTrigger.Get();
        Put(brush, hand);
        ASSERT_TRUE(On(brush, hand));
        Transform* t = brush->GetTransform();
        EXPECT_NEAR(t->GetLocalPosition().x, c.posX, 1e-5);
        // Compares angles modulo a full turn: 390 against 30 leaves a difference of 360, whose
        // remainder is 0, so equal directions match however they are written.
        EXPECT_NEAR(std::remainder(t->GetLocalEulerAngles().z - c.angleZ, 360.0f), 0.0f, 1e-3);
    }

    Character* sitter = AddCharacter("Sitter", {40, 0, 0});
    rt.Frame();
    GameObject* fan = Obj("World/Floor0/Fan");
    fan->GetTransform()->SetPosition({44, 3, 0});
    fan->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    fan->AddComponent<ObjectBottom>();
    auto* moving = fan->AddComponent<MovingObject>();
    moving->m_CanOrder = false;
    auto* emotion = fan->AddComponent<EmotionOnTrigger>();
    emotion->m_Emotion = ExpressionType::Wow;
    emotion->m_CloseEyes = true;
    rt.Frame();
    GameObject* head = Obj("World/Floor0/Sitter/Body1/Spine1/Spine2/Spine3/Head 1/HatTrigger");
    // Placing the fan by hand creates the overlap without a press, which must not change the
    // expression.
    fan->GetTransform()->SetPosition(head->GetTransform()->GetPosition());  // not pressed: nothing
    rt.Frames(2);
    EXPECT_NE(sitter->m_CurrentEmotion, ExpressionType::Wow);
    // The fan is moved off the head again, so that the next overlap begins while it is pressed.
    fan->GetTransform()->SetPosition({44, 3, 0});
    rt.Frames(2);
    Press(fan);
    DragTo(fan, head->GetTransform()->GetPosition());
    EXPECT_EQ(sitter->m_CurrentEmotion, ExpressionType::Wow);
    Animator* eyes = Obj("World/Floor0/Sitter/Body1/Spine1/Spine2/Spine3/Head 1/Eyes")->GetComponent<Animator>();
    EXPECT_TRUE(eyes->GetBool("Close"));
    // The eyes have to open as soon as the fan is dragged away, while it is still held and before
    // any release.
    DragTo(fan, {44, 3, 0});
    EXPECT_FALSE(eyes->GetBool("Close"));
}
