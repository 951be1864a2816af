#pragma once

#include "engine/physics/Shape2D.h"

namespace engine {

// Exact tests between world-space shapes. Touching counts as overlapping everywhere, so a point on
// an outline is inside and two boxes sharing an edge overlap.
class Geometry2D {
public:
    // True when p is inside or on a polygon or circle; a chain and a None shape contain nothing.
    static bool Contains(const Shape2D& s, Vector2 p);

    // Ray from origin along a unit direction, up to maxDistance (may be infinite). A ray that starts
    // inside a polygon or circle hits at distance 0 with the point at the origin and the normal facing
    // back along the ray. A chain is hit only where the ray crosses one of its segments; the normal
    // faces the ray's side. A zero direction meets only a shape that contains the origin.
    static bool Raycast(const Shape2D& s, Vector2 origin, Vector2 direction, float maxDistance, ShapeRayHit& hit);

    // True when the two shapes share at least one point. A None shape overlaps nothing.
    static bool Overlap(const Shape2D& a, const Shape2D& b);

    // True for a convex four-point polygon with edges alternately horizontal and vertical and moderate
    // coordinates: it equals its bounding box, and two such boxes whose bounds overlap always overlap.
    static bool IsAlignedBox(const Shape2D& s);
    // Circle against such a box given by its bounds: 1 overlap, 0 apart, -1 too close to call quickly
    // (then Overlap decides).
    static int CircleBoxQuick(Vector2 center, float radius, const Aabb2& box);
    static bool CirclesOverlap(Vector2 ca, float ra, Vector2 cb, float rb) {
        const float dx = ca.x - cb.x, dy = ca.y - cb.y, r = ra + rb;
        return dx * dx + dy * dy <= r * r;
    }

    // Shortest distance from p to the segment a-b.
    static float SegmentDistance(Vector2 p, Vector2 a, Vector2 b);

    // True when segments a-b and c-d share a point (collinear overlaps included).
    static bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
};

}  // namespace engine
