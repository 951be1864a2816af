/*
 * Exercises Mesh and MeshFilter against one small quad. The Mesh cases feed in bad geometry and
 * look for both a logged error and unchanged data, then recompute normals and bounds from good
 * geometry. The MeshFilter case follows one shared mesh through two filters, where the first
 * request for an own mesh makes a private copy. Tests that touch the log or game objects hold a
 * TestRuntime for their whole body.
 */
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Mesh.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using engine::testing::TestRuntime;

namespace {

// Unit quad in the z = 0 plane, two triangles wound the same way.
Mesh Quad() {
    Mesh m;
    m.name = "Quad";
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    m.SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

}  // namespace

TEST(Mesh, BadInputIsRefusedWithAnErrorAndKeepsTheMesh) {
    struct Case {
        const char* name;
        void (*apply)(Mesh&);
        const char* log;
    };
    // The quad has 4 vertices, so valid indices run from 0 to 3 and 4 is the first one refused.
    // Two vertices are too few because the kept triangles still reach index 3.
    const Case cases[] = {
        {"IndexPastVertices", [](Mesh& m) { m.SetTriangles({0, 1, 4}); }, "triangle index 4 is out of range"},
        {"NegativeIndex", [](Mesh& m) { m.SetTriangles({0, -1, 2}); }, "triangle index -1 is out of range"},
        {"NotMultipleOfThree", [](Mesh& m) { m.SetTriangles({0, 1}); }, "not a multiple of 3"},
        {"VerticesTooFewForTriangles", [](Mesh& m) { m.SetVertices({{0, 0, 0}, {1, 0, 0}}); }, "are too few"},
        {"UvCountMismatch", [](Mesh& m) { m.SetUV({{0, 0}}); }, "1 UVs for 4 vertices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime rt;
        // Each row damages its own quad, so the counts below always start from 4 vertices and 6
        // indices.
        Mesh m = Quad();
        c.apply(m);
        EXPECT_TRUE(rt.HasLog(c.log));
        EXPECT_EQ(m.GetVertexCount(), 4);
        EXPECT_EQ(m.GetTriangles().size(), 6u);
        EXPECT_TRUE(m.GetUV().empty());
    }
}

TEST(Mesh, NormalsAndBoundsFromGeometry) {
    Mesh m = Quad();
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {5, 5, 5}});  // one vertex no triangle uses
    m.RecalculateNormals();
    ASSERT_EQ(m.GetNormals().size(), 5u);
    // Triangle 0, 1, 2 has edges (1,0,0) and (1,1,0), whose cross product is (0,0,1). Vertex 4
    // belongs to no triangle and keeps a zero normal.
    EXPECT_EQ(m.GetNormals()[0], (Vector3{0, 0, 1}));
    EXPECT_EQ(m.GetNormals()[2], (Vector3{0, 0, 1}));
    EXPECT_EQ(m.GetNormals()[4], (Vector3{0, 0, 0}));
    m.RecalculateBounds();
    EXPECT_EQ(m.GetBounds().min(), (Vector3{0, 0, 0}));
    // Bounds come from the vertices, not the triangles, so the unused vertex at (5,5,5) still
    // stretches them.
    EXPECT_EQ(m.GetBounds().max(), (Vector3{5, 5, 5}));
    m.Clear();
    m.RecalculateBounds();
    EXPECT_EQ(m.GetBounds().size(), (Vector3{0, 0, 0}));
}

TEST(MeshFilter, OwnMeshIsCopiedOnceFromTheShared) {
    TestRuntime rt;
    auto shared = std::make_shared<Mesh>(Quad());
    auto* a = GameObject::Create("A")->AddComponent<MeshFilter>();
    auto* b = GameObject::Create("B")->AddComponent<MeshFilter>();
    a->SetSharedMesh(shared);
    b->SetSharedMesh(shared);
    auto own = a->GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->GetMesh(), own);
    // Clearing the copy must not reach the mesh that b still shares.
    own->Clear();
    EXPECT_EQ(b->GetSharedMesh()->GetVertexCount(), 4);

    auto built = std::make_shared<Mesh>();
    b->SetMesh(built);  // a mesh installed as own is used as it is
    EXPECT_EQ(b->GetMesh(), built);
    auto* empty = GameObject::Create("C")->AddComponent<MeshFilter>();
    EXPECT_EQ(empty->GetSharedMesh(), nullptr);
    EXPECT_EQ(empty->GetMesh()->GetVertexCount(), 0);  // a fresh mesh, not null
}
