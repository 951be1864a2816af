/*
 * Holds a colour as four floats, with the arithmetic, blending and text output that go with it.
 * Each operation returns a new value, and none clamps its result except Lerp, which limits t
 * before passing it to LerpUnclamped. Equality goes through the conversion to Vector4, so colours
 * compare with that type's tolerance.
 */
#pragma once

#include "engine/core/Vector4.h"

#include <ostream>

namespace engine {

// An RGBA colour of floats, normally 0..1 (values outside are kept). Alpha defaults to 1, so Color{r, g, b} is opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not the pure {1, 1, 0}: green is a little under 1 and blue a little over 0, so comparing
    // with Color{1, 1, 0} gives false.
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Any index other than 0, 1 or 2, negative ones included, gives alpha; there is no range
    // check.
    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // Perceived brightness (alpha ignored).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }

    // Implicit, so a Color can be passed where a Vector4 is expected; r, g, b, a map to x, y, z,
    // w, and FromVector reverses it.
    constexpr operator Vector4() const { return {r, g, b, a}; }
    static constexpr Color FromVector(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    // Per channel, alpha included; t is clamped to [0, 1].
    static constexpr Color Lerp(Color x, Color y, float t) {
        return LerpUnclamped(x, y, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 with t = 1.5 gives 0.2 + 0.4 * 1.5 = 0.8.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel by channel (tinting).
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
constexpr Color operator*(float f, Color x) { return x * f; }
// Divides alpha too, so halving an opaque colour leaves alpha at 0.5.
constexpr Color operator/(Color x, float f) { return {x.r / f, x.g / f, x.b / f, x.a / f}; }
// Approximate, like the vectors: equal within 1e-5.
constexpr bool operator==(Color x, Color y) { return static_cast<Vector4>(x) == static_cast<Vector4>(y); }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

inline std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
