/*
 * Compares the world-space boxes reported by sprite, mesh and line renderers with corners worked
 * out by hand. Sprite rows each start from the same 2 x 1 sprite and change one aspect, such as a
 * flip, scale or turn. The second test follows a mesh renderer before and after it gets a filter,
 * then a line in world and in local space.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace engine;
using engine::testing::TestRuntime;

namespace {

// 200 x 100 pixels at 100 per unit: 2 x 1 units, pivot at the bottom left.
std::shared_ptr<Sprite> Plank() {
    auto s = std::make_shared<Sprite>();
    s->name = "Plank";
    s->size = {200, 100};
    // A corner pivot makes flips visible: x from 0 to 2 becomes -2 to 0, while a centred pivot
    // would give the same box either way.
    s->pivot = {0, 0};
    s->pixelsPerUnit = 100;
    return s;
}

// Compares with a tolerance because rotation and line widths bring in float rounding.
void ExpectBox(const Bounds& b, Vector3 min, Vector3 max) {
    EXPECT_NEAR(b.min().x, min.x, 1e-4f);
    EXPECT_NEAR(b.min().y, min.y, 1e-4f);
    EXPECT_NEAR(b.min().z, min.z, 1e-4f);
    EXPECT_NEAR(b.max().x, max.x, 1e-4f);
    EXPECT_NEAR(b.max().y, max.y, 1e-4f);
    EXPECT_NEAR(b.max().z, max.z, 1e-4f);
}

}  // namespace

TEST(RendererBounds, SpriteFollowsPivotFlipAndTransform) {
    struct Case {
        const char* name;
        std::function<void(SpriteRenderer&, Transform&)> setup;
        Vector3 min, max;
    };
    // The quarter turn maps (x, y) to (-y, x), so 2 x 1 becomes x from -1 to 0 and y from 0 to 2.
    const Case cases[] = {
        {"PivotAtCorner", [](SpriteRenderer&, Transform& t) { t.SetPosition({1, 1, 5}); }, {1, 1, 5}, {3, 2, 5}},
        {"FlipXMirrorsAroundPivot", [](SpriteRenderer& r, Transform&) { r.flipX = true; }, {-2, 0, 0}, {0, 1, 0}},
        {"FlipYMirrorsAroundPivot", [](SpriteRenderer& r, Transform&) { r.flipY = true; }, {0, -1, 0}, {2, 0, 0}},
        {"NegativeScaleMirrors", [](SpriteRenderer&, Transform& t) { t.SetLocalScale({-2, 1, 1}); }, {-4, 0, 0}, {0, 1, 0}},
        {"RotatedQuarterTurn",
         [](SpriteRenderer&, Transform& t) { t.SetRotation(Quaternion::Euler(0, 0, 90)); },
         {-1, 0, 0}, {0, 2, 0}},
        {"NoSpriteIsZeroBoxAtPosition",
         [](SpriteRenderer& r, Transform& t) { r.sprite = nullptr; t.SetPosition({4, 5, 6}); },
         {4, 5, 6}, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime rt;
        GameObject* go = GameObject::Create("Plank");
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Plank();
        // Runs after the sprite is assigned, so a row can take it away again.
        c.setup(*r, *go->GetTransform());
        ExpectBox(r->GetBounds(), c.min, c.max);
    }
}

TEST(RendererBounds, MeshUsesItsFilterAndLinesTheirSpace) {
    TestRuntime rt;
    GameObject* go = GameObject::Create("Cone");
    go->GetTransform()->SetPosition({10, 0, 0});
    auto* mr = go->AddComponent<MeshRenderer>();
    ExpectBox(mr->GetBounds(), {10, 0, 0}, {10, 0, 0});  // no filter yet
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 3, 0}});
    // Local bounds become (0, 0, 0) to (1, 3, 0); the object's x of 10 then shifts them to 10 and
    // 11.
    mesh->RecalculateBounds();
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    ExpectBox(mr->GetBounds(), {10, 0, 0}, {11, 3, 0});

    auto* line = GameObject::Create("Wire")->AddComponent<LineRenderer>();
    line->GetTransform()->SetPosition({100, 0, 0});
    line->SetPositions({{0, 0, 0}, {2, 2, 0}});
    // The box grows on each axis by half the wider end: 0.2 / 2 = 0.1, even in z where the points
    // are flat.
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.1f);
    ExpectBox(line->GetBounds(), {-0.1f, -0.1f, -0.1f}, {2.1f, 2.1f, 0.1f});  // world points as they are
    // The same points now count from the transform at x = 100, giving 100 - 0.1 and 102 + 0.1.
    line->SetUseWorldSpace(false);
    ExpectBox(line->GetBounds(), {99.9f, -0.1f, -0.1f}, {102.1f, 2.1f, 0.1f});
}
