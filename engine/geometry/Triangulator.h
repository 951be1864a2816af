#pragma once
#include "engine/core/Vector2.h"

#include <vector>

namespace engine {

// One triangle of a triangulated polygon: three indices into the polygon's corner list, clockwise.
struct Triangle {
    int a = 0;
    int b = 0;
    int c = 0;
};

// Constrained Delaunay triangulation of a simple polygon (no holes, no added points).
class Triangulator {
public:
    // Triangles covering the inside of the polygon whose corners are `points` in order (either winding).
    // Degenerate input gives an empty list, never an exception: fewer than 3 corners, zero area, repeated
    // corners, crossing or touching edges, or a coordinate that is not finite.
    static std::vector<Triangle> Triangulate(const std::vector<Vector2>& points);
};

}  // namespace engine
