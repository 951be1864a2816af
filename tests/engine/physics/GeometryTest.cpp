/*
 * Checks overlap and ray tests on 2D shapes against tables of worked answers, and the grid's ray
 * walk against a scan of every shape. Each table runs through one loop that names the failing row
 * with SCOPED_TRACE. In the grid test the shape vector and the grid must change together, since an
 * entry's id is its index in that vector and its stored bounds are passed in again on a move or
 * removal.
 */
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/Geometry2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace engine;

namespace {

// Takes the centre and half extents, so Box(5, 0, 1, 1) spans x from 4 to 6. Corners run
// counter-clockwise from the lower left.
Shape2D Box(float cx, float cy, float hw, float hh) {
    Shape2D s;
    s.kind = ShapeKind::Polygon;
    s.points = {{cx - hw, cy - hh}, {cx + hw, cy - hh}, {cx + hw, cy + hh}, {cx - hw, cy + hh}};
    return s;
}
Shape2D Circle(float cx, float cy, float r) {
    Shape2D s;
    s.kind = ShapeKind::Circle;
    s.center = {cx, cy};
    s.radius = r;
    return s;
}
Shape2D Chain(std::vector<Vector2> pts) {
    Shape2D s;
    s.kind = ShapeKind::Chain;
    s.points = std::move(pts);
    return s;
}
// A "U" opening upwards: the notch between x=1 and x=2 above y=1 is outside.
Shape2D Notched() {
    Shape2D s;
    s.kind = ShapeKind::Polygon;
    s.points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    return s;
}

struct OverlapCase {
    const char* name;
    Shape2D a, b;
    bool overlap;
};

TEST(Geometry2D, OverlapOfEveryShapePair) {
    // Touching counts as overlap: the box at x = 0 ends at 1, where the one at x = 2 begins. The
    // circle near the corner misses because its centre lies about 0.85 from that corner, more than
    // its radius of 0.5.
    const OverlapCase cases[] = {
        {"BoxesApart", Box(0, 0, 1, 1), Box(3, 0, 1, 1), false},
        {"BoxesSharingAnEdge", Box(0, 0, 1, 1), Box(2, 0, 1, 1), true},
        {"BoxInsideBoxNoOutlineCrossing", Box(0, 0, 3, 3), Box(0, 0, 1, 1), true},
        {"OuterBoxAroundInner", Box(0, 0, 1, 1), Box(0, 0, 3, 3), true},
        {"CircleInsideBox", Box(0, 0, 3, 3), Circle(0, 0, 0.5f), true},
        {"CircleNearBoxCorner", Box(0, 0, 1, 1), Circle(1.6f, 1.6f, 0.5f), false},
        {"CircleTouchingBoxSide", Box(0, 0, 1, 1), Circle(1.4f, 0, 0.5f), true},
        {"CirclesApart", Circle(0, 0, 1), Circle(2.5f, 0, 1), false},
        {"CirclesCrossing", Circle(0, 0, 1), Circle(1.5f, 0, 1), true},
        {"BoxInConcaveNotchIsOutside", Notched(), Box(1.5f, 2, 0.2f, 0.2f), false},
        {"BoxInConcaveArm", Notched(), Box(0.5f, 2, 0.2f, 0.2f), true},
        {"ChainThroughBox", Chain({{-2, 0}, {2, 0}}), Box(0, 0, 1, 1), true},
        {"ChainInsideBox", Chain({{-0.5f, 0}, {0.5f, 0}}), Box(0, 0, 1, 1), true},
        {"ChainBesideBox", Chain({{-2, 2}, {2, 2}}), Box(0, 0, 1, 1), false},
        {"ChainNearCircle", Chain({{-2, 1.2f}, {2, 1.2f}}), Circle(0, 0, 1), false},
        {"ChainCrossingCircle", Chain({{-2, 0.9f}, {2, 0.9f}}), Circle(0, 0, 1), true},
        {"ChainsCrossing", Chain({{-1, -1}, {1, 1}}), Chain({{-1, 1}, {1, -1}}), true},
        {"ChainsParallel", Chain({{-1, 0}, {1, 0}}), Chain({{-1, 0.1f}, {1, 0.1f}}), false},
        {"NoneShapeOverlapsNothing", Shape2D{}, Box(0, 0, 1, 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Geometry2D::Overlap(c.a, c.b), c.overlap);
        EXPECT_EQ(Geometry2D::Overlap(c.b, c.a), c.overlap);
        // Again with convex outlines marked, which takes the separating-axis path.
        Shape2D a = c.a, b = c.b;
        a.UpdateConvex();
        b.UpdateConvex();
        EXPECT_EQ(Geometry2D::Overlap(a, b), c.overlap);
    }
}

// distance and normal are compared only when hit is true, so rows that miss leave them at zero.
struct RayCase {
    const char* name;
    Shape2D s;
    Vector2 origin, dir;
    float max;
    bool hit;
    float distance;
    Vector2 normal;
};

TEST(Geometry2D, ConvexOnlyForOutlinesTurningOnceOneWay) {
    Shape2D star;
    star.kind = ShapeKind::Polygon;
    for (int i = 0; i < 5; ++i) {
        // Visiting five points on a circle in the order 0, 2, 4, 1, 3 draws a star. Each corner
        // turns the same way, by 144 degrees, so the turns add up to 720 instead of 360; a check
        // of the turns' signs alone would take it for convex.
        float a = 6.2831853f * (i * 2 % 5) / 5;
        star.points.push_back({std::cos(a), std::sin(a)});
    }
    star.UpdateConvex();
    EXPECT_FALSE(star.convex);
    Shape2D u = Notched();
    u.UpdateConvex();
    EXPECT_FALSE(u.convex);
    Shape2D box = Box(0, 0, 1, 2);
    // Reversing makes the corners run clockwise; the winding direction must not matter.
    std::reverse(box.points.begin(), box.points.end());
    box.UpdateConvex();
    EXPECT_TRUE(box.convex);
}

TEST(Geometry2D, RayAgainstShapes) {
    const float inf = std::numeric_limits<float>::infinity();
    // A start inside a box or circle hits at distance 0 with the normal pointing against the ray.
    // The notch row starts at y = 5 and meets the floor at y = 1, hence 4. ChainHasNoInside starts
    // on the line from (1, 1) back to (-1, 0), which is no edge because a chain stays open.
    const RayCase cases[] = {
        {"BoxFromLeft", Box(5, 0, 1, 1), {0, 0}, {1, 0}, inf, true, 4, {-1, 0}},
        {"BoxBeyondLength", Box(5, 0, 1, 1), {0, 0}, {1, 0}, 3.9f, false, 0, {}},
        {"BoxBehindRay", Box(-5, 0, 1, 1), {0, 0}, {1, 0}, inf, false, 0, {}},
        {"StartInsideBoxIsZero", Box(0, 0, 1, 1), {0.5f, 0.5f}, {0, -1}, 10, true, 0, {0, 1}},
        {"StartInsideWithZeroLength", Box(0, 0, 1, 1), {0.5f, 0.5f}, {0, -1}, 0, true, 0, {0, 1}},
        {"ZeroDirectionOutside", Box(0, 0, 1, 1), {3, 3}, {0, 0}, 10, false, 0, {}},
        {"CircleFromAbove", Circle(0, 0, 1), {0, 5}, {0, -1}, inf, true, 4, {0, 1}},
        {"StartInsideCircle", Circle(0, 0, 1), {0.2f, 0}, {1, 0}, inf, true, 0, {-1, 0}},
        {"ConcaveNotchPassesToFloor", Notched(), {1.5f, 5}, {0, -1}, inf, true, 4, {0, 1}},
        {"ChainFromBelowNormalFacesRay", Chain({{-1, 2}, {1, 2}}), {0, 0}, {0, 1}, inf, true, 2, {0, -1}},
        {"ChainHasNoInside", Chain({{-1, 0}, {1, 0}, {1, 1}}), {0, 0.5f}, {-1, 0}, inf, false, 0, {}},
        {"NegativeLengthMeetsNothing", Box(0, 0, 1, 1), {0, 0}, {1, 0}, -1, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeRayHit hit;
        ASSERT_EQ(Geometry2D::Raycast(c.s, c.origin, c.dir, c.max, hit), c.hit);
        if (!c.hit) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-5f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-5f);
        EXPECT_NEAR(hit.point.x, c.origin.x + c.dir.x * c.distance, 1e-5f);
        EXPECT_NEAR(hit.point.y, c.origin.y + c.dir.y * c.distance, 1e-5f);
    }
}

// The grid walk must find the same nearest box as testing every box, whatever the direction,
// start (inside or outside the used cells), length and box size (small, spanning many cells, huge).
TEST(BroadPhaseGrid, RayWalkFindsTheSameNearestAsAFullScan) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-40, 40), size(0.05f, 3), angle(0, 6.2831853f);
    std::vector<Shape2D> shapes;
    BroadPhaseGrid grid(2.0f);
    for (int i = 0; i < 300; ++i) {
        float hw = size(rng), hh = size(rng);
        if (i % 50 == 0) hw *= 20;  // long enough to fall into the shared list
        shapes.push_back(Box(pos(rng), pos(rng), hw, hh));
        grid.Add(i, shapes.back().Bounds());
    }
    // Move a few around and drop one, so stale cells would show.
    for (int i = 0; i < 20; ++i) {
        // The old bounds are taken before the shape is overwritten, because Move needs those the
        // entry was stored under.
        Aabb2 old = shapes[i].Bounds();
        shapes[i] = Box(pos(rng), pos(rng), 1, 1);
        grid.Move(i, old, shapes[i].Bounds());
    }
    grid.Remove(299, shapes[299].Bounds());
    // An empty shape keeps the other indices in place and takes 299 out of the full scan too.
    shapes[299] = Shape2D{};

    for (int q = 0; q < 500; ++q) {
        Vector2 o{pos(rng) * 1.5f, pos(rng) * 1.5f};
        float a = angle(rng);
        Vector2 d{std::cos(a), std::sin(a)};
        // Query 0 goes straight down and query 25 has no direction at all; the two alternate every
        // 25 queries.
        if (q % 25 == 0) d = Vector2{0, q % 50 == 0 ? -1.0f : 0.0f};  // axis-aligned and zero directions
        float maxT = q % 3 == 0 ? std::numeric_limits<float>::infinity() : 30.0f;

        int brute = -1;
        float bruteT = maxT;
        for (int i = 0; i < (int)shapes.size(); ++i) {
            ShapeRayHit h;
            // Passing bruteT as the length shortens the ray after each hit. The brute < 0 test
            // lets a first hit at exactly maxT count.
            if (Geometry2D::Raycast(shapes[i], o, d, bruteT, h) && (brute < 0 || h.distance < bruteT)) {
                brute = i;
                bruteT = h.distance;
            }
        }
        int found = -1;
        float foundT = maxT;
        grid.QueryRay(o, d, maxT, [&](int id, float& limit) {
            ShapeRayHit h;
            if (Geometry2D::Raycast(shapes[id], o, d, limit, h) && (found < 0 || h.distance < foundT)) {
                found = id;
                // limit is a reference, so lowering it tells the walk that farther boxes no longer
                // matter.
                foundT = limit = h.distance;
            }
        });
        SCOPED_TRACE("query " + std::to_string(q));
        ASSERT_EQ(found < 0, brute < 0);
        if (found >= 0) {
            // Distances are compared, not ids: a ray starting inside two boxes hits both at 0, and
            // the two searches may settle on different ones.
            EXPECT_FLOAT_EQ(foundT, bruteT);
        }
    }
}

}  // namespace
