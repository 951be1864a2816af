/*
 * Tests components that build meshes from corner points, draw lines and ropes, or change material
 * settings. Each test builds its objects, triggers the component by a direct call or by running
 * frames, and then reads the result from the mesh filter, line renderer, material or debug lines.
 * Expected values are mostly counts and positions that can be worked out by hand from the input
 * points. The fixture sets up no world root and no managers, so the components here run without
 * them.
 */
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestRuntime.h"
#include "world/effects/CreateCube.h"
#include "world/effects/DrawPolyCollider.h"
#include "world/effects/LineP2P.h"
#include "world/effects/LineRendererContours.h"
#include "world/effects/LineRendererFromPoints.h"
#include "world/effects/LineRendererOfTransforms.h"
#include "world/effects/MoveUV.h"
#include "world/effects/PolygonBuilding.h"
#include "world/effects/RopeTest.h"
#include "world/effects/SetRenderQueue.h"
#include "world/effects/TrailRenderer_Local.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

class MeshLineTest : public ::testing::Test {
protected:
    // Makes children named 0, 1, 2 and so on under the base and returns them in the order of the
    // points, which is the order of the outline. Asking again for the same base gives the same
    // children.
    std::vector<Transform*> Corners(const std::string& base, std::vector<Vector2> points) {
        std::vector<Transform*> out;
        for (size_t i = 0; i < points.size(); ++i) {
            GameObject* g = rt.Scene().Object(base + "/" + std::to_string(i));
            g->GetTransform()->SetLocalPosition({points[i].x, points[i].y, 0});
            out.push_back(g->GetTransform());
        }
        return out;
    }
    engine::testing::TestRuntime rt;
};

TEST_F(MeshLineTest, SquareGivesTwoTrianglesSixVerticesAndUvsEqualToXy) {
    auto* poly = rt.Scene().Add<PolygonBuilding>("Patch");
    auto corners = Corners("Patch", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ASSERT_TRUE(poly->CreateMesh(corners, false));
    const Mesh& m = *poly->GetGameObject()->GetComponent<MeshFilter>()->GetSharedMesh();
    ASSERT_EQ(m.GetVertexCount(), 6);
    // Triangles do not share vertices: four corners give two triangles of three, so six vertices
    // with the indices simply counting up.
    EXPECT_EQ(m.GetTriangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m.GetUV()[size_t(i)].x, m.GetVertices()[size_t(i)].x);
        EXPECT_EQ(m.GetUV()[size_t(i)].y, m.GetVertices()[size_t(i)].y);
    }
    EXPECT_EQ(m.GetNormals().size(), 6u);
    EXPECT_NE(poly->GetGameObject()->GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(MeshLineTest, DegeneratePolygonsGiveNoMeshAndOneLine) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
    };
    // The first row has too few corners for a triangle. The others have three or four on one line,
    // so the height or the width of their bounds is 0.
    const Case cases[] = {{"TwoCorners", {{0, 0}, {1, 1}}},
                          {"NoHeight", {{0, 0}, {1, 0}, {2, 0}}},
                          {"NoWidth", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string base = "Patch" + std::to_string(n++);
        auto* poly = rt.Scene().Add<PolygonBuilding>(base);
        rt.ClearLogs();
        EXPECT_FALSE(poly->CreateMesh(Corners(base, c.points), false));
        EXPECT_FALSE(poly->OptimizedMeshCreation(Corners(base, c.points), false));
        // One line from each of the two builders. The logs are cleared for every case, or the
        // count would grow from case to case.
        EXPECT_EQ(rt.CountLogs("no mesh"), 2) << rt.LogText();
        MeshFilter* f = poly->GetGameObject()->GetComponent<MeshFilter>();
        EXPECT_TRUE(!f || !f->GetSharedMesh());
    }
}

TEST_F(MeshLineTest, OptimizedCreationReusesItsBuffers) {
    auto* poly = rt.Scene().Add<PolygonBuilding>("Lamp");
    auto corners = Corners("Lamp", {{0, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 1}});
    ASSERT_TRUE(poly->OptimizedMeshCreation(corners, true));
    // The address of the cached storage: if it is the same after the second call, the vector was
    // not reallocated.
    const Vector3* buffer = poly->m_CachedVertices.data();
    // A copy, not a reference, because the second call may write into the same mesh.
    std::vector<Vector3> first = poly->GetGameObject()->GetComponent<MeshFilter>()->GetSharedMesh()->GetVertices();
    ASSERT_TRUE(poly->OptimizedMeshCreation(corners, true));
    EXPECT_EQ(poly->m_CachedVertices.data(), buffer);
    const Mesh& m = *poly->GetGameObject()->GetComponent<MeshFilter>()->GetSharedMesh();
    EXPECT_EQ(m.GetVertices(), first);
    EXPECT_EQ(m.GetVertexCount(), 9);  // three triangles
    EXPECT_TRUE(m.GetUV().empty());
}

TEST_F(MeshLineTest, RoundCornersOfATriangleMakeNinePointsAndAClosedOutline) {
    auto* poly = rt.Scene().Add<PolygonBuilding>("Tri");
    for (Transform* t : Corners("Tri/Corners", {{0, 0}, {2, 0}, {1, 2}})) poly->m_GroundVertexes.emplace_back(t);
    poly->CreateRoundCorners();
    for (int i = 0; i < 9; ++i) EXPECT_NE(poly->GetTransform()->Find(std::to_string(i)), nullptr) << i;
    // Three points replace each corner, 3 x 3 = 9, and the contour repeats its first point to
    // close, which makes 10.
    ASSERT_EQ(poly->m_RoundedGroundVertexes.size(), 9u);
    EXPECT_EQ(poly->m_RoundedGroundVertexes.back()->GetName(), "0");  // the first corner's held-back point
    LineRenderer* line = poly->GetTransform()->Find("Contour")->GetGameObject()->GetComponent<LineRenderer>();
    ASSERT_EQ(line->GetPositionCount(), 10);
    EXPECT_EQ(line->GetPosition(0), line->GetPosition(9));
    // The edge from (0, 0) to (1, 2) has length sqrt(5), so 0.1 along it is about (0.045, 0.089).
    Vector3 a = poly->GetTransform()->Find("0")->GetPosition();
    EXPECT_NEAR(a.x, 0.1f / std::sqrt(5.0f), 1e-5f);  // 0.1 back along the edge from (1, 2)
    EXPECT_NEAR(a.y, 0.2f / std::sqrt(5.0f), 1e-5f);
}

TEST_F(MeshLineTest, CubeSplitsEachEdgeInSix) {
    auto* cube = rt.Scene().Add<CreateCube>("Cube");
    rt.Frame();
    // The frame lets the component make its corners. Their names run one ahead of the index, so
    // entry 3 is called 4.
    ASSERT_EQ(cube->m_GroundVertexes.size(), 4u);
    EXPECT_EQ(cube->m_GroundVertexes[3]->GetName(), "4");
    cube->CreateMesh();
    const Mesh& m = *cube->GetGameObject()->GetComponent<MeshFilter>()->GetSharedMesh();
    // Six parts per edge give 6 x 6 = 36 squares, each two triangles of three indices: 216.
    EXPECT_EQ(m.GetTriangles().size(), size_t(2 * 36 * 3));
    EXPECT_EQ(m.GetUV().size(), m.GetVertices().size());
}

TEST_F(MeshLineTest, LocalTrailKeepsItsNewestPoints) {
    GameObject* g = rt.Scene().Object("Trail");
    g->AddComponent<LineRenderer>();
    GameObject* followed = rt.Scene().Object("Trail/Tip");
    auto* trail = g->AddComponent<TrailRenderer_Local>();
    trail->objToFollow = followed->GetTransform();
    trail->limitTrailLength = true;
    rt.Frame();
    LineRenderer* line = g->GetComponent<LineRenderer>();
    EXPECT_EQ(line->GetPositionCount(), 1);
    followed->GetTransform()->SetLocalPosition({0.1f, 0, 0});  // not farther than 0.1
    rt.Frame();
    EXPECT_EQ(line->GetPositionCount(), 1);
    // One point exists already and fifteen moves add one each, 16 in all. The limit keeps ten and
    // drops the oldest, so x runs from 6 to 15.
    for (int i = 1; i <= 15; ++i) {
        followed->GetTransform()->SetLocalPosition({float(i), 0, 0});
        rt.Frame();
    }
    ASSERT_EQ(line->GetPositionCount(), 10);
    EXPECT_EQ(line->GetPosition(9), (Vector3{15, 0, 0}));
    EXPECT_EQ(line->GetPosition(0), (Vector3{6, 0, 0}));
    EXPECT_FALSE(line->GetUseWorldSpace());
}

TEST_F(MeshLineTest, TextureScrollKeepsTheSignAndRenderQueueReachesEveryRenderer) {
    GameObject* belt = rt.Scene().Object("Belt");
    auto* sprite = belt->AddComponent<SpriteRenderer>();
    auto shared = std::make_shared<Material>();
    shared->name = "Belt";
    sprite->SetSharedMaterial(shared);
    auto* uv = belt->AddComponent<MoveUV>();
    uv->m_Speed = -3;
    // This frame takes 0.02 s, so with the half second below the offset is -3 x 0.52 = -1.56. fmod
    // keeps the sign of its first argument, so the result is -0.56 and not 0.44.
    rt.Frame();
    rt.Step(0.5f);
    float y = MaterialProperties::GetTextureOffset(*shared).y;
    EXPECT_LT(y, 0.0f);
    EXPECT_GT(y, -1.0f);
    EXPECT_NEAR(std::fmod(-3.0f * (0.5f + 0.02f), 1.0f), y, 1e-3f);
    EXPECT_EQ(MaterialProperties::GetTextureOffset(*shared).x, 0.0f);

    rt.Scene().Object("Lamp/Glow")->AddComponent<SpriteRenderer>();
    rt.Scene().Object("Lamp")->AddComponent<SpriteRenderer>();
    // Added after both renderers, the child's included, and checked with no frame in between: the
    // queue is set as the component is added.
    rt.Scene().Add<SetRenderQueue>("Lamp");
    EXPECT_EQ(rt.Scene().Object("Lamp/Glow")->GetComponent<SpriteRenderer>()->GetMaterial()->renderQueue, 2002);
    EXPECT_EQ(rt.Scene().Object("Lamp")->GetComponent<SpriteRenderer>()->GetMaterial()->renderQueue, 2002);
}

TEST_F(MeshLineTest, WiresNeedTheirNumberedChildrenAndGuideLinesGoToTheDebugQueue) {
    GameObject* cable = rt.Scene().Object("Cable");
    auto* line = cable->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    rt.Scene().Object("Cable/Wire1")->GetTransform()->SetPosition({1, 1, 0});
    rt.Scene().Object("Cable/Wire2")->GetTransform()->SetPosition({2, 2, 0});
    GameObject* end = rt.Scene().Object("Plug");
    end->GetTransform()->SetPosition({3, 0, 4});
    auto* wires = cable->AddComponent<LineRendererFromPoints>();
    wires->m_EndPoint = end->GetTransform();
    rt.Frame();
    // The wire keeps its own x and y but takes its depth from the end point, 4 here. The end point
    // itself fills the last position.
    EXPECT_EQ(line->GetPosition(1), (Vector3{2, 2, 4}));
    EXPECT_EQ(line->GetPosition(2), (Vector3{3, 0, 4}));
    rt.Scene().Object("Cable/Loose");  // not named Wire3: the next start fails with the path
    // There are now three children, so a third number is looked for. This second component starts
    // in the next frame and meets that; the first has started already.
    cable->AddComponent<LineRendererFromPoints>();
    rt.Frame();
    EXPECT_TRUE(rt.HasLog("Cable: missing child \"Wire3\"", LogSeverity::Error)) << rt.LogText();

    // Takes away the lines drawn so far, so that the count below covers the next frame alone.
    Debug::TakeLines();
    GameObject* shape = rt.Scene().Object("Shape");
    shape->AddComponent<PolygonCollider2D>();
    shape->AddComponent<DrawPolyCollider>();
    rt.Scene().Add<RopeTest>("Rope")->origin = shape;
    rt.Frame();
    std::vector<DebugLine> lines = Debug::TakeLines();
    EXPECT_EQ(lines.size(), 4u + 19u);  // the square outline, then the rope's 20 nodes
}


// The two-point lines follow their ends every frame; the contour closes its outline, relative to its object.
TEST_F(MeshLineTest, LinesFollowTheirEndsAndContoursClose) {
    GameObject* a = rt.Scene().Object("A");
    GameObject* b = rt.Scene().Object("B");
    a->GetTransform()->SetPosition({1, 1, 2});
    b->GetTransform()->SetPosition({4, 5, 6});
    auto* hose = a->AddComponent<LineRenderer>();
    hose->SetPositionCount(2);
    auto* p2p = a->AddComponent<LineP2P>();
    p2p->m_End = b->GetTransform();
    GameObject* c = rt.Scene().Object("C");
    auto* rope = c->AddComponent<LineRenderer>();
    rope->SetPositionCount(2);
    auto* of = c->AddComponent<LineRendererOfTransforms>();
    of->m_Point1 = a->GetTransform();
    of->m_Point2 = b->GetTransform();
    of->m_LineRenderer = rope;
    rt.Frame();
    EXPECT_EQ(hose->GetPosition(0), (Vector3{1, 1, 2}));
    EXPECT_EQ(hose->GetPosition(1), (Vector3{4, 5, 6}));
    b->GetTransform()->SetPosition({7, 0, 6});
    // The end is at (7, 0, 6), the object at depth 2 and the offset is (0.5, 0.5, 1), which gives
    // (7.5, 0.5, 2 + 1). In the first frame, before the flag was set here, the line ended exactly
    // at the end object.
    p2p->m_LastPoint = true;  // the end's x and y plus the offset, at its own depth plus the offset
    p2p->m_EndOffset = {0.5f, 0.5f, 1};
    rt.Frame();
    EXPECT_EQ(hose->GetPosition(1), (Vector3{7.5f, 0.5f, 3}));
    EXPECT_EQ(rope->GetPosition(0), (Vector3{1, 1, 2}));
    EXPECT_EQ(rope->GetPosition(1), (Vector3{7, 0, 6}));

    GameObject* shape = rt.Scene().Object("Outline");
    shape->GetTransform()->SetPosition({10, 10, 0});
    std::vector<Transform*> corners;
    // World positions. Outline stands at (10, 10, 0), so the first corner becomes (1, 0) and its
    // depth of 3 is dropped.
    const Vector3 at[] = {{11, 10, 3}, {11, 12, 0}, {10, 12, 0}};
    for (int i = 0; i < 3; ++i) {
        GameObject* v = rt.Scene().Object("Outline/V" + std::to_string(i));
        v->GetTransform()->SetPosition(at[i]);
        corners.push_back(v->GetTransform());
    }
    auto* contour = shape->AddComponent<LineRendererContours>();
    contour->SetVertices(corners);
    // The test adds no line renderer to this object itself. Three corners give four points, the
    // last equal to the first.
    contour->CreateContours();
    LineRenderer* outline = shape->GetComponent<LineRenderer>();
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->GetPositionCount(), 4);
    EXPECT_EQ(outline->GetPosition(0), (Vector3{1, 0, 0}));  // depth 0, relative to the object
    EXPECT_EQ(outline->GetPosition(3), outline->GetPosition(0));  // the outline closes
    contour->ClearPoints();
    EXPECT_EQ(outline->GetPositionCount(), 0);
}

}  // namespace
