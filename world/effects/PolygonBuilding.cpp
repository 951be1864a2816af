/*
 * Builds flat meshes from corner transforms and offers authoring steps that reshape or remap them.
 * Corners reduces the transforms to x and y and refuses unusable shapes, the triangulator cuts the
 * result into triangles, and Install hands the finished mesh to the filter. A refused polygon
 * returns before Install, so the filter keeps the mesh it had. The UV tools read the installed
 * mesh and replace it with a new one. The outline component at the end draws a closed line through
 * transforms handed to it by CreateContour.
 */
#include "world/effects/PolygonBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/geometry/Triangulator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/LineRenderer.h"
#include "world/effects/LineRendererContours.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

namespace {
// Shortens a float for the log: 1.500000 becomes 1.5, and 2.000000 loses its zeros and then the
// bare point to become 2.
std::string Num(float v) {
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Limits a vector's length and keeps its direction: (3, 4, 0) cut to 1 has magnitude 5 and becomes
// (0.6, 0.8, 0). A shorter vector comes back unchanged, and the test for m > 0 keeps a zero vector
// out of the division.
Vector3 CutTo(Vector3 v, float length) {
    float m = v.magnitude();
    return m > length && m > 0 ? v * (length / m) : v;
}
}  // namespace

void PolygonBuilding::Reflect(Reflector<PolygonBuilding>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_GroundVertexes", &PolygonBuilding::m_GroundVertexes);
    r.Field("m_ShowOutline", &PolygonBuilding::m_ShowOutline);
    r.Field("m_EnabledIcons", &PolygonBuilding::m_EnabledIcons);
    r.Field("m_Offset", &PolygonBuilding::m_Offset);
    // Scene data knows the parameterless form as "CreateMesh"; renaming this string would break
    // those calls, while renaming the C++ method would not.
    r.Method("CreateMesh", &PolygonBuilding::CreateMeshOfCorners);
    r.Method("CreateRoundCorners", &PolygonBuilding::CreateRoundCorners);
    r.Method("CubicUVMapping", &PolygonBuilding::CubicUVMapping);
    r.Method("PlanarUVMapping", &PolygonBuilding::PlanarUVMapping);
    r.Method("ToggleIcons", &PolygonBuilding::ToggleIcons);
}

// Looks for an existing component before adding one, so repeated calls do not stack up renderers
// or filters. Each reference is looked up again if it has become null.
void PolygonBuilding::CheckComponents() {
    if (!m_MeshRenderer) m_MeshRenderer = GetComponent<MeshRenderer>();
    if (!m_MeshRenderer) m_MeshRenderer = GetGameObject()->AddComponent<MeshRenderer>();
    if (!m_MeshFilter) m_MeshFilter = GetComponent<MeshFilter>();
    if (!m_MeshFilter) m_MeshFilter = GetGameObject()->AddComponent<MeshFilter>();
}

void PolygonBuilding::Install(std::shared_ptr<Mesh> mesh) {
    CheckComponents();
    // The filter's previous mesh is released with its last holder.
    if (MeshFilter* f = m_MeshFilter.Get()) f->SetMesh(std::move(mesh));
}

bool PolygonBuilding::Corners(const std::vector<Transform*>& points, bool global, std::vector<Vector2>& out) {
    out.clear();
    for (Transform* t : points) {
        // Null entries are dropped, so the count tested below is that of the live corners, and the
        // triangle indices refer to this shortened list rather than to points.
        if (!t) continue;
        Vector3 p = global ? t->GetPosition() : t->GetLocalPosition();
        out.push_back({p.x, p.y});
    }
    auto where = [this] { return GetGameObject()->GetPath() + ": PolygonBuilding: "; };
    if (out.size() < 3) {
        Debug::LogWarning(where() + "a polygon needs 3 corners, got " + std::to_string(out.size()) + "; no mesh");
        return false;
    }
    auto [minX, maxX] = std::minmax_element(out.begin(), out.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(out.begin(), out.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
    // Both extents are later divisors for the UVs in CreateMesh. Writing the test as a negated
    // "greater than" also refuses an extent that is not a number.
    if (!(maxX->x - minX->x > 0) || !(maxY->y - minY->y > 0)) {
        Debug::LogWarning(where() + "the polygon has no width or no height; no mesh");
        return false;
    }
    return true;
}

bool PolygonBuilding::CreateMesh(const std::vector<Transform*>& GroundPoints, bool useGlobalPosition) {
    std::vector<Vector2> poly;
    if (!Corners(GroundPoints, useGlobalPosition, poly)) return false;
    std::vector<Triangle> tris = Triangulator::Triangulate(poly);
    if (tris.empty()) {
        Debug::LogWarning(GetGameObject()->GetPath() + ": PolygonBuilding: the polygon does not triangulate; no mesh");
        return false;
    }
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    vertices.reserve(tris.size() * 3);
    // Each triangle gets its own three vertices, so the indices simply count up: a square cut into
    // two triangles gives 6 vertices with indices 0 to 5, not 4 shared ones. CubicUVMapping counts
    // on this layout.
    for (const Triangle& t : tris)
        for (int i : {t.a, t.b, t.c}) {
            indices.push_back(int(vertices.size()));
            vertices.push_back({poly[size_t(i)].x, poly[size_t(i)].y, 0});
        }
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (const Vector3& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    std::vector<Vector2> uv;
    uv.reserve(vertices.size());
    // Maps the box onto 0 to 1 on each axis: with x running from 2 to 6, a vertex at x = 3 gets u
    // = 0.25.
    for (const Vector3& v : vertices) uv.push_back({(v.x - minX) / (maxX - minX), (v.y - minY) / (maxY - minY)});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    Install(std::move(mesh));
    return true;
}

void PolygonBuilding::CreateMeshOfCorners() {
    std::vector<Transform*> corners;
    // Null corners are passed on as they are; Corners skips them.
    for (const Ref<Transform>& r : m_GroundVertexes) corners.push_back(r.Get());
    CreateMesh(corners, false);
}

// Keeps the points, vertices and indices in members between calls, so a shape rebuilt often can
// reuse their storage. The Mesh object itself is still a new one on each successful call.
bool PolygonBuilding::OptimizedMeshCreation(const std::vector<Transform*>& GroundPoints, bool useGlobalPosition) {
    if (m_ChachedPoints.size() != GroundPoints.size()) m_ChachedPoints.assign(GroundPoints.size(), Vector2{});
    if (!Corners(GroundPoints, useGlobalPosition, m_ChachedPoints)) return false;
    std::vector<Triangle> tris = Triangulator::Triangulate(m_ChachedPoints);
    if (tris.empty()) {
        Debug::LogWarning(GetGameObject()->GetPath() + ": PolygonBuilding: the polygon does not triangulate; no mesh");
        return false;
    }
    const size_t count = tris.size() * 3;
    // With an unchanged triangle count, the entries are overwritten by position k and neither
    // vector changes size. Otherwise both are refilled, with the same numbering as in CreateMesh.
    if (count == m_CachedVertices.size() && count == m_CachedIndices.size()) {
        size_t k = 0;
        for (const Triangle& t : tris)
            for (int i : {t.a, t.b, t.c}) {
                m_CachedVertices[k] = {m_ChachedPoints[size_t(i)].x, m_ChachedPoints[size_t(i)].y, 0};
                m_CachedIndices[k] = int(k);
                ++k;
            }
    } else {
        m_CachedVertices.clear();
        m_CachedIndices.clear();
        for (const Triangle& t : tris)
            for (int i : {t.a, t.b, t.c}) {
                m_CachedIndices.push_back(int(m_CachedVertices.size()));
                m_CachedVertices.push_back({m_ChachedPoints[size_t(i)].x, m_ChachedPoints[size_t(i)].y, 0});
            }
    }
    auto mesh = std::make_shared<Mesh>();
    // The caches are passed without std::move because the next call compares its count with their
    // sizes.
    mesh->SetVertices(m_CachedVertices);
    mesh->SetTriangles(m_CachedIndices);
    Install(std::move(mesh));
    return true;
}

// Each call creates another child named "Contour"; an earlier one is left in place. The points
// must be set before CreateContours, which draws whatever the component holds at that moment.
void PolygonBuilding::CreateContour(const std::vector<Transform*>& points) {
    GameObject* child = GameObject::Create("Contour", GetTransform());
    child->GetTransform()->SetLocalPosition({0, 0, 0.1f});
    auto* contour = child->AddComponent<LineRendererContours>();
    contour->SetVertices(points);
    contour->CreateContours();
}

// Replaces each corner by three points: a towards the previous corner, c near the corner and b
// towards the next. With no live corner it returns before touching the rounded list.
void PolygonBuilding::CreateRoundCorners() {
    std::vector<Transform*> corners;
    for (const Ref<Transform>& r : m_GroundVertexes)
        if (Transform* t = r.Get()) corners.push_back(t);
    const size_t n = corners.size();
    if (n == 0) return;
    int counter = 0;
    // Makes a child named by the running number and places it in world space, since the corner
    // positions it is computed from are world positions too.
    auto point = [&](Vector3 world) {
        GameObject* g = GameObject::Create(std::to_string(counter++), GetTransform());
        g->GetTransform()->SetPosition(world);
        return g->GetTransform();
    };
    m_RoundedGroundVertexes.clear();
    Transform* heldBack = nullptr;
    for (size_t i = 0; i < n; ++i) {
        Vector3 v = corners[i]->GetPosition();
        Vector3 prev = corners[(i + n - 1) % n]->GetPosition();
        Vector3 next = corners[(i + 1) % n]->GetPosition();
        // Moves from the corner towards its neighbour by m_Offset, or by the whole side if that is
        // shorter, so a cut does not pass the neighbouring corner.
        Vector3 a = v - CutTo(v - prev, m_Offset);
        Vector3 b = v - CutTo(v - next, m_Offset);
        // Pulls c from the corner 60% of the way to the middle of a and b. For a corner at (0, 0)
        // with neighbours (0, 1) and (1, 0) and an offset of 0.1, a is (0, 0.1), b is (0.1, 0) and
        // c is (0.03, 0.03).
        Vector3 c = v + ((a + b) * 0.5f - v) * 0.6f;
        Transform* ta = point(a);
        Transform* tb = point(b);
        Transform* tc = point(c);
        // The first corner's a is held back and appended last. The list then runs c0, b0, a1, c1,
        // b1 and so on to a0: the same ring in the same order, started one point later.
        if (i == 0) heldBack = ta;
        else m_RoundedGroundVertexes.emplace_back(ta);
        m_RoundedGroundVertexes.emplace_back(tc);
        m_RoundedGroundVertexes.emplace_back(tb);
    }
    m_RoundedGroundVertexes.emplace_back(heldBack);
    std::vector<Transform*> outline;
    for (const Ref<Transform>& r : m_RoundedGroundVertexes) outline.push_back(r.Get());
    CreateContour(outline);
}

void PolygonBuilding::CubicUVMapping() {
    CheckComponents();
    MeshFilter* f = m_MeshFilter.Get();
    const std::shared_ptr<Mesh>& shared = f->GetSharedMesh();
    int count = shared ? shared->GetVertexCount() : 0;
    // Six vertices are two triangles that share none, which is what CreateMesh produces for a
    // polygon cut in two. Any other count leaves the mesh as it was.
    if (count != 6) {
        Debug::Log("Mesh must have 4 vertices! " + std::to_string(count));
        return;
    }
    std::vector<Vector2> uv = shared->GetUV();
    for (Vector2& p : uv) {
        // Snaps each coordinate to a whole number, so 0.6 becomes 1 and 0.4 becomes 0.
        Vector2 rounded{std::nearbyint(p.x), std::nearbyint(p.y)};
        Debug::Log("Convert " + Num(p.x) + ":" + Num(p.y) + " to " + Num(rounded.x) + ":" + Num(rounded.y));
        p = rounded;
    }
    // The result goes into a new mesh, so other holders of the shared one keep their UVs.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(shared->GetVertices());
    mesh->SetTriangles(shared->GetTriangles());
    mesh->SetUV(std::move(uv));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    f->SetMesh(std::move(mesh));
}

void PolygonBuilding::PlanarUVMapping() {
    CheckComponents();
    MeshFilter* f = m_MeshFilter.Get();
    // Holds its own reference to the old mesh, because v below refers to that mesh's vertices
    // until the new one has been filled.
    std::shared_ptr<Mesh> shared = f->GetSharedMesh();
    if (!shared || shared->GetVertexCount() == 0) return;
    const std::vector<Vector3>& v = shared->GetVertices();
    float minX = v[0].x, maxX = minX, minY = v[0].y, maxY = minY;
    for (const Vector3& p : v) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    std::vector<Vector2> uv;
    for (const Vector3& p : v) {
        Vector2 u{std::fabs(p.x - minX) / std::fabs(maxX - minX), std::fabs(p.y - minY) / std::fabs(maxY - minY)};
        Debug::Log(Num(u.x) + ":" + Num(u.y));
        uv.push_back(u);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(v);
    mesh->SetTriangles(shared->GetTriangles());
    mesh->SetUV(std::move(uv));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    Install(std::move(mesh));
}

void PolygonBuilding::ToggleIcons() { m_EnabledIcons = !m_EnabledIcons; }

// ---- outline ----

void LineRendererContours::Reflect(Reflector<LineRendererContours>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Vertices", &LineRendererContours::m_Vertices);
}

// Reuses a line renderer already on the object before adding one.
void LineRendererContours::CheckComponents() {
    if (!m_Contour) m_Contour = GetComponent<LineRenderer>();
    if (!m_Contour) m_Contour = GetGameObject()->AddComponent<LineRenderer>();
}

void LineRendererContours::ClearPoints() {
    m_Vertices.clear();
    CheckComponents();
    // Empties the drawn line as well as the list, so no old outline stays visible until
    // CreateContours runs.
    m_Contour->SetPositionCount(0);
}

void LineRendererContours::SetVertices(const std::vector<Transform*>& verts) {
    ClearPoints();
    // Null transforms are stored too; CreateContours passes over them, as it does those destroyed
    // in the meantime.
    for (Transform* t : verts) m_Vertices.emplace_back(t);
}

void LineRendererContours::CreateContours() {
    CheckComponents();
    LineRenderer* line = m_Contour.Get();
    line->SetUseWorldSpace(false);
    std::vector<Vector3> points;
    const Vector3 origin = GetTransform()->GetPosition();
    for (const Ref<Transform>& r : m_Vertices)
        if (Transform* t = r.Get()) {
            // The line uses local space, but only this object's position is subtracted, not its
            // rotation or scale. The points therefore match the corners while the object is
            // unrotated and unscaled. Depth is flattened to 0.
            Vector3 p = t->GetPosition() - origin;
            points.push_back({p.x, p.y, 0});
        }
    if (points.empty()) {
        line->SetPositionCount(0);
        return;
    }
    // Repeating the first point closes the outline: four corners give five positions.
    points.push_back(points.front());
    line->SetPositionCount(int(points.size()));
    line->SetStartWidth(0.1f);
    line->SetPositions(points);
}
