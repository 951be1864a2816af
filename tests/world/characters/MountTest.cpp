/*
 * Runs a character and loose props through whole press, drag and release gestures and checks which
 * receiver each prop ends on. SetUp builds one patient and caches its hand, body and head
 * receivers; Prop makes a prop, Put performs the gesture, and On reads the result from the prop's
 * side. Frames and steps between the calls let starts, overlaps and falls happen, so their order
 * matters. The tests cover replacement between props, the release distance, refusal, healing,
 * permanent and preset props, and the arm that reaches for a nearby one.
 */
#include "CharacterFixture.h"

#include "world/characters/AnimatingMount.h"
#include "world/characters/ArmsUpMount.h"

using namespace engine;

namespace {

class MountTest : public CharacterTest {
protected:
    // The receivers are read only after a frame has run on the new character. The patient is sick
    // with BrokenArmRight, which the healing test relies on.
    void SetUp() override {
        patient = AddCharacter("A", {0, 0, 0}, ConditionType::BrokenArmRight);
        rt.Frame();
        right = patient->m_RightTrigger.Get();
        left = patient->m_LeftTrigger.Get();
        body = patient->m_BodyTrigger.Get();
        head = patient->GetTransform()->Find("Body1/Spine1/Spine2/Spine3/Head 1/HatTrigger")->GetGameObject()->GetComponent<HatTrigger>();
    }
    // Each call places its prop one unit further along x (10, 11, 12 and so on), so waiting props
    // stay apart and clear of the patient at x 0. The frame lets the prop start before a test
    // touches it.
    MountRefactor* Prop(const std::string& name, MountType type, ConditionType heals = ConditionType::None) {
        MountRefactor* m = AddMount(name, {10 + float(props++), 3, 0}, type, heals);
        rt.Frame();
        return m;
    }
    // Press, drag over the receiver, hold there past its 0.6 s re-check (the prop may have been lying over
    // it already), release (offset from it).
    void Put(MountRefactor* m, CharacterTrigger* on, Vector3 releaseOffset = {}) {
        GameObject* g = m->GetGameObject();
        Press(g);
        DragTo(g, on->GetTransform()->GetPosition());
        rt.Step(0.7f);
        // Sets the exact release point after the drag, so a test can probe the distance limit with
        // releaseOffset instead of depending on where the drag left the prop.
        g->GetTransform()->SetPosition(on->GetTransform()->GetPosition() + releaseOffset);
        Release(g);
        rt.Frame();
    }
    // Does not look at the receiver's m_MountedObject: that holds only the latest prop, while
    // earlier ones of another type may still be mounted.
    static bool On(MountRefactor* m, CharacterTrigger* t) {
        return m->m_IsMounted && m->m_Trigger.Get() == t && m->GetTransform()->GetParent() == t->GetTransform();
    }
    Character* patient = nullptr;
    CharacterTrigger* right = nullptr;
    CharacterTrigger* left = nullptr;
    CharacterTrigger* body = nullptr;
    HatTrigger* head = nullptr;
    int props = 0;
};

TEST_F(MountTest, PropsOfDifferentTypesShareAReceiver) {
    MountRefactor* hat = Prop("Hat", MountType::Hat);
    MountRefactor* glasses = Prop("Glasses", MountType::Glasses);
    MountRefactor* hat2 = Prop("Hat2", MountType::Hat);
    Put(hat, head);
    Put(glasses, head);
    EXPECT_TRUE(On(hat, head));
    EXPECT_TRUE(On(glasses, head));
    EXPECT_EQ(head->m_MountedObject.Get(), glasses);
    Put(hat2, head);  // the glasses were last: the first hat is not replaced
    EXPECT_TRUE(On(hat, head));
    EXPECT_TRUE(On(hat2, head));
}

// Every prop goes to the right receiver whatever its type, so only the pair of types decides the
// outcome. In the second row a LeftHand prop joins a RightHand one and both stay; in the third a
// RightHand prop pushes out a BothHands one.
TEST_F(MountTest, HandPropsReplaceByTypeOrHandsPair) {
    struct Case {
        const char* name;
        MountType held, next;
        bool heldDropped;
    };
    const Case cases[] = {{"BothHandsDropsRightHand", MountType::RightHand, MountType::BothHands, true},
                          {"LeftHandKeepsRightHand", MountType::RightHand, MountType::LeftHand, false},
                          {"RightHandDropsBothHands", MountType::BothHands, MountType::RightHand, true},
                          {"SameTypeReplaces", MountType::RightHand, MountType::RightHand, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountRefactor* first = Prop(std::string(c.name) + "1", c.held);
        MountRefactor* second = Prop(std::string(c.name) + "2", c.next);
        Put(first, right);
        ASSERT_TRUE(On(first, right));
        Put(second, right);
        EXPECT_TRUE(On(second, right));
        EXPECT_EQ(On(first, right), !c.heldDropped);
        if (c.heldDropped) {
            rt.Step(1);  // dropped in front of the character, onto the ground
            EXPECT_NEAR(first->GetTransform()->GetPosition().y, 0.2f, 1e-3f);
        }
        // Both props go, so the next case starts with an empty right hand.
        for (MountRefactor* m : {first, second}) Destroy(m->GetGameObject());
        rt.Frame();
    }
}

// Checks both directions: the coat clears the two hands at once, then a single hand prop is enough
// to clear the coat.
TEST_F(MountTest, BodyAndHandsDropEachOthersProps) {
    MountRefactor* rightProp = Prop("Phone", MountType::RightHand);
    MountRefactor* leftProp = Prop("Cup", MountType::LeftHand);
    MountRefactor* coat = Prop("Coat", MountType::Body);
    Put(rightProp, right);
    Put(leftProp, left);
    Put(coat, body);
    EXPECT_TRUE(On(coat, body));
    EXPECT_FALSE(rightProp->m_IsMounted);
    EXPECT_FALSE(leftProp->m_IsMounted);
    EXPECT_EQ(right->m_MountedObject.Get(), nullptr);
    rt.Step(1);  // the dropped props land
    Put(rightProp, right);
    EXPECT_TRUE(On(rightProp, right));
    EXPECT_FALSE(coat->m_IsMounted);
}

// The limit is strict: a release 0.99 away mounts, one exactly 1.0 away does not. The second prop
// goes to the other hand, which is still empty, so the distance alone can account for the refusal.
TEST_F(MountTest, ReleaseMustBeCloserThanOneUnit) {
    MountRefactor* near = Prop("Near", MountType::LeftHand);
    MountRefactor* far = Prop("Far", MountType::LeftHand);
    Put(near, left, {0.99f, 0, 0});
    EXPECT_TRUE(On(near, left));
    Put(far, right, {1.0f, 0, 0});
    EXPECT_FALSE(far->m_IsMounted);
}

// The same prop is tried twice on the same hand and only m_LockedAnimation changes in between, so
// the refusal can come from nothing else. The prop is built by hand because Prop makes a plain
// MountRefactor.
TEST_F(MountTest, AnimatingPropIsRefusedOnALockedCharacter) {
    GameObject* g = Obj("World/Floor0/Magazine");
    g->GetTransform()->SetPosition({10, 3, 0});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({0.4f, 0.4f});
    auto* magazine = g->AddComponent<AnimatingMount>();
    magazine->m_Type = MountType::RightHand;
    rt.Frame();
    patient->m_LockedAnimation = true;
    Put(magazine, right);
    EXPECT_TRUE(rt.HasLog("cant add on locked")) << rt.LogText();
    EXPECT_FALSE(magazine->m_IsMounted);
    patient->m_LockedAnimation = false;
    rt.Step(1);  // it fell
    Put(magazine, right);
    EXPECT_TRUE(On(magazine, right));
}

TEST_F(MountTest, MountHealsTheMatchingConditionAndATouchTakesItOff) {
    MountRefactor* cast = Prop("LegCast", MountType::LeftHand, ConditionType::BrokenLeg);
    // The cast treats BrokenLeg while the patient has BrokenArmRight, so mounting it must leave
    // the patient sick.
    Put(cast, left);
    EXPECT_TRUE(patient->m_SickMode()->m_IsSick);
    MountRefactor* sling = Prop("Sling", MountType::RightHand, ConditionType::BrokenArmRight);
    Put(sling, right);
    EXPECT_FALSE(patient->m_SickMode()->m_IsSick);
    // A press without any drag is enough to unmount, and the prop goes back under the floor before
    // the release.
    Press(sling->GetGameObject());
    EXPECT_FALSE(sling->m_IsMounted);
    EXPECT_EQ(sling->GetTransform()->GetParent(), floor->GetTransform());
    EXPECT_EQ(right->m_MountedObject.Get(), nullptr);
    Release(sling->GetGameObject());
}

// Mounting with m_CanUnmount off disables the prop's collider, so the press has no effect. The
// forced ReleaseObject call must switch the collider back on, or the prop could not be picked up
// again.
TEST_F(MountTest, PermanentPropIgnoresTouchesUntilForcedOff) {
    MountRefactor* watch = Prop("Watch", MountType::LeftHand);
    watch->m_CanUnmount = false;
    Put(watch, left);
    ASSERT_TRUE(On(watch, left));
    EXPECT_FALSE(watch->GetComponent<Collider2D>()->IsEnabled());
    Press(watch->GetGameObject());
    EXPECT_TRUE(On(watch, left));
    Release(watch->GetGameObject());
    left->ReleaseObject(watch, true);
    EXPECT_FALSE(watch->m_IsMounted);
    EXPECT_TRUE(watch->GetComponent<Collider2D>()->IsEnabled());
}

// A receiver the prop sat on before keeps its Down registration; nearer than the current one it must not
// take the touch.
TEST_F(MountTest, StaleNearerReceiverStealsNothing) {
    Character* other = AddCharacter("B", {5, 0, 0});
    rt.Frame();
    MountRefactor* toy = Prop("Toy", MountType::RightHand);
    Put(toy, right);
    Press(toy->GetGameObject());  // off A's hand; A's Down registration stays
    Release(toy->GetGameObject());
    rt.Step(1);
    CharacterTrigger* theirs = other->m_RightTrigger.Get();
    Put(toy, theirs);
    ASSERT_TRUE(On(toy, theirs));
    // A's hand right where the prop is: A is now the nearest Down partner.
    Vector3 d = toy->GetTransform()->GetPosition() - right->GetTransform()->GetPosition();
    // Shifting the whole patient by the difference puts A's right receiver exactly on the prop, at
    // distance zero, while the prop stays parented to B's hand.
    patient->GetTransform()->SetPosition(patient->GetTransform()->GetPosition() + d);
    Press(toy->GetGameObject());
    EXPECT_TRUE(On(toy, theirs));
    EXPECT_EQ(theirs->m_MountedObject.Get(), toy);
    Release(toy->GetGameObject());
}

TEST_F(MountTest, PresetPropIsMountedSilentlyAndTakenOffByATouch) {
    // A character whose left hand holds a prop from the scene, set before its first frame.
    MountRefactor* preset = AddMount("Preset", {20, 3, 0}, MountType::LeftHand);
    // The prop is given a sound, so the count of zero below shows that preset mounting is silent
    // and not that there was nothing to play.
    preset->m_HasMountSound = true;
    preset->m_SoundType = CustomSoundType::Bling;
    Character* c = AddCharacter("C", {-8, 0, 0});
    // The receiver is found by its path and filled before any frame runs on this character, so its
    // start already finds the prop in the hand.
    c->GetTransform()->Find(Character::kLeftHandPath)->GetGameObject()->GetComponent<CharacterTrigger>()->m_MountedObject = preset;
    engine::testing::AudioRecorder::Clear();
    rt.Frame();
    EXPECT_TRUE(preset->m_IsMounted);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::Bling)), 0);
    Press(preset->GetGameObject());
    EXPECT_FALSE(preset->m_IsMounted);
    Release(preset->GetGameObject());
}

TEST_F(MountTest, EmptyHandReachesForANearArmsUpProp) {
    GameObject* g = Obj("World/Floor0/Dryer");
    g->GetTransform()->SetPosition({10, 3, 0});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({0.4f, 0.4f});
    auto* dryer = g->AddComponent<ArmsUpMount>();
    dryer->m_Type = MountType::RightHand;
    rt.Frame();
    Press(g);
    // The prop stays pressed and is never released here: the arm reacts to a held prop 0.3 away,
    // before any mounting.
    DragTo(g, right->GetTransform()->GetPosition() + Vector3{0.3f, 0, 0});
    rt.Step(0.1f);
    EXPECT_NEAR(right->m_CurrentHandWeight, 3 * 0.14f, 0.07f);  // 3 per second, since the overlap began
    rt.Step(0.3f);
    // At 3 per second the weight would pass 1 by now, so 0.5 is a cap. Layer 4 of the animator
    // carries the same weight.
    EXPECT_FLOAT_EQ(right->m_CurrentHandWeight, 0.5f);
    EXPECT_FLOAT_EQ(patient->m_Animator->GetLayerWeight(4), 0.5f);
    // At 1.5 units the prop is out of reach, and 0.4 s is enough for the weight to fall from 0.5
    // back to zero.
    g->GetTransform()->SetPosition(right->GetTransform()->GetPosition() + Vector3{1.5f, 0, 0});
    rt.Step(0.4f);
    EXPECT_FLOAT_EQ(right->m_CurrentHandWeight, 0.0f);
    Release(g);
}

}  // namespace
