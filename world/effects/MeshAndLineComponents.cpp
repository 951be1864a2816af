// The quad builder, the line and trail components, the material helpers and the diagnostics.

#include "engine/core/Debug.h"
#include "engine/core/SceneError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "world/effects/CreateCube.h"
#include "world/effects/CreateMaterialInstance.h"
#include "world/effects/DrawPolyCollider.h"
#include "world/effects/LineP2P.h"
#include "world/effects/LineRendererFromPoints.h"
#include "world/effects/LineRendererOfTransforms.h"
#include "world/effects/MaterialOffsetAnimation.h"
#include "world/effects/MoveUV.h"
#include "world/effects/RopeTest.h"
#include "world/effects/SetRenderQueue.h"
#include "world/effects/TrailRenderer_Local.h"

#include <cmath>
#include <string>

using namespace engine;

// ---- quad ----

void CreateCube::Reflect(Reflector<CreateCube>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_MiroredTriangle", &CreateCube::m_MiroredTriangle);
    r.Method("CreateMesh", &CreateCube::CreateMesh);
}

// An assigned component is kept, otherwise one already on the object is taken, and only then is a
// new one added. CreateMesh relies on this when it uses m_MeshFilter without a test.
void CreateCube::CheckComponents() {
    if (!m_MeshRenderer) m_MeshRenderer = GetComponent<MeshRenderer>();
    if (!m_MeshRenderer) m_MeshRenderer = GetGameObject()->AddComponent<MeshRenderer>();
    if (!m_MeshFilter) m_MeshFilter = GetComponent<MeshFilter>();
    if (!m_MeshFilter) m_MeshFilter = GetGameObject()->AddComponent<MeshFilter>();
}

void CreateCube::AddPoint(std::vector<Ref<Transform>>& list, Vector3 pos, bool) {
    // The name is built before the insertion, hence the + 1: the first point of an empty list is
    // called "1".
    GameObject* g = GameObject::Create(std::to_string(list.size() + 1), GetTransform());
    g->GetTransform()->SetLocalPosition(pos);
    list.emplace_back(g->GetTransform());
}

void CreateCube::Start() {
    // The points are appended, so corners already in the list stay in front of them, and
    // CreateMesh uses the first four.
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{1, 1, 0}, Vector3{0, 1, 0}}) AddPoint(m_GroundVertexes, p, true);
}

void CreateCube::CreateMesh() {
    std::vector<Vector3> corners;
    const Vector3 origin = GetTransform()->GetPosition();
    // A dead reference is skipped and the corners after it move up one place, so four live points
    // are needed, not just four entries.
    for (const Ref<Transform>& r : m_GroundVertexes)
        if (Transform* t = r.Get()) corners.push_back(t->GetPosition() - origin);
    if (corners.size() < 4) return;
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Indices into corners and uvs alike. With corners laid out as in Start, both tables turn the
    // same way; they differ in the diagonal they cut along, corners 1 and 3 here and corners 0 and
    // 2 in the mirrored table. On corners that are not in one plane this changes the surface.
    const int quad[2][3] = {{3, 1, 0}, {3, 2, 1}};
    const int mirrored[2][3] = {{0, 2, 1}, {0, 3, 2}};
    // Every edge in 6: a triangle becomes 36 on its barycentric grid.
    constexpr int kSplit = 6;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    // Each half gets its own 28 vertices, so the points on the diagonal exist twice. The whole
    // quad has 56 vertices and 72 triangles, or 216 indices.
    for (const auto& tri : m_MiroredTriangle ? mirrored : quad) {
        Vector3 A = corners[size_t(tri[0])], B = corners[size_t(tri[1])], C = corners[size_t(tri[2])];
        Vector2 a = uvs[tri[0]], b = uvs[tri[1]], c = uvs[tri[2]];
        const int base = int(vertices.size());
        auto index = [base](int i, int j) {
            // Row i holds kSplit - i + 1 points; rows before it hold the rest.
            int before = 0;
            // The rows shrink by one point each: 7, 6, 5 and so on. index(2, 1) is therefore 7 + 6
            // + 1 = 14 in the first half, and 42 in the second, where base is 28.
            for (int k = 0; k < i; ++k) before += kSplit - k + 1;
            return base + before + j;
        };
        for (int i = 0; i <= kSplit; ++i)
            for (int j = 0; j <= kSplit - i; ++j) {
                // Weights of B and C. As i + j never exceeds kSplit, u + v stays at or below 1 and
                // the point lies inside the triangle: i = 6 gives B, j = 6 gives C, and both 0
                // give A.
                float u = float(i) / kSplit, v = float(j) / kSplit;
                vertices.push_back(A + (B - A) * u + (C - A) * v);
                uv.push_back(a + (b - a) * u + (c - a) * v);
            }
        for (int i = 0; i < kSplit; ++i)
            for (int j = 0; j < kSplit - i; ++j) {
                triangles.insert(triangles.end(), {index(i, j), index(i + 1, j), index(i, j + 1)});
                // The second triangle fills the gap between two neighbours of the row, with the
                // same winding. The last cell of a row has no such gap, and index(i + 1, j + 1)
                // would run past the end of the next row. That makes 21 + 15 = 36 triangles.
                if (j + 1 < kSplit - i)
                    triangles.insert(triangles.end(), {index(i + 1, j), index(i + 1, j + 1), index(i, j + 1)});
            }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    // Needs the vertices and triangles set above.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    // Done only now, so a call with too few corners adds no components to the object.
    CheckComponents();
    m_MeshFilter->SetMesh(std::move(mesh));
}

// ---- collider outline ----

void DrawPolyCollider::Update() {
    Transform* t = GetTransform();
    // A polygon takes precedence; the box is looked at only when the object has no polygon.
    if (PolygonCollider2D* poly = GetComponent<PolygonCollider2D>()) {
        const std::vector<Vector2>& pts = poly->GetPoints();
        const Vector2 off = poly->GetOffset();
        for (size_t i = 0; i < pts.size(); ++i) {
            // The remainder joins the last point to the first: with four points, point 3 is
            // followed by point 0.
            Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
            Debug::DrawLine(t->TransformPoint({a.x, a.y, 0}) + Vector3{off.x, off.y, 0},
                            t->TransformPoint({b.x, b.y, 0}) + Vector3{off.x, off.y, 0}, m_Color);
        }
        return;
    }
    if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) {
        // Bounds are aligned to the axes, so a rotated box shows as its upright enclosing
        // rectangle, drawn at the lower z.
        Bounds b = box->GetBounds();
        Vector3 lo = b.center - b.extents, hi = b.center + b.extents;
        Vector3 c[4] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}};
        for (int i = 0; i < 4; ++i) Debug::DrawLine(c[i], c[(i + 1) % 4], m_Color);
    }
}

// ---- lines ----

void LineP2P::Draw() {
    // Looked up on each call, so a line renderer added or removed later is noticed.
    LineRenderer* line = GetComponent<LineRenderer>();
    Transform* end = m_End.Get();
    if (!line || !end) return;
    line->SetPosition(0, GetTransform()->GetPosition());
    if (m_LastPoint) {
        Vector3 e = end->GetPosition();
        // Only x and y follow the end; depth comes from this object. An end at (3, 4, 9), own z of
        // 2 and an offset of (1, 0, 0.5) give (4, 4, 2.5).
        m_newPos = Vector3{e.x + m_EndOffset.x, e.y + m_EndOffset.y, GetTransform()->GetPosition().z + m_EndOffset.z};
        line->SetPosition(1, m_newPos);
    } else {
        line->SetPosition(1, end->GetPosition());
    }
}

void LineRendererFromPoints::Start() {
    m_Renderer = GetComponent<LineRenderer>();
    m_Points.clear();
    Transform* t = GetTransform();
    // The loop runs to the number of children, whatever their names, while their order does not
    // matter. One child with another name among four makes the search for "Wire4" fail and throw.
    for (int k = 1; k <= t->GetChildCount(); ++k) {
        std::string name = "Wire" + std::to_string(k);
        Transform* wire = t->Find(name);
        if (!wire) throw SceneError(GetGameObject()->GetPath() + ": missing child \"" + name + "\"");
        m_Points.emplace_back(wire);
    }
}

void LineRendererFromPoints::Update() {
    LineRenderer* line = m_Renderer.Get();
    Transform* end = m_EndPoint.Get();
    if (!line || !end) return;
    const Vector3 e = end->GetPosition();
    // A negative m_Z falls under this test too: -2 gives the end point's depth.
    const float z = m_Z < 0.1f ? e.z : m_Z;
    int k = 0;
    for (const Ref<Transform>& r : m_Points) {
        if (Transform* p = r.Get()) line->SetPosition(k, {p->GetPosition().x, p->GetPosition().y, z});
        // Counts dead points as well, so the points behind one keep their slots. Three wires use
        // slots 0 to 2 and the end point slot 3, so the renderer needs four positions.
        ++k;
    }
    line->SetPosition(k, {e.x, e.y, z});
}

void LineRendererOfTransforms::Update() {
    LineRenderer* line = m_LineRenderer.Get();
    Transform* a = m_Point1.Get();
    Transform* b = m_Point2.Get();
    if (!line || !a || !b) return;
    line->SetPosition(0, a->GetPosition());
    line->SetPosition(1, b->GetPosition());
}

// ---- local trail ----

void TrailRenderer_Local::Start() {
    myLine = GetComponent<LineRenderer>();
    // The points stored are local positions of the followed object, so the line must not read them
    // as world positions.
    if (LineRenderer* line = myLine.Get()) line->SetUseWorldSpace(false);
    // Must come after myLine is set, as Reset returns at once without a line.
    Reset();
}

void TrailRenderer_Local::Reset() {
    LineRenderer* line = myLine.Get();
    if (!line) return;
    line->SetPositionCount(0);
    // Starts the trail again at the current place; AddPoint also sets lastPosition, from which
    // Update measures. With nothing to follow the line stays empty.
    if (Transform* t = objToFollow.Get()) AddPoint(t->GetLocalPosition());
}

void TrailRenderer_Local::AddPoint(Vector3 newPoint) {
    LineRenderer* line = myLine.Get();
    if (!line) return;
    int n = line->GetPositionCount();
    // The slot has to exist before it is written, so the count grows first.
    line->SetPositionCount(n + 1);
    line->SetPosition(n, newPoint);
    // The limit is applied after adding, so the newest point is kept and the oldest goes.
    if (limitTrailLength && line->GetPositionCount() > maxPositions) TruncatePositions(maxPositions);
    lastPosition = newPoint;
}

void TrailRenderer_Local::TruncatePositions(int newLength) {
    LineRenderer* line = myLine.Get();
    if (!line || newLength < 0) return;
    std::vector<Vector3> all = line->GetPositions();
    if (int(all.size()) <= newLength) return;
    // Keeps the tail: five points cut to three leave the old points 2, 3 and 4, now numbered 0 to
    // 2.
    std::vector<Vector3> kept(all.end() - newLength, all.end());
    line->SetPositionCount(newLength);
    line->SetPositions(kept);
}

void TrailRenderer_Local::Update() {
    Transform* t = objToFollow.Get();
    if (!t) return;
    Vector3 p = t->GetLocalPosition();
    // Measured from the last stored point, not from the last frame, so slow movement adds up: at
    // 0.04 a frame in one direction and an increment of 0.1, the third frame adds a point.
    if (Vector3::Distance(p, lastPosition) > distIncrement) AddPoint(p);
}

// ---- materials ----

void CreateMaterialInstance::Start() {
    SpriteRenderer* r = GetComponent<SpriteRenderer>();
    if (!r) return;
    if (std::shared_ptr<Material> m = r->GetMaterial()) MaterialProperties::SetColor(*m, "_ColorUnder", m_Color);
}

void SetRenderQueue::SetQueue(const std::vector<Renderer*>& r, int queue) {
    for (Renderer* renderer : r)
        if (renderer)
            if (std::shared_ptr<Material> m = renderer->GetMaterial()) m->renderQueue = queue;
}

// Applies to the renderers present at this moment; one added below later keeps its own queue until
// the next enable.
void SetRenderQueue::OnEnable() { SetQueue(GetComponentsInChildren<Renderer>(true), queue); }

void MaterialOffsetAnimation::Start() {
    Renderer* r = GetComponent<Renderer>();
    m_Material = r ? r->GetMaterial() : nullptr;
    // Begins at the offset the material already has, so the texture does not jump on the first
    // frame.
    if (m_Material) offset = MaterialProperties::GetTextureOffset(*m_Material, MaterialProperties::kMainTex);
}

void MaterialOffsetAnimation::Update() {
    if (!m_Material) return;
    const float dt = Time::GetDeltaTime();
    offset = offset + Vector2{m_XSpeed, m_YSpeed} * dt;
    // fmod keeps the sign: a total of 1.5 is written as 0.5, and -1.5 as -0.5.
    MaterialProperties::SetTextureOffset(*m_Material, MaterialProperties::kMainTex,
                                         {std::fmod(offset.x, 1.0f), std::fmod(offset.y, 1.0f)});
}

void MoveUV::Start() {
    Renderer* r = GetComponent<Renderer>();
    // Takes the shared material, unlike MaterialOffsetAnimation, so the scrolling shows on other
    // renderers that use it too.
    m_Material = r ? r->GetSharedMaterial() : nullptr;
}

void MoveUV::Update() {
    if (!m_Material) return;
    m_Offset = std::fmod(m_Offset + Time::GetDeltaTime() * m_Speed, 1.0f);
    // Read back first, so the axis that is not scrolled keeps its value.
    Vector2 o = MaterialProperties::GetTextureOffset(*m_Material, MaterialProperties::kMainTex);
    if (m_MoveDirection == Direction::U) o.x = m_Offset;
    else o.y = m_Offset;
    MaterialProperties::SetTextureOffset(*m_Material, MaterialProperties::kMainTex, o);
}

// ---- diagnostic rope ----

RopeTest::TentacleData::TentacleData(float length_, float radius_, float spacing_, float friction_)
    : length(length_), radius(radius_), spacing(spacing_), friction(friction_),
      nodes(size_t(std::ceil(length_))) {}

void RopeTest::Start() {
    _setting = Setting{10, 5, 0.5f, -0.5f, 0.02f, 2};
    // The node count is the length rounded up, here 20.
    _tentacleData = TentacleData(20, 2, 0.5f, 0.2f);
}

void RopeTest::Update() {
    std::vector<Node>& nodes = _tentacleData.nodes;
    if (nodes.empty()) return;
    // Node 0 is pinned to the origin object; without one it stays where it was and the rest still
    // hangs from it.
    if (GameObject* o = origin.Get()) {
        Vector3 p = o->GetTransform()->GetPosition();
        nodes[0].x = p.x;
        nodes[0].y = p.y;
    }
    const float startRadius = _tentacleData.radius;
    const Setting& s = _setting;
    for (size_t i = 1; i < nodes.size() && _tentacleData.length > float(i); ++i) {
        Node& n = nodes[i];
        // The previous node has already moved in this pass, so a pull at the origin reaches the
        // end of the rope within one frame.
        const Node& prev = nodes[i - 1];
        n.x += n.vx;
        n.y += n.vy;
        // The angle points from the node to its predecessor. Stepping back along it puts the node
        // at a fixed distance, so its own movement changes the direction of a link but not its
        // length.
        float a = std::atan2(prev.y - n.y, prev.x - n.x);
        n.x = prev.x - std::cos(a) * _tentacleData.spacing * s.length;
        n.y = prev.y - std::sin(a) * _tentacleData.spacing * s.length;
        // The new velocity comes from the distance moved since the last pass, so ox and oy may be
        // overwritten only after both components are computed.
        n.vx = (n.x - n.ox) * (1 - s.friction) * _tentacleData.friction + s.wind;
        n.vy = (n.y - n.oy) * (1 - s.friction) * _tentacleData.friction + s.gravity;
        n.ox = n.x;
        n.oy = n.y;
        _tentacleData.radius -= startRadius * s.radius / _tentacleData.length;
    }
    const Color cyan{0, 1, 1, 1};
    for (size_t i = 1; i < nodes.size(); ++i)
        Debug::DrawLine({nodes[i - 1].x, nodes[i - 1].y, 0}, {nodes[i].x, nodes[i].y, 0}, cyan);
}
