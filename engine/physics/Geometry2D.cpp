/*
 * Answers where 2D circles, polygons and chains meet points, rays and each other. Each public
 * query picks its method by shape kind, while file-local helpers walk the segments between
 * consecutive points, closing back to the first point for polygons but not for chains. Overlap
 * tries the cheaper tests first and falls back to crossing outlines plus containment. The convex
 * flag is read there and not recomputed, so it has to match the points before a query runs. No
 * state is kept between calls.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Sub(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}; }
Vector2 Along(Vector2 o, Vector2 d, float t) { return Vector2{o.x + d.x * t, o.y + d.y * t}; }

// Sign of the turn a -> b -> c, with a tolerance scaled to the segment sizes.
int Orientation(Vector2 a, Vector2 b, Vector2 c) {
    float v = Cross(Sub(b, a), Sub(c, a));
    float scale = std::max({std::fabs(b.x - a.x), std::fabs(b.y - a.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y), 1.0f});
    // The cross product grows with length squared, so the tolerance does too: with a longest
    // extent of 100 it is 1e-6 * 100 * 100 = 0.01.
    float eps = 1e-6f * scale * scale;
    if (v > eps) return 1;
    if (v < -eps) return -1;
    return 0;
}

// Checks only the segment's bounding box, so callers must first know that p is collinear with a-b.
// For (0,0)-(2,2) the point (2,0) would pass although it is off the line.
bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    const float eps = 1e-6f;
    return p.x >= std::min(a.x, b.x) - eps && p.x <= std::max(a.x, b.x) + eps && p.y >= std::min(a.y, b.y) - eps &&
           p.y <= std::max(a.y, b.y) + eps;
}

// Even-odd rule: each edge crossed to the right of p flips the answer, so neither winding nor
// convexity matters. For an empty list j wraps around, but the loop body never runs.
bool PolygonContains(const std::vector<Vector2>& pts, Vector2 p) {
    bool inside = false;
    const size_t n = pts.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = pts[j], b = pts[i];
        if (Orientation(a, b, p) == 0 && OnSegment(a, b, p)) return true;  // on the outline
        // One strict and one non-strict side make a vertex level with p count once for an edge
        // pair passing through that height. Horizontal edges never get in, so the division below
        // has a non-zero divisor.
        if ((b.y > p.y) != (a.y > p.y)) {
            // The edge's x at p's height: a = (2,0), b = (4,2), p.y = 1 gives 4 + (-1)(-2)/(-2) =
            // 3.
            float x = b.x + (p.y - b.y) * (a.x - b.x) / (a.y - b.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

// Ray against one segment: fills t and the segment's unit normal facing the ray's start.
bool RaySegment(Vector2 o, Vector2 d, Vector2 a, Vector2 b, float maxT, float& t, Vector2& normal) {
    Vector2 r = Sub(b, a);
    float denom = Cross(d, r);
    if (std::fabs(denom) < 1e-12f) return false;  // parallel: the neighbouring segments catch the ray
    Vector2 ao = Sub(a, o);
    // Solves o + d*t = a + r*s by crossing both sides with r, then with d. With o = (0,0), d =
    // (1,0), a = (3,-1), b = (3,1): denom = 2, t = 6/2 = 3 and s = 1/2, the middle of the segment.
    float tt = Cross(ao, r) / denom;
    float s = Cross(ao, d) / denom;
    // The slack on s keeps a ray aimed at a shared corner from slipping between two neighbouring
    // segments.
    if (tt < 0 || tt > maxT || s < -1e-6f || s > 1 + 1e-6f) return false;
    t = tt;
    float len = std::sqrt(Dot(r, r));
    normal = Vector2{-r.y / len, r.x / len};
    if (Dot(normal, d) > 0) normal = Vector2{-normal.x, -normal.y};
    return true;
}

bool RaySegments(const std::vector<Vector2>& pts, bool closed, Vector2 o, Vector2 d, float maxT, ShapeRayHit& hit) {
    bool found = false;
    float best = maxT;
    const size_t n = pts.size();
    // An open chain needs at least one point here, because n - 1 is unsigned.
    const size_t count = closed ? n : n - 1;
    for (size_t i = 0; i < count; ++i) {
        float t;
        Vector2 normal;
        // Passing best as the limit discards farther segments early. The !found part accepts a
        // first hit at exactly maxT, and the strict comparison keeps the earlier segment on a tie.
        if (RaySegment(o, d, pts[i], pts[(i + 1) % n], best, t, normal) && (!found || t < best)) {
            found = true;
            best = t;
            hit.distance = t;
            hit.normal = normal;
        }
    }
    if (found) hit.point = Along(o, d, hit.distance);
    return found;
}

// Stays infinite when there is no segment, as for a one-point chain, so no finite radius reaches
// it.
float MinSegmentDistance(const std::vector<Vector2>& pts, bool closed, Vector2 p) {
    float best = std::numeric_limits<float>::infinity();
    const size_t n = pts.size();
    const size_t count = closed ? n : n - 1;
    for (size_t i = 0; i < count; ++i) best = std::min(best, Geometry2D::SegmentDistance(p, pts[i], pts[(i + 1) % n]));
    return best;
}

bool AnySegmentsCross(const Shape2D& a, const Shape2D& b) {
    const bool ac = a.kind == ShapeKind::Polygon, bc = b.kind == ShapeKind::Polygon;
    const size_t na = a.points.size(), nb = b.points.size();
    const size_t ca = ac ? na : na - 1, cb = bc ? nb : nb - 1;
    for (size_t i = 0; i < ca; ++i) {
        Vector2 p0 = a.points[i], p1 = a.points[(i + 1) % na];
        for (size_t j = 0; j < cb; ++j)
            if (Geometry2D::SegmentsIntersect(p0, p1, b.points[j], b.points[(j + 1) % nb])) return true;
    }
    return false;
}

// Separating-axis test of two convex polygons (either winding).
bool ConvexOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    auto separated = [](const std::vector<Vector2>& edges, const std::vector<Vector2>& other) {
        const size_t n = edges.size();
        for (size_t i = 0; i < n; ++i) {
            Vector2 e = Sub(edges[(i + 1) % n], edges[i]);
            // The axis is left unnormalized: both polygons' projections are stretched by the same
            // factor, so their order is unaffected.
            Vector2 axis{-e.y, e.x};
            float amin = Dot(axis, edges[0]), amax = amin;
            for (Vector2 p : edges) {
                float d = Dot(axis, p);
                amin = std::min(amin, d);
                amax = std::max(amax, d);
            }
            float bmin = Dot(axis, other[0]), bmax = bmin;
            for (Vector2 p : other) {
                float d = Dot(axis, p);
                bmin = std::min(bmin, d);
                bmax = std::max(bmax, d);
            }
            // Strict comparisons make touching count as overlap: ranges 0..1 and 1..2 are not
            // separated.
            if (amax < bmin || bmax < amin) return true;
        }
        return false;
    };
    // Both calls are needed, since the separating axis may belong to an edge of either polygon.
    return !separated(a, b) && !separated(b, a);
}

}  // namespace

void Shape2D::UpdateConvex() {
    // Cleared first, so every early return leaves the polygon marked as not convex.
    convex = false;
    if (kind != ShapeKind::Polygon || points.size() < 3) return;
    const size_t n = points.size();
    int sign = 0;
    float turning = 0;
    for (size_t i = 0; i < n; ++i) {
        Vector2 e0 = Sub(points[(i + 1) % n], points[i]), e1 = Sub(points[(i + 2) % n], points[(i + 1) % n]);
        float c = Cross(e0, e1);
        // Sums the signed exterior angles. A square gives 4 * 90 = 360 degrees, while a
        // five-pointed star gives 5 * 144 = 720 and is refused at the end.
        turning += std::atan2(c, Dot(e0, e1));
        // A straight corner or repeated point has no side, so it must not contradict the sign
        // found so far.
        if (c == 0) continue;
        int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return;
        sign = s;
    }
    // Turning the same way at every corner is not enough: a star does too, but goes round twice.
    convex = sign != 0 && std::fabs(std::fabs(turning) - 6.2831853f) < 0.01f;
}

Aabb2 Shape2D::Bounds() const {
    switch (kind) {
        case ShapeKind::Circle:
            return Aabb2{{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
        case ShapeKind::Polygon:
        case ShapeKind::Chain: {
            // Starts from a real point, not from zero, so the box is not stretched to the origin.
            // The list must not be empty.
            Aabb2 b{points[0], points[0]};
            for (Vector2 p : points) {
                b.min.x = std::min(b.min.x, p.x);
                b.min.y = std::min(b.min.y, p.y);
                b.max.x = std::max(b.max.x, p.x);
                b.max.y = std::max(b.max.y, p.y);
            }
            return b;
        }
        case ShapeKind::None:
            break;
    }
    return Aabb2{};
}

bool Geometry2D::Contains(const Shape2D& s, Vector2 p) {
    switch (s.kind) {
        case ShapeKind::Circle: {
            Vector2 m = Sub(p, s.center);
            return Dot(m, m) <= s.radius * s.radius;
        }
        case ShapeKind::Polygon:
            return PolygonContains(s.points, p);
        case ShapeKind::Chain:
        case ShapeKind::None:
            break;
    }
    return false;
}

bool Geometry2D::Raycast(const Shape2D& s, Vector2 o, Vector2 d, float maxT, ShapeRayHit& hit) {
    // The negated comparison also turns away a NaN distance.
    if (s.kind == ShapeKind::None || !(maxT >= 0)) return false;
    // Must come first: the cases below assume a start outside the shape, and a zero direction can
    // succeed only here.
    if (Contains(s, o)) {
        hit.distance = 0;
        hit.point = o;
        hit.normal = Vector2{-d.x, -d.y};
        return true;
    }
    if (d.x == 0 && d.y == 0) return false;
    switch (s.kind) {
        case ShapeKind::Circle: {
            Vector2 m = Sub(o, s.center);
            float b = Dot(m, d);
            float c = Dot(m, m) - s.radius * s.radius;
            // Because d is a unit vector the quadratic has leading coefficient 1. From (0,0) along
            // (1,0) to a circle at (5,0) of radius 2: b = -5, c = 21, disc = 4, so the nearer root
            // is 5 - 2 = 3.
            float disc = b * b - c;
            if (disc < 0) return false;
            float t = -b - std::sqrt(disc);
            if (t < 0 || t > maxT) return false;
            hit.distance = t;
            hit.point = Along(o, d, t);
            Vector2 n = Sub(hit.point, s.center);
            float len = std::sqrt(Dot(n, n));
            hit.normal = len > 0 ? Vector2{n.x / len, n.y / len} : Vector2{-d.x, -d.y};
            return true;
        }
        case ShapeKind::Polygon:
            return RaySegments(s.points, true, o, d, maxT, hit);
        case ShapeKind::Chain:
            return RaySegments(s.points, false, o, d, maxT, hit);
        case ShapeKind::None:
            break;
    }
    return false;
}

bool Geometry2D::IsAlignedBox(const Shape2D& s) {
    if (s.kind != ShapeKind::Polygon || !s.convex || s.points.size() != 4) return false;
    const Vector2* p = s.points.data();
    // Bounded so that the separating-axis products cannot overflow: then both tests agree exactly.
    for (int i = 0; i < 4; ++i)
        if (!(std::fabs(p[i].x) < 1e18f && std::fabs(p[i].y) < 1e18f)) return false;
    // The two alternatives are a first edge that is horizontal or vertical. Equality is exact, so
    // a slightly turned box takes the general tests instead.
    return (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
           (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y);
}

int Geometry2D::CircleBoxQuick(Vector2 c, float r, const Aabb2& box) {
    if (!(std::fabs(c.x) < 1e18f && std::fabs(c.y) < 1e18f && r >= 0 && r < 1e18f)) return -1;
    // Distance outside the box on this axis, 0 when within its range: for 0..2 and c.x = 5 it is
    // max(-5, 0, 3) = 3.
    const float dx = std::max({box.min.x - c.x, 0.0f, c.x - box.max.x});
    const float dy = std::max({box.min.y - c.y, 0.0f, c.y - box.max.y});
    if (dx == 0 && dy == 0) return 1;  // centre inside or on the box
    // Away from the rim by more than the rounding of either method, both give the same answer.
    const float scale = std::max({std::fabs(c.x), std::fabs(c.y), std::fabs(box.min.x), std::fabs(box.min.y),
                                  std::fabs(box.max.x), std::fabs(box.max.y), r});
    // With coordinates up to 99 the tolerance is 0.001, so a radius of 1 is settled up to 0.999
    // and beyond 1.001, and left undecided between.
    const float tol = 1e-5f * (1 + scale);
    const float d2 = dx * dx + dy * dy;
    // Without r > tol, a tiny radius would make r - tol negative and its square could wrongly
    // accept.
    if (r > tol && d2 <= (r - tol) * (r - tol)) return 1;
    if (d2 > (r + tol) * (r + tol)) return 0;
    return -1;
}

bool Geometry2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.kind == ShapeKind::None || b.kind == ShapeKind::None) return false;
    if (a.kind == ShapeKind::Circle && b.kind == ShapeKind::Circle)
        return CirclesOverlap(a.center, a.radius, b.center, b.radius);
    if (a.kind == ShapeKind::Circle || b.kind == ShapeKind::Circle) {
        const Shape2D& c = a.kind == ShapeKind::Circle ? a : b;
        const Shape2D& o = a.kind == ShapeKind::Circle ? b : a;
        if (IsAlignedBox(o)) {
            const int quick = CircleBoxQuick(c.center, c.radius, o.Bounds());
            if (quick >= 0) return quick == 1;
        }
        // The outline distance alone misses a circle deep inside: radius 1 in the middle of a 10
        // by 10 square is 5 from every edge.
        if (Contains(o, c.center)) return true;
        return MinSegmentDistance(o.points, o.kind == ShapeKind::Polygon, c.center) <= c.radius;
    }
    if (a.kind == ShapeKind::Polygon && b.kind == ShapeKind::Polygon && a.convex && b.convex) {
        // Overlapping bounds settle it; bounds a hair apart can still round to touching on the axes.
        if (IsAlignedBox(a) && IsAlignedBox(b) && a.Bounds().Overlaps(b.Bounds())) return true;
        return ConvexOverlap(a.points, b.points);
    }
    if (AnySegmentsCross(a, b)) return true;
    // No outlines cross: one lies wholly inside the other, or they are apart.
    return Contains(a, b.points[0]) || Contains(b, a.points[0]);
}

float Geometry2D::SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = Sub(b, a);
    float len2 = Dot(ab, ab);
    // Clamping moves the nearest point to an end: p = (5,3) against (0,0)-(4,0) gives 20/16 =
    // 1.25, cut to 1. A zero-length segment measures to a.
    float t = len2 > 0 ? std::clamp(Dot(Sub(p, a), ab) / len2, 0.0f, 1.0f) : 0.0f;
    Vector2 m = Sub(p, Along(a, ab, t));
    return std::sqrt(Dot(m, m));
}

bool Geometry2D::SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d);
    int o3 = Orientation(c, d, a), o4 = Orientation(c, d, b);
    // Each segment's ends fall on different sides of the other. The checks below catch collinear
    // overlaps, such as (0,0)-(2,0) with (1,0)-(3,0), where all four signs are 0.
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && OnSegment(a, b, c)) return true;
    if (o2 == 0 && OnSegment(a, b, d)) return true;
    if (o3 == 0 && OnSegment(c, d, a)) return true;
    if (o4 == 0 && OnSegment(c, d, b)) return true;
    return false;
}

}  // namespace engine
