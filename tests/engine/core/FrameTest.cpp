/*
 * Checks what happens within a frame and how the clocks advance from one frame to the next.
 * Clocked and Starter write their hooks, and StageRecorder the runtime's stages, into one shared
 * list through the pointer order, so a single comparison shows how hooks and stages interleave. A
 * test sets the pointer just before the frame it wants recorded and clears it right after. The
 * remaining tests leave it null and read counters and engine clocks instead.
 */
#include "engine/core/Application.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::testing::TestRuntime;

namespace {

// Null means that nothing is recorded. It points at a test's local vector, so it must be cleared
// before that vector goes out of scope.
std::vector<std::string>* order = nullptr;

class Clocked : public engine::MonoBehaviour {
public:
    int fixed = 0;
    float fixedDelta = 0;
    int pauses = 0, quits = 0;

protected:
    void FixedUpdate() override {
        ++fixed;
        // Read inside the hook because the delta time seen here is the fixed step, not the length
        // of the frame.
        fixedDelta = engine::Time::GetDeltaTime();
        if (order) order->push_back("fixed");
    }
    void Update() override {
        if (order) order->push_back("update");
    }
    void LateUpdate() override {
        if (order) order->push_back("late");
    }
    // Counts only the change into pause; resuming adds nothing.
    void OnApplicationPause(bool paused) override { pauses += paused ? 1 : 0; }
    void OnApplicationQuit() override { ++quits; }
};

class StageRecorder : public engine::RuntimeService {
public:
    void OnStage(engine::FrameStage stage) override {
        if (!order) return;
        switch (stage) {
            case engine::FrameStage::Input: order->push_back("input"); break;
            case engine::FrameStage::FixedStep: order->push_back("fixed-step"); break;
            case engine::FrameStage::PointerEvents: order->push_back("pointer"); break;
            case engine::FrameStage::Network: order->push_back("network"); break;
            case engine::FrameStage::Tweens: order->push_back("tweens"); break;
            case engine::FrameStage::Animation: order->push_back("animation"); break;
            case engine::FrameStage::LateFrame: order->push_back("late-frame"); break;
        }
    }
};

TEST(Frame, StagesAndHooksRunInTheDocumentedOrder) {
    TestRuntime rt;
    std::vector<std::string> seen;
    rt.Scene().Add<Clocked>("C");
    // Runs one frame unrecorded, so that the first-frame work of the new object stays out of the
    // list.
    rt.Frame();
    rt.GetRuntime().Service<StageRecorder>();
    order = &seen;
    rt.Frame();
    order = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"input", "fixed", "fixed-step", "pointer", "update", "network", "tweens",
                                              "animation", "late", "late-frame"}));
}

class Starter : public engine::MonoBehaviour {
protected:
    void Start() override {
        if (order) order->push_back("start");
    }
};

// A button shown in one frame takes a touch in the next, also in frames too short for a fixed step.
TEST(Frame, WhatBecameActiveStartsBeforeThePointerStage) {
    // The fixed step is 0.02 s, so the first frame length has room for fixed steps while the
    // second is shorter than one.
    for (float frame : {0.05f, 0.005f}) {
        TestRuntime rt;
        rt.SetFrameTime(frame);
        rt.GetRuntime().Service<StageRecorder>();
        rt.Frame();
        std::vector<std::string> seen;
        order = &seen;
        // Added between two frames, so its Start is still due when the recorded frame begins.
        rt.Scene().Add<Starter>("S");
        rt.Frame();
        order = nullptr;
        auto start = std::find(seen.begin(), seen.end(), "start");
        auto pointer = std::find(seen.begin(), seen.end(), "pointer");
        // Stops here if Start never ran, since the comparison below needs a real position.
        ASSERT_NE(start, seen.end()) << frame;
        EXPECT_LT(start - seen.begin(), pointer - seen.begin()) << frame;
    }
}

TEST(Frame, FixedStepsFollowGameTimeAndTimeScale) {
    TestRuntime rt;
    auto* c = rt.Scene().Add<Clocked>("C");
    rt.SetFrameTime(0.05f);
    rt.Step(1.0f);
    // 1 s of game time at 0.02 s per step makes 50 fixed steps, although the frames last 0.05 s.
    EXPECT_EQ(c->fixed, 50);
    EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);
    EXPECT_NEAR(engine::Time::GetTime(), 1.0f, 1e-4);
    engine::Time::SetTimeScale(0.5f);
    rt.Step(1.0f);
    // At half scale, 1 s of frames is 0.5 s of game time, which adds 25 steps to the 50.
    EXPECT_EQ(c->fixed, 75);
    EXPECT_NEAR(engine::Time::GetTime(), 1.5f, 1e-4);
    EXPECT_NEAR(engine::Time::GetUnscaledTime(), 2.0f, 1e-4);
    EXPECT_NEAR(engine::Time::GetDeltaTime(), 0.025f, 1e-6);
    // Moves only the real clock: 2 s of frames plus 3 s gives 5, while game time stays at 1.5.
    rt.AdvanceRealtime(3.0f);
    EXPECT_NEAR(engine::Time::GetRealtimeSinceStartup(), 5.0f, 1e-4);
    EXPECT_NEAR(engine::Time::GetTime(), 1.5f, 1e-4) << "the real clock moves alone";
}

TEST(Frame, PauseAndQuitReachEveryBehaviourOnce) {
    TestRuntime rt;
    auto* a = rt.Scene().Add<Clocked>("A");
    auto* b = rt.Scene().Add<Clocked>("A/B");
    rt.GetRuntime().SetApplicationPaused(true);
    // Repeating the same state must not notify again, and the same holds for the second Quit
    // below.
    rt.GetRuntime().SetApplicationPaused(true);
    engine::Application::Quit();
    engine::Application::Quit();
    EXPECT_TRUE(engine::Application::IsQuitting());
    EXPECT_EQ(a->pauses + b->pauses, 2);
    EXPECT_EQ(a->quits + b->quits, 2);
}

}  // namespace
