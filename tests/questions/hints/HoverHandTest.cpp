// The templates' pointing hand: its cycle, its count, and a new start that replaces the running chain.
#include "questions/hints/TovanaHoverHandHandler.h"

#include "engine/core/Transform.h"
#include "engine/testing/TestRuntime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

class HoverHand : public ::testing::Test {
protected:
    void SetUp() override {
        engine::tween::Tween::CancelAll();
        hand = rt.Scene().Add<TovanaHoverHandHandler>("Hand");
        group = rt.Scene().Add<engine::CanvasGroup>("Hand/Picture");
        hand->HandOB = group->GetGameObject();
    }
    Vector3 Where() const { return hand->GetTransform()->GetPosition(); }

    engine::testing::TestRuntime rt;
    TovanaHoverHandHandler* hand = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(HoverHand, CountedCyclesRunAndStop) {
    hand->StartHandPathMovement({1, 1, 0}, {5, 1, 0}, 2);
    EXPECT_EQ(Where(), (Vector3{1, 1, 0}));
    // fade in, press, move: the hand is at the end point
    rt.Step(TovanaHoverHandHandler::kFade + TovanaHoverHandHandler::kTilt + TovanaHoverHandHandler::kMove + 0.05f);
    EXPECT_NEAR(Where().x, 5.0f, 1e-3f);
    EXPECT_NEAR(group->GetAlpha(), 1.0f, 1e-3f);
    // tilt back, fade out, restart 0.5 s after the fade began: back at the start
    rt.Step(TovanaHoverHandHandler::kTilt + TovanaHoverHandHandler::kRestart + 0.05f);
    EXPECT_NEAR(Where().x, 1.0f, 1e-3f);
    rt.Step(10.0f);  // the second cycle was the last
    EXPECT_NEAR(Where().x, 5.0f, 1e-3f);
    EXPECT_NEAR(group->GetAlpha(), 0.0f, 1e-3f);
}

TEST_F(HoverHand, NewStartReplacesTheRunningChain) {
    hand->StartHandPathMovement({1, 1, 0}, {5, 1, 0}, -1);
    rt.Step(TovanaHoverHandHandler::kFade + TovanaHoverHandHandler::kTilt + 0.2f);  // moving
    hand->StartHandPathMovement({2, 3, 0}, {2, 8, 0}, 1);
    for (int i = 0; i < 400; ++i) {
        rt.Step(1.0f / 60.0f);
        ASSERT_NEAR(Where().x, 2.0f, 1e-3f) << "an old chain moved the hand at frame " << i;
    }
    EXPECT_NEAR(Where().y, 8.0f, 1e-3f);
}

}  // namespace
