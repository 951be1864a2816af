#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"  // AddComponent<T> needs LifecycleHooks
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws. Like materials: the shared mesh may be used
// by several filters; GetMesh() gives this filter its own copy, made once on first access.
class MeshFilter : public Component {
public:
    static void Reflect(Reflector<MeshFilter>& r);

    const std::shared_ptr<Mesh>& GetSharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); owned_ = nullptr; }
    // This filter's own mesh: a copy of the shared one on first access, or a new empty mesh when none.
    std::shared_ptr<Mesh> GetMesh();
    // Installs `m` as this filter's own (no copy later); null removes the mesh.
    void SetMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); owned_ = mesh_.get(); }

private:
    std::shared_ptr<Mesh> mesh_;
    const Mesh* owned_ = nullptr;
};

}  // namespace engine
