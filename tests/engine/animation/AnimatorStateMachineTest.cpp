/*
 * Drives AnimatorStateMachine directly, without a scene or runtime, so time advances only by the
 * seconds passed to Step. Door builds a fresh two-layer controller that a test may edit before
 * handing it to SetController. Tests then set parameters or call Play, Step the machine and read
 * back state, normalized time and transition status. Events arrive through the callback given to
 * Step, which Recorder collects, and a null callback is accepted.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using P = AnimatorControllerParameterType;
using M = AnimatorConditionMode;

namespace {

// The defaults give a one-second looping state without a clip, which is what Idle uses unchanged.
AnimatorState State(std::string name, std::string clip = "", float length = 1.0f, bool loop = true) {
    AnimatorState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.length = length;
    s.loop = loop;
    return s;
}

AnimationEvent Event(float time, std::string function) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(function);
    return e;
}

// Door: Closed (1 s loop, event "Tick" at 0.25) --"Change" trigger--> Open (2 s, once, event "Opened" at 2);
// Open --"Change"--> Closed after exit time 1. Second layer "Hands" with states Idle and Reach.
std::shared_ptr<AnimatorController> Door() {
    // A new controller on each call, so edits made by one test or table row can't reach another.
    auto c = std::make_shared<AnimatorController>();
    c->name = "Door";
    // The values after the type are positional defaults in the order float, int, bool. Index
    // therefore passes 0 before its -1, and Locked passes two zeros before true.
    c->parameters = {{"Change", P::Trigger}, {"Locked", P::Bool, 0, 0, true}, {"Speed", P::Float, 1.5f},
                     {"Index", P::Int, 0, -1}};
    AnimatorControllerLayer base;
    base.name = "Base";
    AnimatorState closed = State("Closed", "door_closed", 1.0f, true);
    closed.events = {Event(0.25f, "Tick")};
    AnimatorState open = State("Open", "door_open", 2.0f, false);
    open.events = {Event(2.0f, "Opened")};
    base.states = {closed, open};
    // The optional true and 1.0f turn on the exit time and set it in normalized units, so Open can
    // leave only once its full 2 s have played. Base names no default state and starts in Closed,
    // its first.
    base.transitions = {{"Closed", "Open", {{M::If, "Change"}}},
                        {"Open", "Closed", {{M::If, "Change"}}, true, 1.0f}};
    AnimatorControllerLayer hands;
    hands.name = "Hands";
    hands.defaultWeight = 0.25f;
    hands.defaultState = "Reach";
    hands.states = {State("Idle"), State("Reach", "", 0.5f)};
    c->layers = {base, hands};
    return c;
}

struct Recorder {
    std::vector<std::string> calls;
    // The callback holds a pointer to this recorder, so the recorder must outlive the Step calls
    // that use it.
    std::function<void(const AnimationEvent&)> sink() {
        return [this](const AnimationEvent& e) { calls.push_back(e.functionName); };
    }
};

}  // namespace

TEST(AnimatorStateMachine, DefaultsAndReset) {
    AnimatorStateMachine sm;
    sm.SetController(Door());
    EXPECT_TRUE(sm.GetBool("Locked"));
    EXPECT_FLOAT_EQ(sm.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(sm.GetInteger("Index"), -1);
    EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("Closed"));
    EXPECT_TRUE(sm.GetCurrentStateInfo(1).IsName("Hands.Reach"));  // default state by name, full path
    EXPECT_FLOAT_EQ(sm.GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(sm.GetLayerWeight(1), 0.25f);

    // Moves parameters, weights, state and time away from their defaults, so that the checks after
    // Reset can't pass by accident.
    sm.SetBool("Locked", false);
    sm.SetInteger("Index", 3);
    sm.SetLayerWeight(1, 1.0f);
    sm.SetLayerWeight(0, 0.0f);  // the base layer always weighs 1
    sm.Play("Open");
    sm.Step(0.5, nullptr);
    EXPECT_FLOAT_EQ(sm.GetLayerWeight(0), 1.0f);
    sm.Reset();
    EXPECT_TRUE(sm.GetBool("Locked"));
    EXPECT_EQ(sm.GetInteger("Index"), -1);
    EXPECT_FLOAT_EQ(sm.GetLayerWeight(1), 0.25f);
    EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("Closed"));
    EXPECT_FLOAT_EQ(sm.GetCurrentStateInfo(0).normalizedTime, 0.0f);
}

TEST(AnimatorStateMachine, ParameterErrorsReportedAndHarmless) {
    AnimatorStateMachine sm;
    using R = AnimatorStateMachine::ParamResult;
    // Without a controller there are no parameters, so the result is the same as for an unknown
    // name.
    EXPECT_EQ(sm.SetBool("Locked", true), R::Missing);  // no controller
    sm.SetController(Door());
    EXPECT_EQ(sm.SetFloat("Nope", 1), R::Missing);
    EXPECT_EQ(sm.SetFloat("Index", 1), R::WrongType);
    EXPECT_EQ(sm.SetBool("Change", true), R::WrongType);  // triggers only through SetTrigger
    EXPECT_EQ(sm.SetTrigger("Locked"), R::WrongType);
    // The refused SetFloat above left the integer at its default.
    EXPECT_EQ(sm.GetInteger("Index"), -1);
    R r;
    // A getter reports trouble through the optional pointer and still returns a plain false, so
    // callers that pass no pointer can't tell a missing parameter from a false one.
    EXPECT_FALSE(sm.GetBool("Nope", &r));
    EXPECT_EQ(r, R::Missing);
    EXPECT_EQ(sm.SetTrigger("Change"), R::Ok);
    EXPECT_TRUE(sm.GetBool("Change"));  // a set trigger reads as true until consumed
}

TEST(AnimatorStateMachine, PlayKeepsRunningStateUnlessTimeGiven) {
    AnimatorStateMachine sm;
    sm.SetController(Door());
    EXPECT_TRUE(sm.Play("Open", 0));
    sm.Step(1.0, nullptr);
    EXPECT_FLOAT_EQ(sm.GetCurrentStateInfo(0).normalizedTime, 0.5f);  // half of the 2 s clip
    sm.Play("Open");                                                  // already playing: not restarted
    EXPECT_FLOAT_EQ(sm.GetCurrentStateInfo(0).normalizedTime, 0.5f);
    // Giving a time repositions the state even though it is already playing.
    sm.Play("Open", 0, 0.25f);
    EXPECT_FLOAT_EQ(sm.GetCurrentStateInfo(0).normalizedTime, 0.25f);
    // From 0.25, another 4 s of a 2 s state adds 2, so the normalized time is 2.25 and is not
    // clamped to 1.
    sm.Step(4.0, nullptr);  // a clip that does not loop keeps counting past its end
    EXPECT_FLOAT_EQ(sm.GetCurrentStateInfo(0).normalizedTime, 2.25f);

    // A failed Play returns false and leaves the running state as it was.
    EXPECT_FALSE(sm.Play("Missing"));
    EXPECT_FALSE(sm.Play("Idle", 0));  // exists only on layer 1
    EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("Open"));
    EXPECT_TRUE(sm.Play(AnimatorStateMachine::StringToHash("Idle")));  // -1 finds the layer that has it
    EXPECT_TRUE(sm.GetCurrentStateInfo(1).IsName("Idle"));
}

TEST(AnimatorStateMachine, EventsFireOncePerPassInOrder) {
    AnimatorStateMachine sm;
    sm.SetController(Door());
    Recorder rec;
    sm.Step(0.2, rec.sink());
    EXPECT_TRUE(rec.calls.empty());
    sm.Step(0.1, rec.sink());  // crosses 0.25
    EXPECT_EQ(rec.calls, std::vector<std::string>{"Tick"});
    // Time goes from 0.3 to 2.3, so one large step must report each pass it covers; with the first
    // Tick that makes three.
    sm.Step(2.0, rec.sink());  // loops twice more: 1.25 and 2.25
    EXPECT_EQ(rec.calls.size(), 3u);

    rec.calls.clear();
    // Playback then covers 0.5 to 0.6 only, and the skipped mark at 0.25 is not made up for.
    sm.Play("Closed", 0, 0.5f);  // a jump past the event fires nothing
    sm.Step(0.1, rec.sink());
    EXPECT_TRUE(rec.calls.empty());

    // The first step runs past 2 s and fires the event; the second goes on to 7.5 s, and since the
    // state doesn't loop the mark is not met again.
    sm.Play("Open", 0, 0.0f);  // event exactly at the end of a one-shot clip fires once
    sm.Step(2.5, rec.sink());
    sm.Step(5.0, rec.sink());
    EXPECT_EQ(rec.calls, std::vector<std::string>{"Opened"});
}

TEST(AnimatorStateMachine, SpeedZeroHoldsAndSpeedParameterScales) {
    auto c = Door();
    // Index 1 is Open, held still by zero speed, and index 0 is Closed, scaled by the Speed
    // parameter's default of 1.5.
    c->layers[0].states[1].speed = 0.0f;
    c->layers[0].states[0].speedParameter = "Speed";
    AnimatorStateMachine sm;
    sm.SetController(c);
    sm.Step(0.5, nullptr);
    EXPECT_FLOAT_EQ(sm.GetCurrentStateInfo(0).normalizedTime, 0.75f);  // 0.5 s x 1.5
    sm.Play("Open", 0, 0.4f);
    sm.Step(3.0, nullptr);
    EXPECT_FLOAT_EQ(sm.GetCurrentStateInfo(0).normalizedTime, 0.4f);
}

// Each row may edit a fresh Door, then drives the machine and is judged on layer 0 alone. During a
// blend the current state is still the source: with a 0.5 s duration, 0.3 s after the start
// reports Closed and in transition, while 0.5 s after it reports Open.
TEST(AnimatorStateMachine, Transitions) {
    struct Case {
        const char* name;
        std::function<void(AnimatorController&)> edit;
        std::function<void(AnimatorStateMachine&)> drive;
        const char* state;
        bool inTransition;
    };
    const Case cases[] = {
        {"TriggerFiresAndIsConsumed", nullptr,
         [](AnimatorStateMachine& sm) { sm.SetTrigger("Change"); sm.Step(0.1, nullptr); sm.Step(0.1, nullptr); },
         "Open", false},
        {"ExitTimeWaitsForEndOfSource", nullptr,
         [](AnimatorStateMachine& sm) {
             sm.Play("Open");
             sm.SetTrigger("Change");
             // 1.9 s of 2 s is a normalized 0.95, short of 1, so the pending trigger isn't enough.
             sm.Step(1.9, nullptr);  // trigger set but exit time 1 of a 2 s clip not reached
         },
         "Open", false},
        {"ExitTimeReachedSwitches", nullptr,
         [](AnimatorStateMachine& sm) { sm.Play("Open"); sm.SetTrigger("Change"); sm.Step(2.0, nullptr); },
         "Closed", false},
        {"ResetTriggerCancels", nullptr,
         [](AnimatorStateMachine& sm) { sm.SetTrigger("Change"); sm.ResetTrigger("Change"); sm.Step(0.1, nullptr); },
         "Closed", false},
        {"BoolAndIntConditions",
         [](AnimatorController& c) {
             // Both conditions must hold together. Locked starts true and Index starts at -1, so
             // clearing Locked alone doesn't open the door; Index must also exceed 1.
             c.layers[0].transitions = {{"Closed", "Open", {{M::IfNot, "Locked"}, {M::Greater, "Index", 1}}}};
         },
         [](AnimatorStateMachine& sm) {
             sm.SetBool("Locked", false);
             sm.Step(0.1, nullptr);  // Index -1: stays
             sm.SetInteger("Index", 2);
             sm.Step(0.1, nullptr);
         },
         "Open", false},
        {"AnyStateNeverIntoItself",
         [](AnimatorController& c) { c.layers[0].transitions = {{"", "Closed", {{M::IfNot, "Locked"}}}}; },
         [](AnimatorStateMachine& sm) {
             // The condition stays true through both steps, but the target is the state already
             // playing, so no transition begins.
             sm.SetBool("Locked", false);
             sm.Step(0.6, nullptr);
             sm.Step(0.6, nullptr);
         },
         "Closed", false},
        {"FractionalExitTimeOncePerLoop",
         [](AnimatorController& c) { c.layers[0].transitions = {{"Closed", "Open", {}, true, 0.5f}}; },
         [](AnimatorStateMachine& sm) { sm.Step(0.4, nullptr); },
         "Closed", false},
        {"BlendShowsSourceUntilDone",
         [](AnimatorController& c) { c.layers[0].transitions[0].duration = 0.5f; },
         [](AnimatorStateMachine& sm) { sm.SetTrigger("Change"); sm.Step(0.1, nullptr); sm.Step(0.3, nullptr); },
         "Closed", true},
        {"BlendEnds",
         [](AnimatorController& c) { c.layers[0].transitions[0].duration = 0.5f; },
         [](AnimatorStateMachine& sm) { sm.SetTrigger("Change"); sm.Step(0.1, nullptr); sm.Step(0.5, nullptr); },
         "Open", false},
        {"NoConditionsNoExitTimeNeverFires",
         [](AnimatorController& c) { AnimatorStateTransition t;
             // Filled in field by field so that the exit-time members keep their defaults. With no
             // condition either, nothing can start the transition, even over five loops.
             t.from = "Closed";
             t.to = "Open";
             c.layers[0].transitions = {t}; },
         [](AnimatorStateMachine& sm) { sm.Step(5, nullptr); },
         "Closed", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ctl = Door();
        // Edits come before SetController, so the machine is set up from the changed controller.
        // Rows without an edit hold a null function, which must not be called.
        if (c.edit) c.edit(*ctl);
        AnimatorStateMachine sm;
        sm.SetController(ctl);
        c.drive(sm);
        EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName(c.state)) << sm.GetCurrentStateInfo(0).name;
        EXPECT_EQ(sm.IsInTransition(0), c.inTransition);
    }
}

TEST(AnimatorStateMachine, TransitionAfterFractionalExitTimeCarriesOn) {
    auto c = Door();
    c->layers[0].transitions = {{"Closed", "Open", {{M::If, "Change"}}, true, 0.5f}};
    AnimatorStateMachine sm;
    sm.SetController(c);
    // An exit time below 1 recurs on each loop, at 0.5, 1.5 and so on. Passing a mark without the
    // trigger does not use up the transition.
    sm.Step(0.6, nullptr);  // passes 0.5 with no trigger
    sm.SetTrigger("Change");
    // The trigger is now set, but 0.6 to 1.2 contains no mark, so it stays pending.
    sm.Step(0.6, nullptr);  // 1.2: no crossing of a 0.5 mark
    EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("Closed"));
    sm.Step(0.4, nullptr);  // crosses 1.5
    EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("Open"));
    // Taking the transition consumed the trigger.
    EXPECT_FALSE(sm.GetBool("Change"));
    EXPECT_EQ(sm.GetCurrentClipInfo(0).size(), 1u);
    EXPECT_EQ(sm.GetCurrentClipInfo(0)[0].clip, "door_open");
    EXPECT_TRUE(sm.GetCurrentClipInfo(1).empty());  // Reach has no clip
}

// A handler may call back into the machine while Step is running. The 0.5 s step covers both
// events, but the reset at 0.1 drops the one at 0.2.
TEST(AnimatorStateMachine, HandlerThatResetsEndsTheStep) {
    auto c = Door();
    c->layers[0].states[0].events = {Event(0.1f, "Reset"), Event(0.2f, "Late")};
    AnimatorStateMachine sm;
    sm.SetController(c);
    std::vector<std::string> calls;
    sm.Step(0.5, [&](const AnimationEvent& e) {
        calls.push_back(e.functionName);
        if (e.functionName == "Reset") sm.Reset();
    });
    EXPECT_EQ(calls, std::vector<std::string>{"Reset"});
    // Reach lasts 0.5 s, so had this layer still been stepped it would stand at 1.0 rather than 0.
    EXPECT_FLOAT_EQ(sm.GetCurrentStateInfo(1).normalizedTime, 0.0f);  // later layers not stepped either
}
