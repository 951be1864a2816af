#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

namespace engine {

// Vertex and index data of one mesh. Held by std::shared_ptr: a mesh filter shares it or owns its copy.
// Setters check their input against the vertex count; a rejected call logs an error and changes nothing.
class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& GetVertices() const { return vertices_; }
    // Rejected when the triangles in place would point past the new vertex count.
    void SetVertices(std::vector<Vector3> vertices);
    int GetVertexCount() const { return static_cast<int>(vertices_.size()); }

    const std::vector<Vector2>& GetUV() const { return uv_; }
    // Empty, or one entry per vertex.
    void SetUV(std::vector<Vector2> uv);

    const std::vector<Vector3>& GetNormals() const { return normals_; }
    // Empty, or one entry per vertex.
    void SetNormals(std::vector<Vector3> normals);

    const std::vector<int>& GetTriangles() const { return triangles_; }
    // A multiple of 3 indices, each in [0, vertex count).
    void SetTriangles(std::vector<int> triangles);

    // Per-vertex normals from the triangles' faces (area-weighted, normalised); vertices used by no
    // triangle get (0, 0, 0).
    void RecalculateNormals();
    // Box around every vertex; an empty mesh gets the zero box.
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }

    // Drops every vertex, index, UV and normal; the bounds become the zero box.
    void Clear();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<int> triangles_;
    Bounds bounds_{};
};

}  // namespace engine
