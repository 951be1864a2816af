#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <ostream>

namespace engine {

// A 4x4 matrix acting on column vectors (M * v), zero by default. m[column][row] storage.
struct Matrix4x4 {
    float m[4][4] = {};

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0][0] = r.m[1][1] = r.m[2][2] = r.m[3][3] = 1.0f;
        return r;
    }
    // Translation, then rotation, then scale applied to a point in that order of reading: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 v);

    constexpr float& operator()(int row, int column) { return m[column][row]; }
    constexpr float operator()(int row, int column) const { return m[column][row]; }

    Vector4 GetColumn(int i) const { return {m[i][0], m[i][1], m[i][2], m[i][3]}; }
    Vector4 GetRow(int i) const { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }
    void SetColumn(int i, Vector4 v) { m[i][0] = v.x; m[i][1] = v.y; m[i][2] = v.z; m[i][3] = v.w; }
    void SetRow(int i, Vector4 v) { m[0][i] = v.x; m[1][i] = v.y; m[2][i] = v.z; m[3][i] = v.w; }

    float determinant() const;
    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    bool isIdentity() const;
    // Rotation part of a TRS matrix (scale removed; a mirrored matrix yields the rotation of -x scale).
    Quaternion rotation() const;
    // Lengths of the first three columns: the scale of a TRS matrix, sign lost.
    Vector3 lossyScale() const;

    // Full projective transform of a point (divides by w; w of 0 leaves the point undivided).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform of a point: rotation, scale and translation, no projection.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Transform of a direction: no translation.
    Vector3 MultiplyVector(Vector3 v) const;

    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
// Exact comparison, element by element.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace engine
