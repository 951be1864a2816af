#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

// A flat mesh triangulated from an ordered list of corner objects (a lamp's light cone, food shapes), with
// authoring tools for rounded corners, an outline and UV mappings.
class PolygonBuilding : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> m_GroundVertexes;
    std::vector<engine::Ref<engine::Transform>> m_RoundedGroundVertexes;
    engine::Ref<engine::MeshFilter> m_MeshFilter;
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
    bool m_ShowOutline = true;  // kept for the scene; nothing reads it
    bool m_EnabledIcons = true;
    // World units cut from each corner by CreateRoundCorners.
    float m_Offset = 0.1f;
    std::vector<engine::Vector2> m_ChachedPoints;
    std::vector<engine::Vector3> m_CachedVertices;
    std::vector<int> m_CachedIndices;

    static void Reflect(engine::Reflector<PolygonBuilding>& r);

    // A new mesh with UVs spanning the polygon's box, installed in place of the old one. A polygon of fewer
    // than 3 corners, of zero width or height, or that does not triangulate gives no mesh and one log line;
    // false then.
    bool CreateMesh(const std::vector<engine::Transform*>& GroundPoints, bool useGlobalPosition);
    // CreateMesh over m_GroundVertexes with local positions: the by-name form "CreateMesh" scene data calls
    // (a tween's completion message, an animation event).
    void CreateMeshOfCorners();
    // The same mesh without UVs and normals, rewriting its buffers in place while the triangle count stays.
    bool OptimizedMeshCreation(const std::vector<engine::Transform*>& GroundPoints, bool useGlobalPosition);
    // Adds the mesh renderer and filter when missing and remembers them.
    void CheckComponents();
    // A new child outline (local z 0.1) through the points.
    void CreateContour(const std::vector<engine::Transform*>& points);
    // Authoring: a cut corner of three new child points per corner, then their outline.
    void CreateRoundCorners();
    // Authoring: UVs of a 6-vertex mesh rounded to whole numbers (halves to even).
    void CubicUVMapping();
    // Authoring: UVs from the vertices' box.
    void PlanarUVMapping();
    // Authoring: the corner objects' editor labels on or off (the flag only; labels are editor-side).
    void ToggleIcons();
    void AddPolyPoint() {}

private:
    // The corners' x and y; false (logged once) when they cannot make a mesh.
    bool Corners(const std::vector<engine::Transform*>& points, bool global, std::vector<engine::Vector2>& out);
    void Install(std::shared_ptr<engine::Mesh> mesh);
};
