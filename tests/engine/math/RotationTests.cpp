/*
 * Fixes the conventions of Quaternion: the order in which Euler angles apply, the direction of a
 * positive turn, and the order of composition. A parameterised test converts Euler angles to a
 * quaternion, reads them back and rebuilds the rotation, with rows around the poles where the
 * angles are not unique. The other tests rotate known axes and compare where they land, then cover
 * look, from-to and interpolated rotations and the conversions between vector types.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tol) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tol) << actual << " vs " << expected;
}

// Angles compared on the circle, so 359.99999 matches 0.
void ExpectSameAngles(Vector3 actual, Vector3 expected, float tol = 2e-3f) {
    // The remainder lies in [0, 360), and the shorter way round is taken from it: 350 against 10
    // differs by 340 one way and 20 the other, so 20 is compared with the tolerance.
    for (int i = 0; i < 3; ++i) {
        float d = std::fmod(std::fabs(actual[i] - expected[i]), 360.0f);
        EXPECT_LT(std::min(d, 360.0f - d), tol) << "axis " << i << ": " << actual << " vs " << expected;
    }
}

}  // namespace

// One row of the round trip. The two vectors differ where several angle triples describe the same
// rotation and only one of them is the form read back.
struct EulerCase {
    const char* name;
    Vector3 in;        // Euler degrees given
    Vector3 readBack;  // what eulerAngles() must give: each in [0, 360)
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackInRangeAndSameRotation) {
    const EulerCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.in);
    Vector3 e = q.eulerAngles();
    // The range needs its own check because ExpectSameAngles compares on the circle and would
    // accept 360 or -10 for 0 or 350.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f) << e;
        EXPECT_LT(e[i], 360.0f) << e;
    }
    ExpectSameAngles(e, c.readBack);
    // Whatever the angles, building from them again gives the same rotation.
    EXPECT_TRUE(Quaternion::Euler(e) == q) << Quaternion::Euler(e) << " vs " << q;
}

// With x at 90 or -90 the y and z turns share an axis, so only one combined angle survives and z
// reads back as 0. At 90 it is y - z: 10 - 20 = -10, read as 350. At -90 it is y + z: 10 + 20 =
// 30. An x of 100 lies past the pole and reads back as 80 with y and z each half a turn further.
INSTANTIATE_TEST_SUITE_P(
    Quaternion, EulerRoundTrip,
    ::testing::Values(EulerCase{"Zero", {0, 0, 0}, {0, 0, 0}},
                      EulerCase{"AllThree", {10, 20, 30}, {10, 20, 30}},
                      EulerCase{"NegativeWrapsUp", {-10, -20, -30}, {350, 340, 330}},
                      EulerCase{"FullTurnsFold", {360, 720, -360}, {0, 0, 0}},
                      EulerCase{"ZOnly", {0, 0, 270}, {0, 0, 270}},
                      EulerCase{"XPastNinetyFlips", {100, 0, 0}, {80, 180, 180}},
                      EulerCase{"GimbalUp", {90, 30, 0}, {90, 30, 0}},
                      EulerCase{"GimbalDownFoldsZIntoY", {-90, 10, 20}, {270, 30, 0}},
                      EulerCase{"GimbalUpFoldsZIntoY", {90, 10, 20}, {90, 350, 0}},
                      EulerCase{"NearlyGimbal", {89.5f, 40, 50}, {89.5f, 40, 50}},
                      EulerCase{"TinyNegativeIsNot360", {0, -0.0001f, 0}, {0, 359.9999f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Z first: right -> up; X next: up -> forward; Y last: forward -> right.
    ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3::right(), Vector3::right());
    // Each axis is also turned alone, so a wrong sign on one of them can't be hidden by the others
    // as it could in the combined turn.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::up(), Vector3::forward());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    // The same as composing the single-axis turns by hand.
    Quaternion composed = Quaternion::AngleAxis(25, Vector3::up()) * Quaternion::AngleAxis(-40, Vector3::right()) *
                          Quaternion::AngleAxis(70, Vector3::forward());
    EXPECT_TRUE(Quaternion::Euler(-40, 25, 70) == composed);
}

TEST(Quaternion, RotatesVectorsAndComposesRightToLeft) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    Quaternion roll = Quaternion::AngleAxis(90, Vector3::forward());
    // roll first (right -> up), then yaw leaves up alone.
    ExpectNear((yaw * roll) * Vector3::right(), Vector3::up());
    // yaw first (right -> back), then roll leaves back alone.
    ExpectNear((roll * yaw) * Vector3::right(), Vector3::back());
    // The inverse goes on the left because the rightmost rotation applies first: yaw, then its
    // undoing.
    ExpectNear(Quaternion::Inverse(yaw) * (yaw * Vector3{1, 2, 3}), Vector3{1, 2, 3});
    // Length survives rotation.
    EXPECT_NEAR((Quaternion::Euler(33, 77, 121) * Vector3{3, 4, 12}).magnitude(), 13.0f, 1e-4f);
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
    // The direction has length sqrt(2), so this also covers input that is not unit length. It is
    // perpendicular to up, which is why up can stay exactly where it was.
    Quaternion q = Quaternion::LookRotation(Vector3{1, 0, 1}, Vector3::up());
    ExpectNear(q * Vector3::forward(), Vector3{1, 0, 1}.normalized());
    ExpectNear(q * Vector3::up(), Vector3::up());
    // Looking straight up still points forward there; a zero direction gives identity.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
}

TEST(Quaternion, FromToAndInterpolation) {
    // The target has length 2; just its direction counts, and the rotated vector keeps its length
    // of 1.
    ExpectNear(Quaternion::FromToRotation(Vector3::right(), Vector3{0, 2, 0}) * Vector3::right(), Vector3::up());
    // Opposite directions need some half turn, not NaN.
    ExpectNear(Quaternion::FromToRotation(Vector3::right(), Vector3::left()) * Vector3::right(), Vector3::left());

    // The two rotations differ by 90 degrees about y alone, which makes the results easy to work
    // out: halfway is 10 + 45 = 55, and a step of 30 leaves 60.
    Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 100, 0);
    ExpectSameAngles(Quaternion::Slerp(a, b, 0.5f).eulerAngles(), {0, 55, 0});
    EXPECT_TRUE(Quaternion::Slerp(a, b, 7.0f) == b);  // t clamped
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(a, b, 30), b), 60.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 500) == b);  // never past the target
    // The short way round: 350 -> 10 goes through 0, not 180.
    ExpectSameAngles(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f).eulerAngles(),
                     {0, 0, 0});
}

TEST(Vector, ConversionsAndApproximateEquality) {
    // Vectors convert implicitly both ways: going up fills z with 0, going down drops z.
    Vector3 v = Vector2{1, 2};
    EXPECT_EQ(v.z, 0.0f);
    Vector2 flat = Vector3{1, 2, 3};
    EXPECT_EQ(flat.x, 1.0f);
    EXPECT_EQ(flat.y, 2.0f);
    // Vector equality is approximate, so the EXPECT_EQ checks on vectors carry a small tolerance.
    // A difference of about 1e-6 passes and 1e-4 does not.
    EXPECT_TRUE((Vector3{1, 2, 3} == Vector3{1, 2, 3.000001f}));
    EXPECT_FALSE((Vector3{1, 2, 3} == Vector3{1, 2, 3.0001f}));
    // A vector this short has no dependable direction, so normalising gives zero instead of a unit
    // vector along z.
    EXPECT_EQ((Vector3{0, 0, 1e-6f}.normalized()), Vector3::zero());
}
