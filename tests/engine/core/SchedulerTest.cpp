/*
 * Runs sequences, delayed calls by name, messages and events against a TestRuntime whose time
 * moves only when a test calls Frame, Frames or Step. Worker, Courier and Guarded record what ran
 * in counters and step lists, which the tests compare with the number of frames driven. A sequence
 * runs inside StartCoroutine up to its first wait, so counts include that first pass as well as
 * one per frame. Much of the file deals with endings: what still runs after a stop, a
 * deactivation, a destroy or an exception.
 */
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::MonoBehaviour;
using engine::Ref;
using engine::Sequence;
using engine::testing::TestRuntime;

namespace {

// Offers one sequence for each kind of wait, plus plain methods for calls by name and for events.
// Only Tick and Say are registered in Reflect, so only they can be called by name.
class Worker : public MonoBehaviour {
public:
    int ticks = 0;
    // Never reset, so tests compare it with a value taken beforehand instead of with a fixed
    // number.
    static inline int totalTicks = 0;  // survives the component
    std::vector<std::string> steps;
    static void Reflect(engine::Reflector<Worker>& r) {
        r.Base<MonoBehaviour>();
        r.Method("Tick", &Worker::Tick);
        r.Method("Say", &Worker::Say);
    }
    void Tick() {
        ++ticks;
        ++totalTicks;
    }
    void Say(const std::string& s) { steps.push_back(s); }
    // Adds its argument instead of 1, so raising an event with 1 makes ticks equal to the number
    // of calls.
    void OnScored(int points) { ticks += points; }

    // Waits on the scaled clock first and on the real one second. The step recorded after each
    // wait shows which of them is still pending when the time scale is 0.
    Sequence Waits(float game, float real) {
        co_await engine::WaitForSeconds{game};
        steps.push_back("game");
        co_await engine::WaitForSecondsRealtime{real};
        steps.push_back("real");
    }
    Sequence Inner() {
        steps.push_back("inner-start");
        co_await engine::NextFrame{};
        steps.push_back("inner-end");
    }
    // Awaiting another sequence suspends this one until Inner has finished, so outer-end has to
    // come after inner-end.
    Sequence Outer() {
        steps.push_back("outer-start");
        co_await Inner();
        steps.push_back("outer-end");
    }
    // Does not end by itself. After the start ticks is 1 and each frame adds 1, so the count tells
    // how many frames the sequence lived.
    Sequence Forever() {
        while (true) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
    // The predicate reads ticks through this, so calling it after the component is gone would
    // touch freed memory. The counter belongs to the test and can still be read then. The tests do
    // not bring ticks above 100, so the wait stays pending.
    Sequence UntilFlag(int* evaluations) {
        engine::WaitUntil done{[this, evaluations] {
            ++*evaluations;
            return ticks > 100;
        }};
        co_await done;
    }
    // The wait comes first so that the exception is thrown while the scheduler resumes the
    // sequence and not inside StartCoroutine.
    Sequence Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("sequence failed");
    }
};

TEST(Sequences, NestedSequenceRunsToCompletionFirst) {
    TestRuntime rt;
    Worker* w = rt.Scene().Add<Worker>("W");
    w->StartCoroutine(w->Outer());
    EXPECT_EQ(w->steps, (std::vector<std::string>{"outer-start", "inner-start"})) << "runs at once up to the first wait";
    // A single frame ends the inner wait and also carries the outer sequence to its end, so
    // returning from a nested sequence costs no extra frame.
    rt.Frame();
    EXPECT_EQ(w->steps, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST(Sequences, GameWaitStallsUnderTimeScaleZeroRealtimeWaitDoesNot) {
    TestRuntime rt;
    Worker* w = rt.Scene().Add<Worker>("W");
    // A game wait of 0 is over after one frame, which leaves the real wait of 0.5 to be tested
    // alone.
    w->StartCoroutine(w->Waits(0.0f, 0.5f));
    rt.Frame();
    ASSERT_EQ(w->steps, std::vector<std::string>{"game"});
    engine::Time::SetTimeScale(0.0f);
    // At scale 0 the real wait has 0.4 of its 0.5 seconds behind it and is still pending. The next
    // 0.2 brings it to 0.6 and it ends.
    rt.Step(0.4f);
    EXPECT_EQ(w->steps.size(), 1u);
    rt.Step(0.2f);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"game", "real"}));

    w->steps.clear();
    // The reverse case: 5 real seconds pass at scale 0, yet the game wait of 0.1 does not move. At
    // scale 1 a step of 0.2 is enough for it and for the real wait of 0 after it.
    w->StartCoroutine(w->Waits(0.1f, 0.0f));
    rt.Step(5.0f);
    EXPECT_TRUE(w->steps.empty()) << "game-time wait must not progress at time scale 0";
    engine::Time::SetTimeScale(1.0f);
    rt.Step(0.2f);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"game", "real"}));
}

TEST(Sequences, StopOnDeactivationAndDestroy) {
    TestRuntime rt;
    Worker* w = rt.Scene().Add<Worker>("W");
    w->StartCoroutine(w->Forever());
    rt.Frames(2);
    // One tick from the start and one for each of the two frames.
    EXPECT_EQ(w->ticks, 3);
    // Off and on again with no frame between: the stop must happen in SetActive itself, since a
    // check made once per frame would find the object active.
    w->GetGameObject()->SetActive(false);
    w->GetGameObject()->SetActive(true);
    rt.Frames(3);
    EXPECT_EQ(w->ticks, 3) << "deactivation stops sequences for good";

    w->StartCoroutine(w->Forever());
    engine::Destroy(w);
    // Destroy takes effect at the end of the frame, so w can still be wrapped here.
    Ref<Worker> ref(w);
    rt.Frames(3);
    EXPECT_FALSE(ref);
}

// The owner is destroyed while its sequence is waiting on a condition. The count must stay at 2,
// because another evaluation would read the destroyed component.
TEST(Sequences, PredicateOfDestroyedOwnerIsNeverEvaluatedAgain) {
    TestRuntime rt;
    Worker* w = rt.Scene().Add<Worker>("W");
    int evaluations = 0;
    w->StartCoroutine(w->UntilFlag(&evaluations));
    rt.Frames(2);
    EXPECT_EQ(evaluations, 2);
    engine::Destroy(w);
    rt.Frames(3);
    EXPECT_EQ(evaluations, 2);
}

TEST(Sequences, ExceptionIsLoggedAndEndsOnlyThatSequence) {
    TestRuntime rt;
    Worker* w = rt.Scene().Add<Worker>("W");
    w->StartCoroutine(w->Throws());
    w->StartCoroutine(w->Forever());
    rt.Frames(3);
    EXPECT_TRUE(rt.HasLog("sequence failed", engine::LogSeverity::Error));
    // Start plus three frames gives 4, so the failing sequence did not cost its neighbour on the
    // same component a single frame.
    EXPECT_EQ(w->ticks, 4);
}

TEST(Sequences, StopCoroutineByHandle) {
    TestRuntime rt;
    Worker* w = rt.Scene().Add<Worker>("W");
    engine::Coroutine c = w->StartCoroutine(w->Forever());
    rt.Frame();
    w->StopCoroutine(c);
    rt.Frames(2);
    // One tick at the start and one in the frame before the stop. The two later frames add none.
    EXPECT_EQ(w->ticks, 2);
}

// Delayed calls differ from sequences here: deactivation stops a sequence for good, while a call
// that was already requested still arrives.
TEST(Invoke, ByNameSurvivesDeactivationButNotDestroy) {
    TestRuntime rt;
    Worker* w = rt.Scene().Add<Worker>("W");
    w->Invoke("Tick", 0.1f);
    w->GetGameObject()->SetActive(false);
    rt.Step(0.2f);
    EXPECT_EQ(w->ticks, 1);

    w->Invoke("Tick", 0.1f);
    EXPECT_TRUE(w->IsInvoking("Tick"));
    engine::Destroy(w);
    Ref<Worker> ref(w);
    // The component's own counter is gone after the destroy, so the static one shows whether the
    // pending call still ran.
    int before = Worker::totalTicks;
    rt.Frame();
    EXPECT_FALSE(ref);
    rt.Step(0.5f);
    EXPECT_EQ(Worker::totalTicks, before);
}

TEST(Invoke, RepeatingCancelAndUnknownName) {
    TestRuntime rt;
    Worker* w = rt.Scene().Add<Worker>("W");
    w->InvokeRepeating("Tick", 0.1f, 0.1f);
    // Calls fall at 0.1, 0.2, 0.3, 0.4 and 0.5. Stopping at 0.55, between two calls, keeps
    // rounding from changing the count of 5.
    rt.Step(0.55f);
    EXPECT_EQ(w->ticks, 5);
    w->CancelInvoke("Tick");
    EXPECT_FALSE(w->IsInvoking("Tick"));
    rt.Step(0.5f);
    EXPECT_EQ(w->ticks, 5);

    // The name is looked up at run time, so a wrong one becomes a warning in the log and not a
    // compile error.
    w->Invoke("NoSuchMethod", 0.0f);
    rt.Frames(2);
    EXPECT_TRUE(rt.HasLog("NoSuchMethod", engine::LogSeverity::Warning));
}

TEST(Invoke, DelayedCallOfDestroyedComponentNeverRuns) {
    TestRuntime rt;
    Worker* w = rt.Scene().Add<Worker>("W");
    int before = Worker::totalTicks;
    w->Invoke("Tick", 0.0f);
    engine::Destroy(w);  // the call is due in this frame's pass, which comes before the end-of-frame destroy
    rt.Frames(2);
    EXPECT_EQ(Worker::totalTicks, before);
}

// Root carries two Workers and Child one. SendMessage reaches both components on the object itself
// but no children, and BroadcastMessage goes down to the children as well.
TEST(SendMessage, CallsEveryComponentWithTheMethodAndConvertsTheArgument) {
    TestRuntime rt;
    Worker* a = rt.Scene().Add<Worker>("Root");
    Worker* b = rt.Scene().Add<Worker>("Root");
    Worker* child = rt.Scene().Add<Worker>("Root/Child");
    a->GetGameObject()->SendMessage("Say", "hi");
    EXPECT_EQ(a->steps, std::vector<std::string>{"hi"});
    EXPECT_EQ(b->steps, std::vector<std::string>{"hi"});
    EXPECT_TRUE(child->steps.empty());
    a->GetGameObject()->BroadcastMessage("Tick");
    EXPECT_EQ(child->ticks, 1);
    a->GetGameObject()->SendMessage("Missing");  // no receiver is no error
    a->GetGameObject()->SendMessage("Say", 5);    // wrong type: logged, not called
    EXPECT_EQ(a->steps.size(), 1u);
    EXPECT_TRUE(rt.HasLog("Say", engine::LogSeverity::Error));
}

// Reflected methods that return a sequence: a by-name call starts them on their component.
class Courier : public MonoBehaviour {
public:
    std::vector<std::string> steps;
    int laps = 0;
    static void Reflect(engine::Reflector<Courier>& r) {
        r.Base<MonoBehaviour>();
        r.Method("Walk", &Courier::Walk);
        r.Method("Laps", &Courier::Laps);
    }
    Sequence Walk() {
        steps.push_back("start");
        co_await engine::NextFrame{};
        steps.push_back("end");
    }
    // Takes n by value, so the coroutine frame has its own copy and the argument of the call by
    // name need not outlive that call.
    Sequence Laps(int n) {
        for (int i = 0; i < n; ++i) {
            ++laps;
            co_await engine::NextFrame{};
        }
    }
};
class FastCourier : public Courier {};  // inherits the method list

// The sequence is started on the component that received the message, as if by StartCoroutine
// there. It therefore runs at once to its first wait, and that component can stop it.
TEST(ByNameSequence, SendAndBroadcastStartTheSequenceWithItsArgument) {
    TestRuntime rt;
    Courier* c = rt.Scene().Add<Courier>("Root");
    FastCourier* child = rt.Scene().Add<FastCourier>("Root/Child");
    c->GetGameObject()->SendMessage("Walk");
    EXPECT_EQ(c->steps, std::vector<std::string>{"start"}) << "runs at once up to its first wait";
    c->GetGameObject()->BroadcastMessage("Laps", 3);
    EXPECT_EQ(c->laps, 1);
    EXPECT_EQ(child->laps, 1);
    // Three laps need fewer frames than this. The extra ones show that the count stays at 3.
    rt.Frames(5);
    EXPECT_EQ(c->steps, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(c->laps, 3);
    EXPECT_EQ(child->laps, 3);

    c->GetGameObject()->SendMessage("Laps", 100);
    rt.Frame();
    c->StopAllCoroutines();  // the sequence belongs to the component it was called on
    rt.Frames(2);
    // 3 from before, 1 at the start and 1 in the frame before the stop make 5.
    EXPECT_EQ(c->laps, 5);
}

// Unlike a plain method such as Tick, a sequence method cannot run on an inactive object. The
// delayed call still comes due, but starting the sequence is refused with a warning.
TEST(ByNameSequence, InvokeStartsItWhenDueAndNotOnAnInactiveObject) {
    TestRuntime rt;
    Courier* c = rt.Scene().Add<Courier>("C");
    c->Invoke("Walk", 0.1f);
    rt.Frame();
    EXPECT_TRUE(c->steps.empty());
    rt.Step(0.1f);
    EXPECT_EQ(c->steps, std::vector<std::string>{"start"});
    rt.Frames(2);
    EXPECT_EQ(c->steps, (std::vector<std::string>{"start", "end"}));

    c->Invoke("Walk", 0.0f);
    c->GetGameObject()->SetActive(false);
    rt.Frames(2);
    EXPECT_EQ(c->steps.size(), 2u);
    EXPECT_TRUE(rt.HasLog("StartCoroutine ignored", engine::LogSeverity::Warning));
}

// ---- events ----

enum Op { AddMember, AddMemberAgain, RemoveMember, DestroyTarget, AddLambda, RemoveLambda };
// Operations to apply in order, then the calls expected from one Raise: member calls counted by
// points and lambda calls counted one by one.
struct EventCase {
    const char* name;
    std::vector<Op> ops;
    int memberPoints;
    int lambdaCalls;
};

class EventOps : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventOps, CallsAfterOps) {
    TestRuntime rt;
    Worker* w = rt.Scene().Add<Worker>("W");
    // Taken at the start because some cases destroy the target, after which w must not be used.
    Ref<Worker> ref(w);
    engine::Event<int> e;
    int lambdaCalls = 0;
    engine::EventToken token;
    for (Op op : GetParam().ops) {
        switch (op) {
            case AddMember:
            case AddMemberAgain: e.Add(ref, &Worker::OnScored); break;
            case RemoveMember: e.Remove(ref, &Worker::OnScored); break;
            case DestroyTarget:
                engine::Destroy(w->GetGameObject());
                rt.Frame();
                break;
            // A second AddLambda overwrites the token, so RemoveLambda then removes the later
            // handler and leaves the first.
            case AddLambda: token = e.Add([&](int) { ++lambdaCalls; }); break;
            case RemoveLambda: e.Remove(token); break;
        }
    }
    e.Raise(1);
    // For a destroyed target the Ref is false and the result counts as 0, without reading the
    // component.
    EXPECT_EQ(ref ? ref->ticks : 0, GetParam().memberPoints);
    EXPECT_EQ(lambdaCalls, GetParam().lambdaCalls);
}

INSTANTIATE_TEST_SUITE_P(Event, EventOps,
                         ::testing::Values(EventCase{"DuplicateAddRunsTwice", {AddMember, AddMemberAgain}, 2, 0},
                                           EventCase{"RemoveTakesOneOfTwo", {AddMember, AddMember, RemoveMember}, 1, 0},
                                           EventCase{"RemoveAbsentIsNoOp", {RemoveMember, AddMember}, 1, 0},
                                           EventCase{"RaiseWithNoneRegistered", {}, 0, 0},
                                           EventCase{"DestroyedTargetSkipped", {AddMember, AddLambda, DestroyTarget}, 0, 1},
                                           EventCase{"LambdaRemovedByToken", {AddLambda, AddLambda, RemoveLambda}, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Event, RemoveTakesTheNewestMatch) {
    engine::Event<> e;
    std::vector<int> order;
    TestRuntime rt;
    Worker* w = rt.Scene().Add<Worker>("W");
    e.Add([&] { order.push_back(1); });
    e.Add(Ref<Worker>(w), &Worker::Tick);
    e.Add([&] { order.push_back(3); });
    e.Add(Ref<Worker>(w), &Worker::Tick);
    e.Remove(Ref<Worker>(w), &Worker::Tick);
    e.Raise();
    // Four handlers were added and one Remove call took away a single entry, although two matched.
    // The remaining Tick handler runs once.
    EXPECT_EQ(e.Count(), 3);
    EXPECT_EQ(w->ticks, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

// An event that outlives its handlers' objects and is seldom raised: each new registration drops the dead ones,
// so a scene visited again and again does not grow the list.
TEST(Event, AddDropsHandlersOfDestroyedTargets) {
    engine::Event<> e;
    TestRuntime rt;
    for (int visit = 0; visit < 50; ++visit) {
        Worker* w = rt.Scene().Add<Worker>("W" + std::to_string(visit));
        e.Add(Ref<Worker>(w), &Worker::Tick);
        engine::Destroy(w->GetGameObject());
        rt.Frame();
    }
    Worker* live = rt.Scene().Add<Worker>("Live");
    e.Add(Ref<Worker>(live), &Worker::Tick);
    // 51 handlers were added and 50 targets destroyed. Count is read before Raise, so the cleanup
    // must have been done by Add.
    EXPECT_EQ(e.Count(), 1);
    e.Raise();
    EXPECT_EQ(live->ticks, 1);
}

// Three handlers in a row: one that removes itself, one that throws, one that only counts. Neither
// of the first two may keep the last from being called.
TEST(Event, HandlerRemovingItselfAndThrowingDuringRaise) {
    TestRuntime rt;
    engine::Event<> e;
    int first = 0, last = 0;
    // Declared before the handler, which captures it by reference. The handler first runs during
    // Raise, when the token has been assigned.
    engine::EventToken self;
    self = e.Add([&] {
        ++first;
        e.Remove(self);
    });
    e.Add([] { throw std::runtime_error("handler broke"); });
    e.Add([&] { ++last; });
    e.Raise();
    e.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2) << "a throwing handler does not stop the rest";
    EXPECT_TRUE(rt.HasLog("handler broke"));
}

}  // namespace

namespace {

// The first handler removes a later one and adds a new one while the event is being raised. Both
// changes must wait, so this pass still calls second and does not call added.
TEST(Event, RaiseCallsTheListAsItWasWhenItBegan) {
    TestRuntime rt;
    engine::Event<> e;
    std::vector<std::string> calls;
    engine::EventToken second, added;
    e.Add([&] {
        calls.push_back("first");
        e.Remove(second);
        added = e.Add([&] { calls.push_back("added"); });
    });
    second = e.Add([&] { calls.push_back("second"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "removed and added handlers show next raise";
    calls.clear();
    // Drops the handler added by the first pass. The second pass adds another, which again is not
    // called in that pass, so only first is recorded.
    e.Remove(added);
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

}  // namespace

namespace {

// Tests when the frame of a stopped sequence is freed. A Guard inside that frame reports its own
// destruction to the component.
class Guarded : public MonoBehaviour {
public:
    int runs = 0;
    int guardsGone = 0;
    struct Guard {
        Guarded* owner;
        ~Guard() { ++owner->guardsGone; }  // touches the owner: its frame must go first
    };
    // The loop has no exit, so g is destroyed only when the coroutine frame itself is.
    Sequence Loop() {
        Guard g{this};
        while (true) {
            ++runs;
            co_await engine::NextFrame{};
        }
    }
    // Stopping all includes the sequence that is running. It carries on to its next wait, so the
    // new loop still gets started, but it is not resumed afterwards. The loop is started after the
    // stop and so is not affected by it.
    Sequence StopsItselfAndStartsAnother() {
        StopAllCoroutines();
        StartCoroutine(Loop());
        co_await engine::NextFrame{};
        runs += 100;  // never: this one was stopped
    }
};

TEST(Sequences, StopAllInsideASequenceThenStartKeepsOnlyTheNewOne) {
    TestRuntime rt;
    Guarded* g = rt.Scene().Add<Guarded>("G");
    g->StartCoroutine(g->Loop());
    g->StartCoroutine(g->StopsItselfAndStartsAnother());
    // The first loop ran once before it was stopped, and the new one ran once when it was started.
    EXPECT_EQ(g->runs, 2);
    rt.Frames(2);
    // Two frames add 2 for the one loop left. It would be 6 if the first loop were still running,
    // and over 100 if the stopping sequence had been resumed.
    EXPECT_EQ(g->runs, 4) << "only the loop started after the stop goes on";
    EXPECT_EQ(g->guardsGone, 1) << "the stopped loop's frame is freed";
}

TEST(Sequences, StoppedSequenceFrameGoesBeforeItsOwner) {
    TestRuntime rt;
    Guarded* g = rt.Scene().Add<Guarded>("G");
    g->StartCoroutine(g->Loop());
    // Stops the loop just before the owner is destroyed, with no frame between in which a later
    // cleanup could free the sequence.
    g->GetGameObject()->SetActive(false);
    engine::DestroyImmediate(g->GetGameObject());  // the sanitizer run catches a frame freed after its owner
    rt.Frame();
}

}  // namespace
