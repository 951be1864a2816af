/*
 * Casts rays and overlap queries into small scenes of 2D colliders and compares the results with
 * distances worked out by hand. The raycast rows share one loop: a fresh World is made, the row's
 * function fills it, one ray is cast, and the hit or miss is checked. No frame runs between
 * filling and casting unless the row runs one itself, so rows that move, resize or disable a
 * collider also show that a query sees the current state. The other tests cover a ray starting
 * inside a box and the overlap queries.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

// Boxes of size 1 named by their position; the rows add what they need.
struct World {
    engine::testing::TestRuntime rt;

    // A box reaches 0.5 from its centre, so one at x = 3 is first met at 2.5 by a ray from the
    // origin. The name may be a path: "parent/plank" gives an object named plank under parent.
    BoxCollider2D* Box(const std::string& name, Vector3 pos, int layer = 0) {
        auto* b = rt.Scene().Add<BoxCollider2D>(name);
        b->GetTransform()->SetPosition(pos);
        b->GetGameObject()->SetLayer(layer);
        return b;
    }
};

// A null expected selects the miss checks, and expectedDistance is then not read. Distances are in
// world units along the ray, whatever the length of direction: {0, -10} still meets a top face at
// y = -3.5 after 3.5.
struct RayCase {
    const char* name;
    std::function<void(World&)> arrange;
    Vector2 origin, direction;
    float distance;
    int mask;
    const char* ignore;  // object whose colliders the ray passes through
    const char* expected;  // nullptr: nothing hit
    float expectedDistance;
};

TEST(Physics2DRaycast, Table) {
    const float inf = Physics2D::Infinity;
    const int all = Physics2D::AllLayers, def = Physics2D::DefaultRaycastLayers;
    const RayCase cases[] = {
        {"HitsNearestNotFirstMade",
         [](World& w) {
             // The farther box is made first, so returning the first collider found would give 5.5
             // instead of 2.5.
             w.Box("far", {6, 0, 0});
             w.Box("near", {3, 0, 0});
         },
         {0, 0}, {1, 0}, inf, def, nullptr, "near", 2.5f},
        {"DirectionNeedNotBeUnit", [](World& w) { w.Box("box", {0, -4, 0}); }, {0, 0}, {0, -10}, inf, def, nullptr,
         "box", 3.5f},
        {"LayerMaskSkipsOtherLayers",
         [](World& w) {
             w.Box("near", {3, 0, 0}, 8);
             w.Box("far", {6, 0, 0}, 9);
         },
         {0, 0}, {1, 0}, inf, 1 << 9, nullptr, "far", 5.5f},
        {"IgnoreRaycastLayerNotInDefault", [](World& w) { w.Box("hidden", {3, 0, 0}, 2); }, {0, 0}, {1, 0}, inf, def,
         nullptr, nullptr, 0},
        {"LengthLimits", [](World& w) { w.Box("box", {3, 0, 0}); }, {0, 0}, {1, 0}, 2.4f, all, nullptr, nullptr, 0},
        {"StartInsideBoxIsDistanceZero",
         [](World& w) {
             // Spans y from -0.9 to 0.1 and so contains the ray's origin; the hit is at distance
             // 0, ahead of the box below.
             w.Box("ground", {0, -0.4f, 0});
             w.Box("below", {0, -3, 0});
         },
         {0, 0}, {0, -1}, 100, all, nullptr, "ground", 0},
        {"StartInsideConcavePolygonIsDistanceZero",
         [](World& w) {
             // A U shape with arms at x 0 to 1 and 2 to 3. The origin (0.5, 2) lies in the left
             // arm, so the distance is 0.
             auto* p = w.rt.Scene().Add<PolygonCollider2D>("u");
             p->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
         },
         {0.5f, 2}, {1, 0}, inf, all, nullptr, "u", 0},
        {"ConcaveNotchIsOutside",
         [](World& w) {
             // Here the origin (1.5, 2) lies between the arms, inside the shape's bounding box but
             // outside its outline. The ray falls to the notch floor at y = 1, a distance of 1.
             auto* p = w.rt.Scene().Add<PolygonCollider2D>("u");
             p->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
         },
         {1.5f, 2}, {0, -1}, inf, all, nullptr, "u", 1},
        {"DisabledColliderIgnored",
         [](World& w) {
             w.Box("near", {3, 0, 0})->SetEnabled(false);
             w.Box("far", {6, 0, 0});
         },
         {0, 0}, {1, 0}, inf, all, nullptr, "far", 5.5f},
        {"InactiveObjectIgnored",
         [](World& w) {
             w.Box("near", {3, 0, 0})->GetGameObject()->SetActive(false);
             w.Box("far", {6, 0, 0});
         },
         {0, 0}, {1, 0}, inf, all, nullptr, "far", 5.5f},
        {"TriggerIsHit", [](World& w) { w.Box("zone", {3, 0, 0})->SetIsTrigger(true); }, {0, 0}, {1, 0}, inf, all,
         nullptr, "zone", 2.5f},
        {"OwnColliderIgnoredWhenAsked",
         [](World& w) {
             w.Box("self", {0, 0, 0});
             // A second collider on the same object: ignoring an object has to skip all its
             // colliders, or the circle around the origin would be hit at 0.
             w.rt.Scene().Object("self")->AddComponent<CircleCollider2D>();
             w.Box("other", {0, -3, 0});
         },
         {0, 0}, {0, -1}, inf, all, "self", "other", 2.5f},
        {"MoveEarlierInFrameIsSeen",
         [](World& w) { w.Box("box", {30, 0, 0})->GetTransform()->SetPosition({3, 0, 0}); }, {0, 0}, {1, 0}, inf,
         all, nullptr, "box", 2.5f},
        {"ResizedShapeIsSeen", [](World& w) { w.Box("box", {3, 0, 0})->SetSize({3, 1}); }, {0, 0}, {1, 0}, inf, all,
         nullptr, "box", 1.5f},
        {"RotatedParentTurnsChildBox",
         [](World& w) {
             // A 4 x 0.2 plank under a parent turned 90 degrees stands upright.
             auto* plank = w.Box("parent/plank", {0, 0, 0});
             // Upright, the plank's length of 4 runs along y around the parent's new centre at y =
             // 5, so it spans 3 to 7 and the upward ray meets it at 3.
             plank->SetSize({4, 0.2f});
             w.rt.Scene().Object("parent")->GetTransform()->SetPosition({0, 5, 0});
             w.rt.Scene().Object("parent")->GetTransform()->SetEulerAngles({0, 0, 90});
         },
         {0, 0}, {0, 1}, inf, all, nullptr, "plank", 3},
        {"EdgeHitFromEitherSide",
         [](World& w) { w.rt.Scene().Add<EdgeCollider2D>("edge")->SetPoints({{-1, 2}, {1, 2}}); }, {0, 4}, {0, -1},
         inf, all, nullptr, "edge", 2},
        {"DestroyedColliderGone",
         [](World& w) {
             Destroy(w.Box("gone", {3, 0, 0})->GetGameObject());
             // Destroy takes effect at the end of the frame, so one frame has to pass before the
             // ray is cast.
             w.rt.Frames(1);
         },
         {0, 0}, {1, 0}, inf, all, nullptr, nullptr, 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        c.arrange(w);
        // Looked up after the row's function has run, so that it is the object carrying the
        // colliders to skip.
        const GameObject* ignore = c.ignore ? w.rt.Scene().Object(c.ignore) : nullptr;
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask, ignore);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            // A miss also has to leave distance and point at zero, not at the end of the ray.
            EXPECT_EQ(hit.distance, 0.0f);
            EXPECT_EQ(hit.point, (Vector2{0, 0}));
            continue;
        }
        // A failed ASSERT leaves the whole test, so later rows do not run; it keeps GetCollider
        // from being used on a miss.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.GetCollider()->GetName(), c.expected);
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
        // The point is origin plus unit direction times distance, so the direction must be
        // normalized first.
        Vector2 dir = c.direction.normalized();
        EXPECT_NEAR(hit.point.x, c.origin.x + dir.x * c.expectedDistance, 1e-4f);
        EXPECT_NEAR(hit.point.y, c.origin.y + dir.y * c.expectedDistance, 1e-4f);
    }
}

TEST(Physics2DRaycast, StartInsideReportsOriginAndBackwardNormal) {
    World w;
    w.Box("box", {0, 0, 0});
    RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.1f}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.point, (Vector2{0.2f, 0.1f}));
    // With no surface crossed, the normal is the reversed ray direction: (0, -1) gives (0, 1).
    EXPECT_EQ(hit.normal, (Vector2{0, 1}));
    EXPECT_EQ(hit.fraction, 0.0f);
}

TEST(Physics2DOverlap, PointBoxAndColliderQueries) {
    World w;
    // Depth differs while x and y overlap: back covers x from -0.5 to 0.5 and front from -0.2 to
    // 0.8, so both lie under (0.1, 0). The lower z counts as nearer to the viewer.
    auto* back = w.Box("back", {0, 0, 5});
    auto* front = w.Box("front", {0.3f, 0, -2});
    w.Box("aside", {4, 0, 0});
    auto* ring = w.rt.Scene().Add<CircleCollider2D>("ring");
    ring->GetTransform()->SetPosition({2, 2, 0});
    ring->SetRadius(0.5f);

    // Nearest to the viewer first, though made later.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), front);
    auto under = Physics2D::OverlapPointAll({0.1f, 0});
    ASSERT_EQ(under.size(), 2u);
    EXPECT_EQ(under[1], back);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 10}), nullptr);
    // The boxes are on layer 0, which a mask of 1 << 3 leaves out.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}, 1 << 3), nullptr);

    // A thin box turned 45 degrees reaches from the origin to the ring; unturned it misses it.
    EXPECT_EQ(Physics2D::OverlapBoxAll({1, 1}, {2.6f, 0.1f}, 45).size(), 3u);
    // Unturned, the box covers only y 0.95 to 1.05, above the boxes' tops at 0.5 and below the
    // ring's lowest point at 1.5.
    auto flat = Physics2D::OverlapBoxAll({1, 1}, {2.6f, 0.1f}, 0);
    EXPECT_TRUE(flat.empty());

    // The result leaves out the queried collider itself, and the z gap of 7 does not keep the two
    // apart.
    auto touching = Physics2D::OverlapCollider(back);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0], front);
    EXPECT_TRUE(back->IsTouching(front));
    EXPECT_FALSE(back->IsTouching(ring));
}

}  // namespace
