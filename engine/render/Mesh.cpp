/*
 * Keeps a mesh's arrays consistent: triangle indices stay inside the vertex array, and UVs and
 * normals are empty or match its length. The array setters check the whole input before moving it
 * in, so vertices have to be set before the data that refers to them. Bounds do not follow vertex
 * changes; RecalculateBounds() or SetBounds() must be called afterwards.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Debug.h"

#include <string>

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // Only the upper limit needs testing, since SetTriangles() refuses negative indices. To shrink
    // a mesh below an index in use, empty the triangles first: with index 3 in place, 3 vertices
    // are refused.
    for (int i : triangles_) {
        if (i >= static_cast<int>(vertices.size())) {
            Debug::LogError("Mesh \"" + name + "\": " + std::to_string(vertices.size()) +
                            " vertices are too few for the triangles in place (index " + std::to_string(i) + ")");
            return;
        }
    }
    vertices_ = std::move(vertices);
    // A changed vertex count drops UVs and normals, while an equal count keeps them even though
    // the positions may differ, so normals may need recalculating.
    if (!uv_.empty() && uv_.size() != vertices_.size()) uv_.clear();
    if (!normals_.empty() && normals_.size() != vertices_.size()) normals_.clear();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) {
        Debug::LogError("Mesh \"" + name + "\": " + std::to_string(uv.size()) + " UVs for " +
                        std::to_string(vertices_.size()) + " vertices");
        return;
    }
    uv_ = std::move(uv);
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!normals.empty() && normals.size() != vertices_.size()) {
        Debug::LogError("Mesh \"" + name + "\": " + std::to_string(normals.size()) + " normals for " +
                        std::to_string(vertices_.size()) + " vertices");
        return;
    }
    normals_ = std::move(normals);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh \"" + name + "\": triangle index count " + std::to_string(triangles.size()) +
                        " is not a multiple of 3");
        return;
    }
    for (int i : triangles) {
        if (i < 0 || i >= static_cast<int>(vertices_.size())) {
            Debug::LogError("Mesh \"" + name + "\": triangle index " + std::to_string(i) + " is out of range for " +
                            std::to_string(vertices_.size()) + " vertices");
            return;
        }
    }
    triangles_ = std::move(triangles);
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3{});
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // The cross product's length is twice the triangle's area, so adding it unnormalised gives
        // larger faces more weight. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1); swapping the
        // last two flips the sign.
        Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (auto& n : normals_) n = n.normalized();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Both corners start at a real vertex; starting from zero would stretch the box to the origin.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    normals_.clear();
    triangles_.clear();
    bounds_ = Bounds{};
}

}  // namespace engine
