#pragma once

#include "engine/core/Vector2.h"

#include <vector>

namespace engine {

// Axis-aligned box in world units; empty when min > max.
struct Aabb2 {
    Vector2 min{0, 0};
    Vector2 max{0, 0};

    bool Overlaps(const Aabb2& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

enum class ShapeKind {
    None,     // nothing to hit (too few points, zero size)
    Polygon,  // closed and solid, convex or not; points in order
    Circle,   // centre and radius
    Chain,    // open line through the points; has no inside
};

// A collider's outline in world space, rebuilt when the collider or its transform changes.
struct Shape2D {
    ShapeKind kind = ShapeKind::None;
    std::vector<Vector2> points;  // Polygon, Chain
    Vector2 center{0, 0};         // Circle
    float radius = 0;             // Circle
    bool convex = false;          // Polygon known to be convex: overlaps take the quicker test

    // Sets `convex` from the points of a Polygon.
    void UpdateConvex();

    // World bounds; a None shape gives a zero box at the origin.
    Aabb2 Bounds() const;
};

// Where a ray meets a shape; distance is along a unit direction.
struct ShapeRayHit {
    float distance = 0;
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
};

}  // namespace engine
