/*
 * Provides the float arithmetic for 3D points and directions. Most operations take their vectors
 * by value and return a new one; the non-static Normalize, Set and Scale, the compound operators
 * and the writable index change the object itself. The methods build on each other: normalized
 * rests on magnitude, SignedAngle on Angle and Cross, ProjectOnPlane on Project, and Lerp on
 * LerpUnclamped. Degenerate input such as a zero vector is caught by small thresholds before a
 * division in the methods that normalize, project or measure angles.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <cmath>
#include <ostream>

namespace engine {

// A 3D point or direction. Plain value: {x, y, z}, zero by default. Left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Drops z.
    constexpr operator Vector2() const { return {x, y}; }

    // There is no range check: 0 is x, 1 is y, and every other index selects z.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Avoids the square root, so it suits comparisons of lengths; compare it with a squared limit,
    // as ClampMagnitude does.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector in the same direction; zero when the length is below 1e-5.
    Vector3 normalized() const {
        float m = magnitude();
        // The threshold keeps a tiny length from being divided by, so callers get an exact zero
        // vector to test for instead of infinities or NaN.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny, float nz) { x = nx; y = ny; z = nz; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs, and swapping them flips its sign. With these
    // axes right x up gives forward: (1,0,0) and (0,1,0) yield (0,0,1). Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    // t is clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    // Values of t outside [0, 1] extrapolate: from 0 to 10 with t = 1.5 gives 15. At t = 1 the
    // result is a + (b - a), which rounding can leave slightly off b.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Steps at most maxDistanceDelta toward target, never past it; a negative delta moves away.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        float dx = target.x - current.x, dy = target.y - current.y, dz = target.z - current.z;
        float sq = dx * dx + dy * dy + dz * dz;
        // The zero test prevents a division by zero below. The sign test is needed because
        // squaring would make a negative delta look like a positive one and snap to the target.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        // Fraction of the gap to cover. From the origin to (10,0,0) with a delta of 4, f is 0.4
        // and the result is (4,0,0); a delta of -4 gives (-4,0,0).
        float f = maxDistanceDelta / std::sqrt(sq);
        return {current.x + dx * f, current.y + dy * f, current.z + dz * f};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // A zero vector leaves here, so the division below never sees a zero length.
        if (sq <= maxLength * maxLength) return v;
        // Scaling keeps the direction: (3,4,0) limited to 2 has sq = 25, so f = 0.4 and the result
        // is (1.2,1.6,0).
        float f = maxLength / std::sqrt(sq);
        return {v.x * f, v.y * f, v.z * f};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        // One root of the product replaces two separate roots; the inputs need not be unit length.
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        float c = Dot(from, to) / denom;
        // Rounding can push the cosine of parallel vectors just past 1 or -1, where acos would
        // return NaN.
        c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        // The factor is 180 / pi, turning radians into degrees.
        return std::acos(c) * 57.29578f;
    }
    // Degrees, signed by which side of the plane normal to axis the turn goes.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        // Only the side matters, not the length of axis. From right to up the cross product is
        // forward, so axis forward gives 90 and axis back gives -90. A dot product of exactly zero
        // keeps the positive angle.
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }
    // Projection of v onto the line along onNormal; zero for a (nearly) zero normal.
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < 1e-15f) return zero();
        // Dividing by the squared length lets onNormal have any length: (3,4,0) onto (2,0,0) gives
        // f = 6 / 4 = 1.5 and the result (3,0,0).
        float f = Dot(v, onNormal) / sq;
        return {onNormal.x * f, onNormal.y * f, onNormal.z * f};
    }
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        // For a (nearly) zero normal the projection is zero, so v comes back unchanged.
        Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        // Expects a unit normal; its sign does not matter. Direction (1,-1,0) on normal (0,1,0)
        // gives f = 2 and the result (1,1,0).
        float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    void Scale(Vector3 s) { x *= s.x; y *= s.y; z *= s.z; }
    // Works per component, so the result may equal neither input: (1,5,0) and (2,3,0) give
    // (1,3,0).
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // Critically damped follow, per component as Mathf::SmoothDamp; deltaTime <= 0 changes nothing.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

// Defined here because returning a Vector3 by value needs the complete type.
constexpr Vector2::operator Vector3() const { return {x, y, 0.0f}; }

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
constexpr Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // Compares the squared distance with the square of 1e-5. The relation is not transitive: x
    // values 0, 0.8e-5 and 1.6e-5 match their neighbours, but the first and last differ. A vector
    // holding NaN is unequal even to itself.
    return dx * dx + dy * dy + dz * dz < 1e-10f;
}
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
