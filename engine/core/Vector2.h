/*
 * Provides a 2D float vector as a plain value with arithmetic, interpolation and angle helpers.
 * Most operations return a new value; Normalize, Set, the non-const index and the compound
 * operators change one in place. Lengths near zero are handled by thresholds instead of errors,
 * and equality is approximate.
 */
#pragma once

#include <cmath>
#include <ostream>

namespace engine {

// Declared only, as the conversion below just names it; the full header is included at the end,
// once Vector2 is complete.
struct Vector3;

// A 2D point or direction. Plain value: {x, y}, zero by default.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Drops nothing: z becomes 0. Defined in Vector3.h.
    constexpr operator Vector3() const;

    // Any index other than 0 yields y; there is no range check.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root, which is enough for comparing lengths.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; zero when the length is below 1e-5.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }
    // A vector too short to normalize becomes zero, so the result is not always of unit length.
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny) { x = nx; y = ny; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
    // t is clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        // Values of t outside [0, 1] extrapolate: from (0, 0) to (10, 0), 1.5 gives (15, 0), where
        // Lerp stops at (10, 0).
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Steps at most maxDistanceDelta toward target, never past it; a negative delta moves away.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        float dx = target.x - current.x, dy = target.y - current.y;
        float sq = dx * dx + dy * dy;
        // The sign is tested separately because squaring would hide a negative delta, and the zero
        // test prevents a division by zero. From (0, 0) to (3, 4), a delta of 5 returns the target
        // exactly, 2 gives (1.2, 1.6) and -1 gives (-0.6, -0.8).
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        float d = std::sqrt(sq);
        return {current.x + dx / d * maxDistanceDelta, current.y + dy / d * maxDistanceDelta};
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // A zero vector returns here, before the division. With a limit of 2.5, (3, 4) has 25
        // against 6.25 and is scaled by 0.5 to (1.5, 2).
        if (sq <= maxLength * maxLength) return v;
        float f = maxLength / std::sqrt(sq);
        return {v.x * f, v.y * f};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        float c = Dot(from, to) / denom;
        // Rounding can push the cosine slightly outside [-1, 1], where acos returns NaN.
        c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        return std::acos(c) * 57.29578f;
    }
    // Degrees, positive when to is counter-clockwise of from.
    static float SignedAngle(Vector2 from, Vector2 to) {
        float a = Angle(from, to);
        // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives 90, (1, 0) to (0, -1)
        // gives -90. Exactly opposite vectors with a cross product of 0 give 180.
        return (from.x * to.y - from.y * to.x) < 0.0f ? -a : a;
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Expects a unit normal, as the length is not divided out. For (1, -1) and normal (0, 1) the
    // dot product is -1 and f is 2, which gives (1, 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    // Critically damped follow, per component as Mathf::SmoothDamp; deltaTime <= 0 changes nothing.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
// Multiplies per component, like Scale; the dot product is Dot.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector2 a, Vector2 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    // Not transitive: x values 0 and 6e-6 are equal, as are 6e-6 and 1.2e-5, but 0 and 1.2e-5 are
    // not. Keep this in mind before using it for keys or grouping.
    return dx * dx + dy * dy < 1e-10f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine

#include "engine/core/Vector3.h"
