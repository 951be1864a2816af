/*
 * Checks the scalar helpers in Mathf and the vector functions built on the same ideas, such as
 * moving, smoothing and measuring angles. Single-call results sit in a table of small lambdas with
 * expected values. The smoothing functions are instead run as a series of simulated frames, since
 * each call continues from the position and velocity left by the one before.
 */
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

// The call is kept as a function so that it runs inside the loop, after its name has been put on
// the trace. Functions returning int are cast to float to fit the same table.
struct ScalarCase {
    const char* name;
    std::function<float()> f;
    float expected;
};

TEST(Mathf, Table) {
    // Angle differences lie in (-180, 180]: 910 reduces to 190 and then to -170, while -180
    // becomes 180. Angle results are not wrapped: from 350 towards 10 the difference is 20, so a
    // step of 15 gives 365, but a step that reaches the target returns it as given, 10 and not
    // 370. PingPong with length 2 repeats every 4, so 3 is on the way down at 1 and 4.5 is back at
    // 0.5.
    const ScalarCase cases[] = {
        {"LerpClampsAbove", [] { return Mathf::Lerp(2, 4, 1.5f); }, 4},
        {"LerpClampsBelow", [] { return Mathf::Lerp(2, 4, -1); }, 2},
        {"LerpUnclampedExtrapolates", [] { return Mathf::LerpUnclamped(2, 4, 1.5f); }, 5},
        {"InverseLerpClamps", [] { return Mathf::InverseLerp(10, 20, 25); }, 1},
        {"InverseLerpEqualEndsIsZero", [] { return Mathf::InverseLerp(3, 3, 3); }, 0},
        {"ClampInt", [] { return float(Mathf::Clamp(7, 0, 5)); }, 5},
        {"Clamp01", [] { return Mathf::Clamp01(-0.5f); }, 0},
        {"MoveTowardsStopsAtTarget", [] { return Mathf::MoveTowards(0, 1, 5); }, 1},
        {"MoveTowardsSteps", [] { return Mathf::MoveTowards(5, 0, 2); }, 3},
        {"MoveTowardsNegativeDeltaMovesAway", [] { return Mathf::MoveTowards(5, 10, -1); }, 4},
        {"DeltaAngleWrapsShortWay", [] { return Mathf::DeltaAngle(350, 10); }, 20},
        {"DeltaAngleWrapsBack", [] { return Mathf::DeltaAngle(10, 350); }, -20},
        {"DeltaAngleManyTurns", [] { return Mathf::DeltaAngle(0, 720 + 190); }, -170},
        {"DeltaAngleHalfTurnIsPositive", [] { return Mathf::DeltaAngle(0, -180); }, 180},
        {"MoveTowardsAngleCrossesZero", [] { return Mathf::MoveTowardsAngle(350, 10, 15); }, 365},
        {"MoveTowardsAngleArrives", [] { return Mathf::MoveTowardsAngle(350, 10, 90); }, 10},
        {"LerpAngleShortWay", [] { return Mathf::LerpAngle(350, 10, 0.5f); }, 360},
        {"RepeatNegative", [] { return Mathf::Repeat(-1, 3); }, 2},
        {"RepeatExactLength", [] { return Mathf::Repeat(6, 3); }, 0},
        {"PingPongRising", [] { return Mathf::PingPong(0.5f, 2); }, 0.5f},
        {"PingPongFalling", [] { return Mathf::PingPong(3, 2); }, 1},
        {"PingPongPeriod", [] { return Mathf::PingPong(4.5f, 2); }, 0.5f},
        {"RoundHalfToEvenDown", [] { return Mathf::Round(2.5f); }, 2},
        {"RoundHalfToEvenUp", [] { return Mathf::Round(3.5f); }, 4},
        {"RoundNegativeHalf", [] { return Mathf::Round(-2.5f); }, -2},
        {"RoundNotHalf", [] { return Mathf::Round(2.51f); }, 3},
        {"RoundToIntHalf", [] { return float(Mathf::RoundToInt(0.5f)); }, 0},
        {"SignOfZeroIsOne", [] { return Mathf::Sign(0); }, 1},
        {"SignNegative", [] { return Mathf::Sign(-0.1f); }, -1},
        {"SmoothStepMid", [] { return Mathf::SmoothStep(0, 10, 0.5f); }, 5},
        {"NextPowerOfTwo", [] { return float(Mathf::NextPowerOfTwo(33)); }, 64},
    };
    for (const ScalarCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.f(), c.expected, 1e-4f);
    }
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // Half a unit at a million is 5e-7 of the value, whereas the 0.001 refused below is a
    // thousandth of it.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // relative tolerance
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));  // near zero it is strict
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    // From fine to coarse frames; the last step is longer than the smoothing time of 0.3.
    for (float dt : {0.016f, 0.1f, 0.5f}) {
        SCOPED_TRACE(dt);
        float pos = 0, vel = 0;
        // Five simulated seconds whatever the step: 312, 50 and 10 calls.
        for (int i = 0; i < int(5.0f / dt); ++i) {
            // The velocity is passed by reference and updated, so it has to outlive the loop body;
            // resetting it each frame would lose the built-up speed.
            pos = Mathf::SmoothDamp(pos, 10, vel, 0.3f, Mathf::Infinity, dt);
            // The limit has no tolerance: even a tiny step past the target fails.
            ASSERT_LE(pos, 10.0f);
            ASSERT_FALSE(std::isnan(vel));
        }
        EXPECT_NEAR(pos, 10.0f, 1e-3f);
    }
    // Speed cap: after 1 s at most 2 units covered.
    float pos = 0, vel = 0;
    // 50 steps of 0.02 make 1 s, and a cap of 2 units per second allows 2 units. The lower bound
    // of 1.5 shows that the speed gets near the cap.
    for (int i = 0; i < 50; ++i) pos = Mathf::SmoothDamp(pos, 100, vel, 0.1f, 2.0f, 0.02f);
    EXPECT_LE(pos, 2.0f + 1e-4f);
    EXPECT_GT(pos, 1.5f);
}

TEST(Mathf, SmoothDampWithoutElapsedTimeHoldsStill) {
    float vel = 3;
    // A zero step leaves nothing to divide a distance by when working out velocity. Both at the
    // target and away from it, the position comes back unchanged and the velocity stays as it was.
    EXPECT_EQ(Mathf::SmoothDamp(5, 5, vel, 0.3f, Mathf::Infinity, 0), 5);
    EXPECT_EQ(Mathf::SmoothDamp(1, 5, vel, 0.3f, Mathf::Infinity, 0), 1);
    EXPECT_EQ(vel, 3);
    Vector3 v3vel{1, 1, 1};
    EXPECT_EQ((Vector3::SmoothDamp({1, 2, 3}, {4, 5, 6}, v3vel, 0.3f, Mathf::Infinity, 0)), (Vector3{1, 2, 3}));
}

TEST(Mathf, SmoothDampAngleTakesShortWay) {
    float a = 350, vel = 0;
    // The target 10 is taken as 370, the nearest equivalent to 350, and the angle runs on past 360
    // without wrapping.
    for (int i = 0; i < 200; ++i) a = Mathf::SmoothDampAngle(a, 10, vel, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(a, 370.0f, 1e-2f);  // reached 10 through 360, not back through 180
}

TEST(Vector, SmoothDampReachesTargetAndStops) {
    Vector2 p{0, 0}, vel{0, 0};
    for (int i = 0; i < 300; ++i) {
        p = Vector2::SmoothDamp(p, {3, -4}, vel, 0.25f, Mathf::Infinity, 0.02f);
        // The target is 5 from the start at the origin, so a greater distance would mean it was
        // passed.
        ASSERT_LE(Vector2::Distance(p, {0, 0}), 5.0f + 1e-4f);
    }
    EXPECT_EQ(p, (Vector2{3, -4}));
    EXPECT_LT(vel.magnitude(), 1e-3f);
}

TEST(Vector, MoveTowardsAngleAndProjection) {
    // The distance is 5, so a step of 2.5 covers half of each component.
    EXPECT_EQ((Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f)), (Vector3{1.5f, 2, 0}));
    EXPECT_EQ((Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 50)), (Vector3{3, 4, 0}));
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 5}), 90.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle({0, 0, 0}, {1, 0, 0}), 0.0f);  // zero vector: no NaN
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-4f);
    // Same sense as rotations: +90 about up takes forward to right, so right to forward is -90.
    EXPECT_NEAR(Vector3::SignedAngle({1, 0, 0}, {0, 0, 1}, Vector3::up()), -90.0f, 1e-4f);
    // The length of the axis must not matter: 30 / 100 * 10 = 3 along y. ProjectOnPlane returns
    // what is left over, (2, 0, 4).
    EXPECT_EQ((Vector3::Project({2, 3, 4}, {0, 10, 0})), (Vector3{0, 3, 0}));
    EXPECT_EQ((Vector3::ProjectOnPlane({2, 3, 4}, {0, 10, 0})), (Vector3{2, 0, 4}));
    // A length of 10 cut to 5 halves each component and keeps the direction.
    EXPECT_EQ((Vector3::ClampMagnitude({0, 6, 8}, 5)), (Vector3{0, 3, 4}));
    EXPECT_EQ((Vector3::Cross(Vector3::right(), Vector3::up())), Vector3::forward());
}
