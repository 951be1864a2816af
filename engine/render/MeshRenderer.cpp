/*
 * Answers geometry and bounds queries by looking up the MeshFilter on every call. Nothing is
 * cached, so a swapped mesh shows at the next query; without a filter or mesh the bounds are the
 * zero box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshRenderer::Reflect(Reflector<MeshRenderer>& r) { r.Base<Renderer>(); }

bool MeshRenderer::HasGeometry() const {
    auto* f = GetComponent<MeshFilter>();
    return f && f->GetSharedMesh();
}

Bounds MeshRenderer::GetLocalBounds() const {
    auto* f = GetComponent<MeshFilter>();
    if (!f || !f->GetSharedMesh()) return Bounds{};
    return f->GetSharedMesh()->GetBounds();
}

}  // namespace engine
