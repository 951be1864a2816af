/*
 * Gives a filter its own mesh on demand. `owned_` marks the mesh that already belongs to this
 * filter, so repeated GetMesh() calls return the same object until SetSharedMesh() clears the
 * mark.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component

namespace engine {

void MeshFilter::Reflect(Reflector<MeshFilter>& r) { r.Base<Component>(); }

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>();
    } else if (owned_ != mesh_.get()) {
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->name = mesh_->name + " Instance";
        mesh_ = std::move(copy);
    }
    owned_ = mesh_.get();
    return mesh_;
}

}  // namespace engine
