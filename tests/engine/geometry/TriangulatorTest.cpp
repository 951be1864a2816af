/*
 * Checks triangulation of simple polygons by properties rather than by an exact list of triangles,
 * so another valid split also passes. Each polygon must give the expected number of clockwise
 * triangles whose areas add up to the polygon's own. Inputs that enclose no proper shape must give
 * an empty list.
 */
#include "engine/geometry/Triangulator.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Triangle;
using engine::Triangulator;
using engine::Vector2;

namespace {

// Signed area: negative for a clockwise triangle.
double Cross(const std::vector<Vector2>& p, const Triangle& t) {
    // This is twice the area. Corners (0,0), (0,1), (1,0) give 0 * 0 - 1 * 1 = -1, a clockwise
    // triangle of area 0.5.
    return (double(p[t.b].x) - p[t.a].x) * (double(p[t.c].y) - p[t.a].y) -
           (double(p[t.b].y) - p[t.a].y) * (double(p[t.c].x) - p[t.a].x);
}

// The shoelace formula; the absolute value makes the point order irrelevant. The L shape sums to
// 6, so its area is 3.
double PolygonArea(const std::vector<Vector2>& p) {
    double sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(sum) / 2;
}

}  // namespace

TEST(Triangulator, SimplePolygonsAreCoveredByClockwiseTriangles) {
    struct Case { const char* name; std::vector<Vector2> points; std::size_t triangles; };
    const Case cases[] = {
        {"UnitSquare", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2},
        {"SquareClockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2},
        {"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
        // A concave notch: a Delaunay triangulation without constraints would cover the notch.
        {"Notch", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, 3},
        {"Triangle", {{0, 0}, {1, 0}, {0, 1}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto triangles = Triangulator::Triangulate(c.points);
        ASSERT_EQ(triangles.size(), c.triangles);
        double covered = 0;
        for (const Triangle& t : triangles) {
            // Stops before Cross would index the points with a bad corner.
            for (int i : {t.a, t.b, t.c}) ASSERT_TRUE(i >= 0 && i < int(c.points.size()));
            EXPECT_LT(Cross(c.points, t), 0) << "not clockwise";
            covered += -Cross(c.points, t) / 2;
        }
        // The notched shape has area 10, while filling its notch would give 16.
        EXPECT_NEAR(covered, PolygonArea(c.points), 1e-9);
    }
}

TEST(Triangulator, DegeneratePolygonsGiveNoTriangles) {
    struct Case { const char* name; std::vector<Vector2> points; };
    const Case cases[] = {
        {"Empty", {}},
        {"TwoPoints", {{0, 0}, {1, 1}}},
        {"Collinear", {{0, 0}, {1, 0}, {2, 0}}},
        {"RepeatedCorner", {{0, 0}, {1, 0}, {1, 0}, {1, 1}}},
        {"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}},
        {"NotFinite", {{0, 0}, {1, 0}, {NAN, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One bad corner rejects the whole polygon: a repeated point yields nothing, though the
        // remaining three would form a triangle.
        EXPECT_TRUE(Triangulator::Triangulate(c.points).empty());
    }
}
