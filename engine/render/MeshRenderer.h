#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object; nothing without a filter or a mesh.
class MeshRenderer : public Renderer {
public:
    static void Reflect(Reflector<MeshRenderer>& r);

    // The mesh's own bounds (as last recalculated or set).
    Bounds GetLocalBounds() const override;

    std::optional<DrawKind> GetDrawKind() const override { return DrawKind::Mesh; }

protected:
    bool HasGeometry() const override;
};

}  // namespace engine
