/*
 * Provides the same style of value arithmetic as Vector3 for four floats. All four components are
 * treated alike, so w takes part in lengths, dot products, distances and comparisons. The implicit
 * conversions to Vector3 and Vector2 only cut components off and do not divide by w. Movement and
 * interpolation return new vectors, while Normalize, the compound operators and the writable index
 * modify the object.
 */
#pragma once

#include "engine/core/Vector3.h"

#include <cmath>
#include <ostream>

namespace engine {

// A 4D vector {x, y, z, w}, zero by default; also used for homogeneous points (w = 1).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // From a 3D or 2D vector: the missing components are 0.
    static constexpr Vector4 From(Vector3 v, float w = 0.0f) { return {v.x, v.y, v.z, w}; }
    // Drops w.
    constexpr operator Vector3() const { return {x, y, z}; }
    // Drops z and w.
    constexpr operator Vector2() const { return {x, y}; }

    // There is no range check: every index other than 0, 1 and 2 selects w.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z + w * w); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit vector in the same direction; zero when the length is below 1e-5.
    Vector4 normalized() const {
        float m = magnitude();
        // All four components are divided, w included: {0,3,0,4} has length 5 and becomes
        // {0,0.6,0,0.8}. Convert to Vector3 first when only the 3D direction is wanted.
        return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) {
        Vector4 d{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
        return d.magnitude();
    }
    // Does not limit t, so values outside [0, 1] extrapolate, and w is blended like the rest.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // t is clamped to [0, 1].
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        Vector4 d{target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w};
        float sq = d.sqrMagnitude();
        // Handles arrival and a zero gap before the division. A negative delta must skip the
        // squared comparison, which would lose its sign, so that it moves away from the target.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        // Share of the remaining distance to cover: a gap of 10 with a delta of 4 gives f = 0.4.
        float f = maxDistanceDelta / std::sqrt(sq);
        return {current.x + d.x * f, current.y + d.y * f, current.z + d.z * f, current.w + d.w * f};
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
    }
};

// Adds w as well, so the sum of two points with w = 1 has w = 2, while their difference below has
// w = 0, as a direction would.
constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
constexpr Vector4& operator/=(Vector4& a, float d) { return a = a / d; }
// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
// Inherits the tolerance of ==, so vectors closer than 1e-5 do not count as different.
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, Vector4 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine
