/*
 * Drives tweens by stepping a test runtime and checks where they leave their objects and which
 * callbacks ran. A tween is started through a static call that returns a handle; setters chained
 * on the handle adjust it before the next advance. The cases cover easing, delay, ping-pong,
 * following, cancelling by id or by object, and the loss of an owner or target. Several also pin
 * timing within a frame, such as when a zero-length tween or one made inside a callback runs.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::tween::Ease;
using engine::tween::Tween;

namespace {

// Each test gets a new fixture and so its own runtime, which is alive before the first object is
// made.
class TweenTest : public ::testing::Test {
protected:
    engine::testing::TestRuntime rt;
    GameObject* Make(const char* name) { return GameObject::Create(name); }
};

TEST_F(TweenTest, MoveReachesTargetWithEaseAndCompletesOnce) {
    GameObject* go = Make("mover");
    int done = 0;
    Tween::Move(go, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::InQuad).SetOnComplete([&] { ++done; });
    rt.Step(0.5f);
    EXPECT_NEAR(go->GetTransform()->GetPosition().x, 2.5f, 1e-3f);  // 10 * 0.5^2
    // The total is 1.1 s, past the end. The position must land on 10 and not run on to 10 * 1.1^2
    // = 12.1, and completion must fire once.
    rt.Step(0.6f);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetPosition().x, 10.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, CancelStopsMovementAndCompletion) {
    GameObject* go = Make("mover");
    bool done = false;
    auto h = Tween::Scale(go, {2.0f, 2.0f, 2.0f}, 1.0f).SetOnComplete([&] { done = true; });
    rt.Step(0.5f);
    Tween::Cancel(h.id);
    // Read after the cancel, so a later step that still moved the scale would show as a
    // difference.
    float mid = go->GetTransform()->GetLocalScale().x;
    rt.Step(1.0f);
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, mid);
}

TEST_F(TweenTest, StaleIdNeverCancelsANewerTween) {
    GameObject* go = Make("mover");
    auto first = Tween::DelayedCall(go, 0.1f, [] {});
    rt.Step(0.2f);  // first has finished; its id is stale now
    bool second = false;
    auto next = Tween::DelayedCall(go, 0.1f, [&] { second = true; });
    EXPECT_NE(first.id, next.id);
    Tween::Cancel(first.id);
    // If this reached the newer tween, its call would wait 5 s and the 0.2 s step below would not
    // see it.
    first.SetDelay(5.0f);  // a late setter on a stale handle changes nothing
    rt.Step(0.2f);
    EXPECT_TRUE(second);
}

TEST_F(TweenTest, RealTimeRunsWhileGameTimeIsStopped) {
    GameObject* go = Make("mover");
    Time::SetTimeScale(0.0f);
    bool real = false, scaled = false;
    Tween::DelayedCall(go, 0.3f, [&] { real = true; }).SetRealTime();
    Tween::DelayedCall(go, 0.3f, [&] { scaled = true; });
    rt.Step(0.5f);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    // The scale is set through a static call, not on the fixture's runtime, so the test puts it
    // back itself.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, FollowClosesTheGapAtItsSpeedAndKeepsFollowing) {
    GameObject* mover = Make("mover");
    GameObject* target = Make("target");
    target->GetTransform()->SetPosition({150.0f, 0.0f, 0.0f});
    auto h = Tween::Follow(mover->GetTransform(), target->GetTransform(), 300.0f);
    // 300 units a second for 0.25 s covers 75 of the 150 units.
    rt.Step(0.25f);
    EXPECT_NEAR(mover->GetTransform()->GetPosition().x, 75.0f, 1e-3f);
    rt.Step(0.25f);
    EXPECT_NEAR(mover->GetTransform()->GetPosition().x, 150.0f, 1e-3f);
    target->GetTransform()->SetPosition({150.0f, 30.0f, 0.0f});
    // 300 * 0.1 = 30, just enough to close the new gap. The tween had already caught up once and
    // must still react.
    rt.Step(0.1f);
    EXPECT_NEAR(mover->GetTransform()->GetPosition().y, 30.0f, 1e-3f);
    EXPECT_TRUE(h.IsRunning());  // a follow never completes on its own
    Tween::Cancel(h.id);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextAdvance) {
    GameObject* go = Make("mover");
    float seen = -1.0f;
    bool done = false;
    // Nothing runs inside this call, even with no duration; the -1 in seen would reveal a callback
    // that never came.
    Tween::Value(go, 0.0f, 1.0f, 0.0f, [&](float v) { seen = v; }).SetOnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    rt.Frame();
    EXPECT_FLOAT_EQ(seen, 1.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, DestroyedOwnerDropsItsTweensSilently) {
    GameObject* go = Make("mover");
    GameObject* other = Make("other");
    bool done = false;
    Tween::Move(go, {5.0f, 0.0f, 0.0f}, 0.5f).SetOnComplete([&] { done = true; });
    // This tween moves other and only aims at go, so it has to end through its target, not its
    // owner.
    auto follow = Tween::Follow(other->GetTransform(), go->GetTransform(), 10.0f);
    Destroy(go);
    rt.Step(1.0f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(follow.IsRunning());  // the followed target went too
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, DelayedMoveReadsItsStartWhenTheDelayEnds) {
    GameObject* go = Make("mover");
    Tween::Move(go, {10.0f, 0.0f, 0.0f}, 1.0f).SetDelay(0.5f);
    rt.Step(0.3f);
    go->GetTransform()->SetPosition({8.0f, 0.0f, 0.0f});  // moved during the delay
    // The start is read when the delay ends, so the move runs from 8 to 10 and is at 9 halfway. A
    // start read at creation would give 5.
    rt.Step(0.7f);                                       // 0.5 s into the play
    EXPECT_NEAR(go->GetTransform()->GetPosition().x, 9.0f, 1e-3f);
}

TEST_F(TweenTest, PingPongReturnsAndCompletesAfterItsPlays) {
    GameObject* go = Make("mover");
    int done = 0;
    Tween::Value(go, 0.0f, 1.0f, 0.5f, [go](float v) { go->GetTransform()->SetLocalPosition({v, 0.0f, 0.0f}); })
        .SetPingPong(2)
        .SetOnComplete([&] { ++done; });
    // Two plays of 0.5 s make one trip out and one back: 1 at 0.5 s, 0.5 at 0.75 s, and 0 from 1 s
    // on.
    rt.Step(0.5f);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalPosition().x, 1.0f);
    rt.Step(0.25f);
    EXPECT_NEAR(go->GetTransform()->GetLocalPosition().x, 0.5f, 1e-3f);
    rt.Step(0.5f);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalPosition().x, 0.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TweenMadeInACompletionStartsNextFrame) {
    GameObject* go = Make("mover");
    std::vector<int> frames;
    Tween::DelayedCall(go, 0.0f, [&] {
        frames.push_back(Time::GetFrameCount());
        // The inner call also has no delay, so only the rule that new tweens wait a frame keeps it
        // out of the current advance.
        Tween::DelayedCall(go, 0.0f, [&] { frames.push_back(Time::GetFrameCount()); });
    });
    // The third frame would expose a call that ran twice.
    rt.Frames(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(TweenTest, CancelByTargetLeavesOtherObjectsAlone) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    bool aDone = false, bDone = false;
    Tween::DelayedCall(a, 0.1f, [&] { aDone = true; });
    Tween::Scale(b, {2.0f, 2.0f, 2.0f}, 0.1f).SetOnComplete([&] { bDone = true; });
    // Passing an object instead of an id drops that object's tweens, without running their
    // callbacks.
    Tween::Cancel(a);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(Tween::IsTweening(b));
    rt.Step(0.2f);
    EXPECT_FALSE(aDone);
    EXPECT_TRUE(bDone);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    GameObject* go = Make("mover");
    bool second = false;
    Tween::DelayedCall(go, 0.0f, [] { throw std::runtime_error("boom"); });
    Tween::DelayedCall(go, 0.0f, [&] { second = true; });
    // Both calls fall due in this one frame, so the exception must be caught per callback for the
    // second to run.
    rt.Frame();
    EXPECT_TRUE(second);
    EXPECT_TRUE(rt.HasLog("boom"));
}

}  // namespace
