/*
 * Converts between rotations as unit quaternions and Euler angles, axis and angle, or direction
 * vectors, and measures and blends rotations. The functions share no mutable state, so they can be
 * called in any order. LookRotation builds a basis for FromBasis and falls back on FromToRotation,
 * which itself uses AngleAxis when the directions are opposite. Slerp and RotateTowards only
 * choose a fraction and leave the work to SlerpUnclamped. Lengths too small to divide by give the
 * identity, or zero angles from eulerAngles.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// Degrees folded into [0, 360); -0 and values that round up to 360 read 0.
float Wrap360(double degrees) {
    double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    // Tested after narrowing, because a double just under 360, such as -1e-9 + 360, becomes
    // exactly 360 as a float.
    if (f >= 360.0f || f == 0.0f) return 0.0f;
    return f;
}

// Quaternion from an orthonormal basis given as matrix columns (right, up, forward).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // m[row][col]: column 0 = r, 1 = u, 2 = f.
    double m00 = r.x, m01 = u.x, m02 = f.x;
    double m10 = r.y, m11 = u.y, m12 = f.y;
    double m20 = r.z, m21 = u.z, m22 = f.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // The trace equals 4w² - 1, so here |w| > 0.5 and s = 4|w| is a safe divisor. Otherwise the
    // largest diagonal entry picks the component to divide by. A half turn about x has diagonal
    // (1, -1, -1): s = 4, qx = 1 and the rest 0.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize(
        {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

// Any unit vector perpendicular to v (v non-zero).
Vector3 AnyPerpendicular(Vector3 v) {
    // Crossing with an axis nearly parallel to v would give almost no length, so a v close to x is
    // crossed with up instead.
    Vector3 other = std::fabs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Cross(v, other).normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz, expanded in double so round trips stay tight.
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Vector3 Quaternion::eulerAngles() const {
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n < 1e-12) return Vector3::zero();
    double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // Entries of the matrix of y * x * z. With that order r12 is -sin x, r02 and r22 are cos x
    // times sin y and cos y, and r10 and r11 are cos x times sin z and cos z.
    double r01 = 2.0 * (qx * qy - qw * qz);
    double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double r02 = 2.0 * (qx * qz + qw * qy);
    double r10 = 2.0 * (qx * qy + qw * qz);
    double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double r12 = 2.0 * (qy * qz - qw * qx);
    double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    double sx = std::clamp(-r12, -1.0, 1.0);
    double ex, ey, ez;
    if (std::fabs(sx) > 0.9999995) {
        // Gimbal lock: only y - z (x = 90) or y + z (x = -90) is defined; put it all in y.
        ex = sx > 0.0 ? 90.0 : -90.0;
        // With x at 90, r01 and r00 are the sine and cosine of y - z, so Euler(90, 30, 10) reads
        // back as (90, 20, 0).
        ey = sx > 0.0 ? std::atan2(r01, r00) * kRadToDeg : std::atan2(-r01, r00) * kRadToDeg;
        ez = 0.0;
    } else {
        // asin keeps x within 90 degrees of level, so Euler(100, 0, 0) reads back as (80, 180,
        // 180), the same rotation.
        ex = std::asin(sx) * kRadToDeg;
        ey = std::atan2(r02, r22) * kRadToDeg;
        ez = std::atan2(r10, r11) * kRadToDeg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (len < 1e-6) return identity();
    double h = angle * kDegToRad * 0.5;
    // Dividing by the length here lets callers pass an axis that is not unit length.
    double s = std::sin(h) / len;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(h))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    double cw = std::clamp(double(q.w), -1.0, 1.0);
    double s = std::sqrt(1.0 - cw * cw);
    // The angle can exceed 180, since the sign of w is kept: w = -0.5 gives 240 degrees.
    angle = static_cast<float>(2.0 * std::acos(cw) * kRadToDeg);
    // Without a usable sine the axis is undefined. This also catches w near -1, a full turn, which
    // reads as 0.
    if (s < 1e-6) {
        axis = Vector3::right();
        angle = 0.0f;
        return;
    }
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    // Also taken when upwards is zero, as the cross product then vanishes too.
    if (r.sqrMagnitude() < 1e-12f) {
        // Looking along the up vector: any right vector will do; keep the turn shortest.
        return FromToRotation(Vector3::forward(), f);
    }
    r.Normalize();
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    Vector3 a = fromDirection.normalized(), b = toDirection.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::Dot(a, b);
    // For opposite directions both the cross product and 1 + d approach zero and leave no axis, so
    // any perpendicular one serves for the half turn.
    if (d < -0.999999f) return AngleAxis(180.0f, AnyPerpendicular(a));
    Vector3 c = Vector3::Cross(a, b);
    // Cross product and 1 + d are the half-angle sine and cosine, both scaled by twice that
    // cosine; Normalize removes the scale. At a right angle the parts 1 and 1 become 0.7071 each.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float n = std::sqrt(Dot(q, q));
    if (n < 1e-6f) return identity();
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign is dropped, which keeps the result at 180 or
    // below.
    float d = std::fabs(Dot(Normalize(a), Normalize(b)));
    if (d > 0.999999f) return 0.0f;
    return static_cast<float>(2.0 * std::acos(std::min(d, 1.0f)) * kRadToDeg);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    double d = Dot(a, b);
    // Negating b keeps its rotation but selects the shorter arc.
    if (d < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    double wa, wb;
    // Below about 1.8 degrees between the quaternions sin(theta) nears zero, so linear weights
    // replace the division.
    if (d > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(std::min(d, 1.0));
        double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize({static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                      static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Flips b onto a's side for the shorter arc, as in SlerpUnclamped, but the turning speed is
    // not constant over t.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Normalize({a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                      a.w + (b.w * sign - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Angle returns 0 below roughly 0.16 degrees, so the turn ends exactly on the target and the
    // division below never sees zero.
    if (angle == 0.0f) return to;
    // 90 degrees apart with a limit of 30 gives t = 1/3. Only the upper end is capped: a negative
    // limit turns away from the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
