/*
 * Checks the edge rules and arithmetic of Rect, Bounds and Color. The two shapes treat their
 * borders differently: a Rect leaves out its maximum edges and does not overlap a neighbour it
 * merely touches, while a Bounds includes its faces and does intersect on contact. Several checks
 * reuse a shape changed by earlier lines, so their order matters.
 */
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

using engine::Bounds;
using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(Rect, ContainsIncludesMinEdgesOnly) {
    Rect r{1, 2, 3, 4};  // x 1..4, y 2..6
    struct Row { const char* name; Vector2 p; bool inside; } rows[] = {
        {"Centre", {2.5f, 4}, true},   {"MinCorner", {1, 2}, true},    {"MaxXEdge", {4, 3}, false},
        {"MaxYEdge", {2, 6}, false},   {"LeftOutside", {0.99f, 3}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(r.Contains(row.p), row.inside);
    }
    // A negative size covers the same ground as its normalised form.
    EXPECT_TRUE((Rect{4, 6, -3, -4}.Contains({2.5f, 4})));
    EXPECT_EQ(r.center(), (Vector2{2.5f, 4}));
}

TEST(Rect, OverlapsAndEdgeSetters) {
    Rect a{0, 0, 2, 2};
    EXPECT_TRUE(a.Overlaps({1, 1, 2, 2}));
    EXPECT_FALSE(a.Overlaps({2, 0, 2, 2}));  // touching edge
    // The negative width covers x 1..3, and y runs 1..1.5, so the two share ground.
    EXPECT_TRUE(a.Overlaps({3, 1, -2, 0.5f}));
    a.SetXMin(-1);  // the right edge stays
    EXPECT_EQ(a.xMax(), 2.0f);
    EXPECT_EQ(a.width, 3.0f);
    // Moving the centre keeps the 3 by 2 size: 10 - 1.5 = 8.5 and 10 - 1 = 9.
    a.SetCenter({10, 10});
    EXPECT_EQ(a, (Rect{8.5f, 9, 3, 2}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(Rect::PointToNormalized({0, 0, 0, 4}, {5, 1}), (Vector2{0, 0.25f}));  // zero width: no NaN
}

TEST(Bounds, SizeEncapsulateAndQueries) {
    Bounds b = Bounds::FromCenterSize({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(b.extents, (Vector3{1, 2, 3}));
    EXPECT_TRUE(b.Contains({1, 2, 3}));  // faces are inside
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    b.Encapsulate(Vector3{5, 0, 0});
    EXPECT_EQ(b.min(), (Vector3{-1, -2, -3}));
    EXPECT_EQ(b.max(), (Vector3{5, 2, 3}));
    EXPECT_TRUE(b.Intersects(Bounds::FromMinMax({5, 2, 3}, {6, 6, 6})));  // touching corner
    EXPECT_FALSE(b.Intersects(Bounds::FromMinMax({5.1f, 0, 0}, {6, 1, 1})));
    // Each axis is clamped separately: x 10 to 5, y stays 0, z 10 to 3.
    EXPECT_EQ(b.ClosestPoint({10, 0, 10}), (Vector3{5, 0, 3}));
    EXPECT_EQ(b.SqrDistance({0, 0, 0}), 0.0f);
    // The amount is added to the whole size, not to each side: (6, 4, 6) becomes (8, 6, 8).
    b.Expand(2);
    EXPECT_EQ(b.size(), (Vector3{8, 6, 8}));
}

TEST(Color, DefaultsAndLerp) {
    EXPECT_EQ((Color{0.2f, 0.4f, 0.6f}.a), 1.0f);  // three channels given: opaque
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Extrapolating backwards leaves red at -1, since channels are not clamped; alpha stays 1
    // because both ends have 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::red(), -1), (Color{-1, 0, 0, 1}));
    EXPECT_EQ((Color::red() * Color{0.5f, 1, 1, 0.5f}), (Color{0.5f, 0, 0, 0.5f}));
}
