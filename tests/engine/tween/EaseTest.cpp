/*
 * Checks the easing curves and their names. One loop runs over the whole enum and holds each curve
 * to the same end values, clamping and continuity; a table then pins single points inside chosen
 * curves. The last test sends each name through the parser and back.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::tween::Ease;
using engine::tween::Evaluate;

namespace {

// Relies on Shake being the last enumerator and on values without gaps. An ease added after Shake
// would be left out of the loops.
constexpr int kEaseCount = static_cast<int>(Ease::Shake) + 1;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(engine::tween::EaseName(e)));
        EXPECT_FLOAT_EQ(Evaluate(e, 0.0f), 0.0f);
        // The end needs to be exact: 1 - 2^(-10t), which fits the OutExpo value in the table,
        // gives only 0.99902 at t = 1.
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-6f);
        // Ratios outside [0, 1] are clamped, so a late step never overshoots the target.
        EXPECT_FLOAT_EQ(Evaluate(e, -0.5f), 0.0f);
        EXPECT_NEAR(Evaluate(e, 2.0f), 1.0f, 1e-6f);
        // Just inside the ends the curve is continuous with them.
        EXPECT_NEAR(Evaluate(e, 1e-4f), 0.0f, 0.02f);
        // The margin leaves room for steep ends: 1 - sqrt(1 - t^2), as for InCirc, is about 0.986
        // here.
        EXPECT_NEAR(Evaluate(e, 1.0f - 1e-4f), 1.0f, 0.02f);
    }
}

struct MidCase {
    // Becomes part of the test's name, so GoogleTest needs it unique and made of letters, digits
    // or underscores.
    const char* name;
    Ease ease;
    float t;
    float expected;
};

class EaseMid : public ::testing::TestWithParam<MidCase> {};

TEST_P(EaseMid, ValueBetweenEnds) {
    EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-4f);
}

// Expected values are worked by hand: OutQuint is 1 - 0.5^5 = 0.96875, InCirc is 1 - sqrt(1 -
// 0.36) = 0.2, and InOutQuad is 2 * 0.25^2 = 0.125.
INSTANTIATE_TEST_SUITE_P(Ease, EaseMid, ::testing::Values(
    MidCase{"Linear", Ease::Linear, 0.3f, 0.3f},
    MidCase{"InQuadSlowStart", Ease::InQuad, 0.5f, 0.25f},
    MidCase{"OutQuadFastStart", Ease::OutQuad, 0.5f, 0.75f},
    MidCase{"InOutQuadSymmetric", Ease::InOutQuad, 0.25f, 0.125f},
    MidCase{"InOutCubicHalfway", Ease::InOutCubic, 0.5f, 0.5f},
    MidCase{"OutQuint", Ease::OutQuint, 0.5f, 0.96875f},
    MidCase{"InSine", Ease::InSine, 0.5f, 0.2928932f},
    MidCase{"OutExpo", Ease::OutExpo, 0.5f, 0.96875f},
    MidCase{"InCirc", Ease::InCirc, 0.6f, 0.2f},
    MidCase{"InBackDipsBelowZero", Ease::InBack, 0.2f, -0.0464506f},
    MidCase{"OutBackOvershoots", Ease::OutBack, 0.7f, 1.0801995f},
    MidCase{"OutBounceFirstLanding", Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    MidCase{"InBounceMirrorsOut", Ease::InBounce, 1.0f - 1.0f / 2.75f, 0.0f},
    MidCase{"OutElasticOvershoots", Ease::OutElastic, 0.1f, 1.25f},
    MidCase{"ShakeSwingsAbovePath", Ease::Shake, 1.0f / 12.0f, 1.0f / 12.0f + 0.5f * 11.0f / 12.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ease, NamesRoundTripAndUnknownIsRefused) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(engine::tween::ParseEase(engine::tween::EaseName(static_cast<Ease>(i)), parsed));
        EXPECT_EQ(static_cast<int>(parsed), i);
    }
    Ease kept = Ease::OutBack;
    // Names match by exact case, and a refused name leaves the caller's value as it was.
    EXPECT_FALSE(engine::tween::ParseEase("outback", kept));
    EXPECT_EQ(kept, Ease::OutBack);
}

}  // namespace
