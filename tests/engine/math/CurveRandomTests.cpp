#include "engine/core/AnimationCurve.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

using engine::AnimationCurve;
using engine::CurveWrapMode;
using engine::Keyframe;
using engine::Random;

TEST(AnimationCurve, ValuesAtKeysAndBetween) {
    // Rises 0 -> 2 over [0, 1] with flat ends, then a straight line down to -2 at t = 3.
    AnimationCurve c{{1, 2, 0, -2}, {0, 0, 0, 0}, {3, -2, -2, 0}};  // given out of order
    struct Row { const char* name; float t; float v; } rows[] = {
        {"FirstKey", 0, 0},          {"MiddleKey", 1, 2},       {"LastKey", 3, -2},
        {"EaseMidpoint", 0.5f, 1},   {"EaseQuarter", 0.25f, 0.3125f},
        {"LinearSegment", 2, 0},     {"ClampedBefore", -5, 0},  {"ClampedAfter", 9, -2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(c.Evaluate(row.t), row.v, 1e-5f);
    }
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // The tween default: tangents 1 at both ends make the curve the identity.
    AnimationCurve identity{{0, 0, 0, 1}, {1, 1, 1, 0}};
    for (float t : {0.1f, 0.33f, 0.8f}) EXPECT_NEAR(identity.Evaluate(t), t, 1e-5f);
    // Tangents scale with the segment's length: a linear key pair over [0, 4].
    EXPECT_NEAR(AnimationCurve::Linear(0, 0, 4, 8).Evaluate(1), 2.0f, 1e-5f);
    // An infinite tangent holds the left value until the next key.
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step{{0, 1, 0, inf}, {1, 5, 0, 0}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, EdgeShapesAndWrapping) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    EXPECT_EQ((AnimationCurve{{2, 7, 0, 0}}).Evaluate(-100), 7.0f);
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 1, 9).Evaluate(1), 3.0f);  // zero-length: no division by zero
    AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 2);
    EXPECT_TRUE(std::isfinite(c.Evaluate(std::numeric_limits<float>::quiet_NaN())));
    c.postWrapMode = CurveWrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(2.5f), 0.5f, 1e-5f);
    c.postWrapMode = CurveWrapMode::PingPong;
    EXPECT_NEAR(c.Evaluate(2.5f), 1.5f, 1e-5f);
}

TEST(AnimationCurve, AddKeyKeepsOrderAndRefusesDuplicateTime) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_EQ(c.AddKey(1, 2), 1);
    EXPECT_EQ(c.AddKey(Keyframe{1, 100, 0, 0}), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[1].value, 2.0f);
    EXPECT_NEAR(c.Evaluate(0.5f), 1.0f, 1e-5f);  // the smooth key kept the line straight
    c.RemoveKey(7);  // ignored
    c.RemoveKey(1);
    EXPECT_EQ(c.length(), 2);
    // Duplicate times given at once: the first wins.
    AnimationCurve d{{0, 1, 0, 0}, {0, 2, 0, 0}};
    EXPECT_EQ(d.length(), 1);
    EXPECT_EQ(d.Evaluate(0), 1.0f);
}

TEST(Random, SeedRepeatsTheSequence) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0.0f, 10.0f) + float(Random::Range(0, 100)));
    Random::InitState(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(first[i], Random::Range(0.0f, 10.0f) + float(Random::Range(0, 100)));
    Random::InitState(43);
    EXPECT_NE(first[0], Random::Range(0.0f, 10.0f) + float(Random::Range(0, 100)));
}

TEST(Random, IntRangeIncludesBothEnds) {
    Random::InitState(7);
    struct Row { const char* name; int a, b; } rows[] = {
        {"ConditionOneToSeven", 1, 7}, {"Reversed", 3, -2}, {"Single", 5, 5}, {"NegativeSpan", -4, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int lo = std::min(row.a, row.b), hi = std::max(row.a, row.b);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(row.a, row.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seen.insert(v);
        }
        EXPECT_EQ(int(seen.size()), hi - lo + 1);  // every value, both ends included
    }
    // The full int range neither overflows nor sticks.
    std::set<int> wide;
    for (int i = 0; i < 4; ++i) wide.insert(Random::Range(INT_MIN, INT_MAX));
    EXPECT_GT(wide.size(), 1u);
}

TEST(Random, FloatsStayInRangeAndSpreadEvenly) {
    Random::InitState(1);
    int buckets[4] = {};
    for (int i = 0; i < 4000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        buckets[std::min(3, int(v * 4))]++;
        float r = Random::Range(0.125f, 0.225f);
        ASSERT_GE(r, 0.125f);
        ASSERT_LE(r, 0.225f);
    }
    for (int b : buckets) EXPECT_NEAR(b, 1000, 150);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}
