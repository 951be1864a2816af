/*
 * Checks Matrix4x4 against the Quaternion and Vector3 operations it has to agree with. A table of
 * position, Euler angle and scale triples drives one parameterised test, which composes a matrix,
 * multiplies it by its inverse in both orders and sends a point through it and back. Plain tests
 * then read rotation and scale out of a finished matrix and cover the singular and projective
 * cases.
 */
#include "engine/core/Matrix4x4.h"

#include <gtest/gtest.h>

#include <string>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

void ExpectIdentity(const Matrix4x4& m) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(m(r, c), r == c ? 1.0f : 0.0f, 1e-5f) << "at " << r << "," << c;
}

}  // namespace

struct TrsCase {
    const char* name;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

class MatrixTrs : public ::testing::TestWithParam<TrsCase> {};

TEST_P(MatrixTrs, InverseUndoesAndPointsMatchComposition) {
    const TrsCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.euler);
    Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    ExpectIdentity(m * m.inverse());
    ExpectIdentity(m.inverse() * m);

    Vector3 p{0.5f, -2, 3};
    // The order is scale, rotate, translate. For MirroredX the point (0.5, -2, 3) scales to (-0.5,
    // -2, 3), turns 90 degrees about z to (2, -0.5, 3) and lands at (1, -0.5, 5).
    Vector3 expected = c.position + q * Vector3::Scale(c.scale, p);
    EXPECT_EQ(m.MultiplyPoint3x4(p), expected) << m.MultiplyPoint3x4(p) << " vs " << expected;
    EXPECT_EQ(m.MultiplyPoint(p), expected);
    // Going back needs every scale factor to be non-zero, so a new row with a zero scale would
    // fail here.
    EXPECT_EQ(m.inverse().MultiplyPoint3x4(expected), p);
    EXPECT_EQ(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p));  // no translation
    // TRS equals its factors multiplied out.
    Matrix4x4 f = Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale);
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col) EXPECT_NEAR(f(r, col), m(r, col), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Matrix4x4, MatrixTrs,
                         ::testing::Values(TrsCase{"Identity", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                                           TrsCase{"TranslateOnly", {3, -4, 5}, {0, 0, 0}, {1, 1, 1}},
                                           TrsCase{"Full", {1, 2, 3}, {30, 45, 60}, {2, 0.5f, 3}},
                                           TrsCase{"MirroredX", {-1, 0, 2}, {0, 0, 90}, {-1, 1, 1}},
                                           TrsCase{"MirroredTwoAxes", {0, 1, 0}, {10, 200, 300}, {-2, -1, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Matrix4x4, RotationAndScaleReadBack) {
    Quaternion q = Quaternion::Euler(20, 40, 60);
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, q, {2, 3, 4});
    EXPECT_TRUE(m.rotation() == q) << m.rotation() << " vs " << q;
    EXPECT_EQ(m.lossyScale(), (Vector3{2, 3, 4}));
    // The determinant is the product of the scale factors, 2 * 3 * 4; rotation contributes 1 and
    // translation nothing.
    EXPECT_NEAR(m.determinant(), 24.0f, 1e-3f);
    // A mirrored matrix is read as rotation plus a flipped x: rebuilding from those gives it back.
    Matrix4x4 mirrored = Matrix4x4::TRS({0, 0, 0}, q, {-2, 3, 4});
    Matrix4x4 rebuilt = Matrix4x4::TRS({0, 0, 0}, mirrored.rotation(), {-2, 3, 4});
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(rebuilt(r, c), mirrored(r, c), 1e-5f);
}

TEST(Matrix4x4, SingularInvertsToZeroAndProjectiveDivide) {
    // A zero y scale makes the determinant 0, so there is no inverse to return.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    Matrix4x4 p = Matrix4x4::identity();
    p.SetRow(3, Vector4{0, 0, 1, 0});  // w = z
    // The new bottom row gives w = 2 for this point, and dividing (2, 4, 2) by it gives (1, 2, 1).
    EXPECT_EQ(p.MultiplyPoint({2, 4, 2}), (Vector3{1, 2, 1}));
    EXPECT_EQ(p.MultiplyPoint({2, 4, 0}), (Vector3{2, 4, 0}));  // w = 0: left undivided, no inf
}
