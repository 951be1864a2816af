#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

// A quad mesh from four corner points, each edge split into 6 (an authoring tool callable at run time).
class CreateCube : public engine::MonoBehaviour {
public:
    engine::Ref<engine::MeshFilter> m_MeshFilter;
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
    std::vector<engine::Ref<engine::Transform>> m_GroundVertexes;
    // The other triangle winding.
    bool m_MiroredTriangle = false;

    static void Reflect(engine::Reflector<CreateCube>& r);

    // Vertices from the four points (relative to the object), UVs on the unit square, two triangles, each
    // subdivided into 36; the filter gets the result. Fewer than four points: nothing.
    void CreateMesh();
    // A new child point at local pos, named with the list's new count.
    void AddPoint(std::vector<engine::Ref<engine::Transform>>& list, engine::Vector3 pos, bool icon);
    static engine::Vector3 GetPointOnLineWithFactor(engine::Vector3 A, engine::Vector3 B, float factor) {
        return A + (B - A) * factor;
    }
    void CheckComponents();

protected:
    // The four corner points.
    void Start() override;
};
