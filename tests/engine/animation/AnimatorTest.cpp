/*
 * Runs Animator components through simulated time and checks playback position, parameters, layer
 * weights and event delivery. Fixture supplies the usual setting: a runtime, an object holding an
 * animator and an EventSink, and the controller built by Walker(). Stepping the runtime moves the
 * clips forward, and an event that is passed is matched by name against the methods registered in
 * EventSink::Reflect, whose bodies append to calls. The tests then compare that list and the state
 * info of layer 0 with values worked out from clip length, speed and time scale.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::testing::TestRuntime;

namespace {

// Receives animation events by name, like a scene component would.
class EventSink : public MonoBehaviour {
public:
    // One entry per delivered event, in order of arrival, so a test can check order and arguments
    // together.
    std::vector<std::string> calls;
    bool deactivateOnStep = false;

    // An event's functionName has to match one of the strings given here. A name that is not
    // registered reaches no method of this class.
    static void Reflect(Reflector<EventSink>& r) {
        r.Base<MonoBehaviour>();
        r.Method("Step", &EventSink::Step);
        r.Method("Say", &EventSink::Say);
        r.Method("Count", &EventSink::Count);
    }
    void Step() {
        // The cut applies to the number alone: std::to_string writes six decimals, so 1.05 becomes
        // "1.050000" and then "1.05".
        calls.push_back("Step@" + std::to_string(Time::GetTime()).substr(0, 4));
        // Switches the object off from inside the event call, while the step that fired the event
        // is still running.
        if (deactivateOnStep) GetGameObject()->SetActive(false);
    }
    void Say(std::string s) { calls.push_back("Say:" + s); }
    void Count(int n) { calls.push_back("Count:" + std::to_string(n)); }
};

AnimatorState State(std::string name, float length, bool loop = true) {
    AnimatorState s;
    s.name = std::move(name);
    // Built from s.name because the parameter has just been moved from. "Walk" gives "Walk_clip".
    s.clip = s.name + "_clip";
    s.length = length;
    s.loop = loop;
    return s;
}

AnimationEvent Event(float time, std::string fn) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(fn);
    return e;
}

// Walk (2 s loop, "Step" at 1 s) and Wave (1 s, events with each kind of argument); bool "Happy", int "Pose".
AnimatorController Walker() {
    AnimatorController c;
    AnimatorControllerParameter happy;
    happy.name = "Happy";
    happy.type = AnimatorControllerParameterType::Bool;
    AnimatorControllerParameter pose;
    pose.name = "Pose";
    pose.type = AnimatorControllerParameterType::Int;
    // A default other than 0 lets a test tell a return to the default from a plain clearing to
    // zero.
    pose.defaultInt = -1;
    c.parameters = {happy, pose};
    AnimatorControllerLayer base;
    base.name = "Base";
    AnimatorState walk = State("Walk", 2.0f);
    walk.events = {Event(1.0f, "Step")};
    AnimatorState wave = State("Wave", 1.0f, false);
    AnimationEvent say = Event(0.1f, "Say");
    say.stringParameter = "hi";
    AnimationEvent count = Event(0.2f, "Count");
    count.intParameter = 3;
    // The last event names a method that EventSink does not register, so playing Wave also covers
    // a lookup that finds nothing.
    wave.events = {say, count, Event(0.3f, "NoSuchMethod")};
    // Walk has to stay first: tests that never call Play, or whose Play fails, expect to find the
    // animator in Walk.
    base.states = {walk, wave};
    AnimatorControllerLayer sway;
    sway.name = "Sway";
    sway.states = {State("Idle", 1.0f)};
    c.layers = {base, sway};
    return c;
}

// Members are initialised in declaration order, so the runtime exists before the object is
// created, and the object before its components. Moving rt down would break that.
struct Fixture {
    TestRuntime rt;
    GameObject* go = GameObject::Create("Walker");
    Animator* animator = go->AddComponent<Animator>();
    EventSink* sink = go->AddComponent<EventSink>();
    Fixture() { animator->SetRuntimeAnimatorController(Walker()); }
};

}  // namespace

TEST(Animator, PlayAdvancesWithGameTimeAndFiresEventByName) {
    Fixture f;
    f.animator->Play("Walk");
    // 1 s of a 2 s clip is a normalized time of 0.5; the tolerance of 0.02 allows for 0.04 s of
    // clip time.
    f.rt.Step(1.0f);  // half of the 2 s clip
    EXPECT_TRUE(f.animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(f.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
    // Goes clearly past the event at 1 s, so the count does not depend on which side of that
    // moment the first step ended.
    f.rt.Step(0.1f);
    ASSERT_EQ(f.sink->calls.size(), 1u);
    EXPECT_EQ(f.sink->calls[0].substr(0, 5), "Step@");
    // The total is now 3.1 s. The event falls at 1 s and, in the second pass, at 3 s, which makes
    // two calls.
    f.rt.Step(2.0f);  // one more loop, one more event
    EXPECT_EQ(f.sink->calls.size(), 2u);
}

TEST(Animator, EventArgumentsReachTheMethodAndUnknownNamesAreIgnored) {
    Fixture f;
    f.animator->Play("Wave");
    // Half a second passes the events at 0.1, 0.2 and 0.3 s. The third has no method, so two
    // entries remain, in time order.
    f.rt.Step(0.5f);
    EXPECT_EQ(f.sink->calls, (std::vector<std::string>{"Say:hi", "Count:3"}));
}

TEST(Animator, DeactivationResetsButDisablingKeeps) {
    Fixture f;
    f.animator->SetBool("Happy", true);
    f.animator->SetInteger("Pose", 2);
    f.animator->SetLayerWeight(1, 0.7f);
    f.animator->Play("Wave");

    f.animator->SetEnabled(false);  // a switched-off animator keeps everything and stands still
    f.rt.Step(0.5f);
    f.animator->SetEnabled(true);
    EXPECT_TRUE(f.animator->GetBool("Happy"));
    EXPECT_FLOAT_EQ(f.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_TRUE(f.sink->calls.empty());

    // Unlike disabling the component, switching the object off and on puts parameters back to
    // their defaults, the layer weight to 0 and playback to the first state, although Wave was
    // chosen above.
    f.go->SetActive(false);
    f.go->SetActive(true);
    EXPECT_FALSE(f.animator->GetBool("Happy"));
    EXPECT_EQ(f.animator->GetInteger("Pose"), -1);
    EXPECT_FLOAT_EQ(f.animator->GetLayerWeight(1), 0.0f);
    EXPECT_TRUE(f.animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST(Animator, ParentDeactivationAlsoResets) {
    TestRuntime rt;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->GetTransform());
    auto* animator = child->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Walker());
    animator->SetBool("Happy", true);
    // Only the parent is switched; the child becomes inactive through the hierarchy and must reset
    // all the same.
    parent->SetActive(false);
    animator->SetInteger("Pose", 5);  // calls on an inactive object still work
    EXPECT_EQ(animator->GetInteger("Pose"), 5);
    parent->SetActive(true);
    EXPECT_FALSE(animator->GetBool("Happy"));
}

TEST(Animator, UpdateModeChoosesTheClock) {
    Fixture f;
    GameObject* other = GameObject::Create("Ui");
    auto* ui = other->AddComponent<Animator>();
    ui->SetRuntimeAnimatorController(Walker());
    ui->updateMode = AnimatorUpdateMode::UnscaledTime;
    f.animator->speed = 2.0f;
    // With game time stopped, the first animator stays at 0 despite its speed of 2, while the
    // unscaled one covers 0.5 s of 2 s, which is 0.25.
    Time::SetTimeScale(0.0f);
    f.rt.Step(0.5f);
    EXPECT_FLOAT_EQ(f.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_NEAR(ui->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 0.02f);
    Time::SetTimeScale(1.0f);
    // Speed 2 turns 0.5 s of game time into 1 s of the 2 s clip, hence 0.5.
    f.rt.Step(0.5f);
    EXPECT_NEAR(f.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);  // speed 2
}

TEST(Animator, EventHandlerMayDeactivateTheObject) {
    Fixture f;
    f.sink->deactivateOnStep = true;
    f.animator->Play("Walk");
    // Passes the event at 1 s, whose handler deactivates the object in the middle of the step.
    // After reactivation the state must start at 0, with nothing left over from the rest of that
    // step.
    f.rt.Step(1.2f);
    EXPECT_EQ(f.sink->calls.size(), 1u);
    EXPECT_FALSE(f.go->IsActiveSelf());
    f.go->SetActive(true);
    EXPECT_FLOAT_EQ(f.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST(Animator, UnknownNamesWarnOncePerName) {
    Fixture f;
    // Empties the log first, so the count below covers only the calls that follow.
    Debug::ClearEntries();
    f.animator->SetBool("Missing", true);
    f.animator->SetBool("Missing", false);
    // Pose exists but is an int, so this is a type mismatch and not a missing name.
    f.animator->SetFloat("Pose", 1.0f);
    f.animator->Play("Nowhere");
    int warnings = 0;
    // Each comparison adds 0 or 1, counting the messages that name this object. Two calls with
    // "Missing" give one warning, and "Pose" and "Nowhere" one each, so the sum is 3.
    for (const auto& e : Debug::Entries()) warnings += e.text.find("Animator on \"Walker\"") != std::string::npos;
    EXPECT_EQ(warnings, 3);
    EXPECT_TRUE(f.rt.HasLog("parameter \"Missing\" does not exist"));
    EXPECT_TRUE(f.rt.HasLog("parameter \"Pose\" is not a float"));
    EXPECT_TRUE(f.rt.HasLog("state \"Nowhere\" could not be found"));
    EXPECT_TRUE(f.animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST(Animator, WithoutControllerEverythingIsHarmless) {
    TestRuntime rt;
    auto* animator = GameObject::Create("Empty")->AddComponent<Animator>();
    EXPECT_FALSE(animator->HasController());
    animator->Play("Idle");
    // There is no layer 3 without a controller; the value is dropped and reads back as 0.
    animator->SetLayerWeight(3, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(3), 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty());
    rt.Step(0.1f);
}
