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

std::vector<std::string>* order = nullptr;

class Clocked : public engine::MonoBehaviour {
public:
    int fixed = 0;
    float fixedDelta = 0;
    int pauses = 0, quits = 0;

protected:
    void FixedUpdate() override {
        ++fixed;
        fixedDelta = engine::Time::GetDeltaTime();
        if (order) order->push_back("fixed");
    }
    void Update() override {
        if (order) order->push_back("update");
    }
    void LateUpdate() override {
        if (order) order->push_back("late");
    }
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
    rt.Frame();
    rt.GetRuntime().Service<StageRecorder>();
    order = &seen;
    rt.Frame();
    order = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"input", "fixed", "fixed-step", "pointer", "update", "network", "tweens",
                                              "animation", "late", "late-frame"}));
}

class StartRecorder : public engine::MonoBehaviour {
protected:
    void Start() override {
        if (order) order->push_back("start");
    }
};

// A panel shown by a tween at the end of one frame is tapped at the start of the next: its buttons have
// started by then.
TEST(Frame, WhatATweenEnablesStartsBeforeTheNextFramesPointerEvents) {
    TestRuntime rt;
    rt.SetFrameTime(0.004f);  // no fixed step in the next frame: its starts would hide the order
    engine::GameObject* panel = rt.Scene().Object("Panel");
    rt.Scene().Add<StartRecorder>("Panel/Button");
    panel->SetActive(false);
    rt.Frame();
    rt.GetRuntime().Service<StageRecorder>();
    std::vector<std::string> seen;
    order = &seen;
    panel->SetActive(true);  // as a tween's end would, after this frame's starts ran
    rt.Frame();
    order = nullptr;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], "input");
    const auto start = std::find(seen.begin(), seen.end(), "start");
    const auto pointer = std::find(seen.begin(), seen.end(), "pointer");
    ASSERT_NE(start, seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "fixed-step"), seen.end());
    EXPECT_LT(start, pointer);
}

TEST(Frame, FixedStepsFollowGameTimeAndTimeScale) {
    TestRuntime rt;
    auto* c = rt.Scene().Add<Clocked>("C");
    rt.SetFrameTime(0.05f);
    rt.Step(1.0f);
    EXPECT_EQ(c->fixed, 50);
    EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);
    EXPECT_NEAR(engine::Time::GetTime(), 1.0f, 1e-4);
    engine::Time::SetTimeScale(0.5f);
    rt.Step(1.0f);
    EXPECT_EQ(c->fixed, 75);
    EXPECT_NEAR(engine::Time::GetTime(), 1.5f, 1e-4);
    EXPECT_NEAR(engine::Time::GetUnscaledTime(), 2.0f, 1e-4);
    EXPECT_NEAR(engine::Time::GetDeltaTime(), 0.025f, 1e-6);
    rt.AdvanceRealtime(3.0f);
    EXPECT_NEAR(engine::Time::GetRealtimeSinceStartup(), 5.0f, 1e-4);
    EXPECT_NEAR(engine::Time::GetTime(), 1.5f, 1e-4) << "the real clock moves alone";
}

TEST(Frame, PauseAndQuitReachEveryBehaviourOnce) {
    TestRuntime rt;
    auto* a = rt.Scene().Add<Clocked>("A");
    auto* b = rt.Scene().Add<Clocked>("A/B");
    rt.GetRuntime().SetApplicationPaused(true);
    rt.GetRuntime().SetApplicationPaused(true);
    engine::Application::Quit();
    engine::Application::Quit();
    EXPECT_TRUE(engine::Application::IsQuitting());
    EXPECT_EQ(a->pauses + b->pauses, 2);
    EXPECT_EQ(a->quits + b->quits, 2);
}

}  // namespace
