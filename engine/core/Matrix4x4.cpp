/*
 * Builds, combines, inverts and takes apart 4x4 transforms for column vectors. Translation sits in
 * column 3 and the rotated, scaled axes in columns 0 to 2; TRS writes that layout, and lossyScale
 * and rotation read it back. Most code uses (row, column) access, but direct use of m has the
 * column first, so the two index orders must not be mixed. The determinant and the inverse share
 * one set of double-precision sub-determinants.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 r = identity();
    r(0, 3) = v.x;
    r(1, 3) = v.y;
    r(2, 3) = v.z;
    return r;
}

// Expects a unit quaternion, as nothing here normalises it. A quarter turn about z has z = w =
// 0.7071, so zz and wz are both 1; column 0 becomes (0, 1, 0) and x turns into y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r = identity();
    r(0, 0) = 1.0f - (yy + zz);
    r(0, 1) = xy - wz;
    r(0, 2) = xz + wy;
    r(1, 0) = xy + wz;
    r(1, 1) = 1.0f - (xx + zz);
    r(1, 2) = yz - wx;
    r(2, 0) = xz - wy;
    r(2, 1) = yz + wx;
    r(2, 2) = 1.0f - (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 r;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    // The matrix starts as all zeros, so this corner must be set for w to pass through.
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Scaling the columns of the rotation equals Rotate * Scale without a full matrix product.
    // Scaling rows instead would apply the scale after the rotation.
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    // Column 3 is outside the scaling loop, so the position stays unscaled.
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

namespace {
// The 2x2 sub-determinants of the top two rows (s) and the bottom two rows (c), in double for precision.
struct SubDeterminants {
    // Both sets take the column pairs in the order 01, 02, 03, 12, 13, 23. The expansion and the
    // cofactors depend on that order.
    double s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
    // One factor of each product is widened first, so the multiplication itself runs in double;
    // widening the result would be too late.
    explicit SubDeterminants(const Matrix4x4& a)
        : s0(double(a(0, 0)) * a(1, 1) - double(a(1, 0)) * a(0, 1)),
          s1(double(a(0, 0)) * a(1, 2) - double(a(1, 0)) * a(0, 2)),
          s2(double(a(0, 0)) * a(1, 3) - double(a(1, 0)) * a(0, 3)),
          s3(double(a(0, 1)) * a(1, 2) - double(a(1, 1)) * a(0, 2)),
          s4(double(a(0, 1)) * a(1, 3) - double(a(1, 1)) * a(0, 3)),
          s5(double(a(0, 2)) * a(1, 3) - double(a(1, 2)) * a(0, 3)),
          c0(double(a(2, 0)) * a(3, 1) - double(a(3, 0)) * a(2, 1)),
          c1(double(a(2, 0)) * a(3, 2) - double(a(3, 0)) * a(2, 2)),
          c2(double(a(2, 0)) * a(3, 3) - double(a(3, 0)) * a(2, 3)),
          c3(double(a(2, 1)) * a(3, 2) - double(a(3, 1)) * a(2, 2)),
          c4(double(a(2, 1)) * a(3, 3) - double(a(3, 1)) * a(2, 3)),
          c5(double(a(2, 2)) * a(3, 3) - double(a(3, 2)) * a(2, 3)) {}
    // Each top pair multiplies the bottom pair made of the other two columns, such as s0 (columns
    // 01) with c5 (columns 23).
    double Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};
}  // namespace

float Matrix4x4::determinant() const {
    return static_cast<float>(SubDeterminants(*this).Determinant());
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactors by 2x2 sub-determinants.
    const Matrix4x4& a = *this;
    const SubDeterminants d(a);
    // Names bind by declaration order, so reordering the fields of SubDeterminants would silently
    // swap values here.
    const auto [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5] = d;
    double det = d.Determinant();
    // Only an exact zero counts as singular, and a tiny determinant is still inverted. Overflowed
    // or NaN input also ends in the zero matrix.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    double k = 1.0 / det;
    Matrix4x4 r;
    // Entries are signed cofactors, already transposed, times 1 / det. Columns 0 and 1 use the
    // bottom-row set c, columns 2 and 3 the top-row set s. For a diagonal of 2, 4, 5, 1 the
    // determinant is 40 and this entry is 4 * 5 / 40 = 0.5.
    r(0, 0) = float((a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k);
    r(0, 1) = float((-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k);
    r(0, 2) = float((a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k);
    r(0, 3) = float((-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k);
    r(1, 0) = float((-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k);
    r(1, 1) = float((a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k);
    r(1, 2) = float((-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k);
    r(1, 3) = float((a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k);
    r(2, 0) = float((a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k);
    r(2, 1) = float((-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k);
    r(2, 2) = float((a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k);
    r(2, 3) = float((-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k);
    r(3, 0) = float((-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k);
    r(3, 1) = float((a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k);
    r(3, 2) = float((-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k);
    r(3, 3) = float((a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
    return r;
}

// Exact, so a matrix multiplied by its computed inverse may fail this through rounding.
bool Matrix4x4::isIdentity() const { return *this == identity(); }

Vector3 Matrix4x4::lossyScale() const {
    return {Vector3{m[0][0], m[0][1], m[0][2]}.magnitude(), Vector3{m[1][0], m[1][1], m[1][2]}.magnitude(),
            Vector3{m[2][0], m[2][1], m[2][2]}.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    Vector3 s = lossyScale();
    // A zero-length axis has no direction, and dividing by its length would give NaN. A collapsed
    // x axis gives identity too, although x is not used below.
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return Quaternion::identity();
    // Built from forward and up alone, so a mirrored basis reads as its x axis flipped.
    Vector3 u{m[1][0] / s.y, m[1][1] / s.y, m[1][2] / s.y};
    Vector3 f{m[2][0] / s.z, m[2][1] / s.z, m[2][2] / s.z};
    return Quaternion::LookRotation(f, u);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 v = *this * Vector4{p.x, p.y, p.z, 1.0f};
    if (v.w == 0.0f) return {v.x, v.y, v.z};
    // The perspective divide: (4, 6, 8) with w = 2 becomes (2, 3, 4).
    return {v.x / v.w, v.y / v.w, v.z / v.w};
}

// Ignores the bottom row, so it agrees with MultiplyPoint only when that row is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Scale still applies, so a unit direction may come back with another length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

// In a * b the right-hand matrix acts first on a vector: (a * b) * v equals a * (b * v), apart
// from rounding.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    return r;
}

// v.w weights the translation column: 1 moves a point, 0 leaves a direction unmoved.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

// A NaN element makes a matrix unequal even to itself, while 0 and -0 match.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (a.m[i][j] != b.m[i][j]) return false;
    return true;
}

// Prints logical rows, not storage order, with no newline after the last.
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row)
        os << (row ? "\n" : "") << m(row, 0) << '\t' << m(row, 1) << '\t' << m(row, 2) << '\t' << m(row, 3);
    return os;
}

}  // namespace engine
