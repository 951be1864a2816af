/*
 * Supplies the renderer base with a sprite's local rectangle and its fallback material.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void SpriteRenderer::Reflect(Reflector<SpriteRenderer>& r) {
    r.Base<Renderer>();
    r.Field("sprite", &SpriteRenderer::sprite);
    r.Field("color", &SpriteRenderer::color);
    r.Field("flipX", &SpriteRenderer::flipX);
    r.Field("flipY", &SpriteRenderer::flipY);
}

Bounds SpriteRenderer::GetLocalBounds() const {
    if (!sprite) return Bounds{};
    Vector2 size = sprite->GetWorldSize();
    float x0 = -sprite->pivot.x * size.x, x1 = (1.0f - sprite->pivot.x) * size.x;
    float y0 = -sprite->pivot.y * size.y, y1 = (1.0f - sprite->pivot.y) * size.y;
    // Mirrors about the pivot. With pivot 0.25 and width 4 the range is -1 to 3; swapping and
    // negating gives -3 to 1, still with the minimum first.
    if (flipX) std::swap(x0, x1), x0 = -x0, x1 = -x1;
    if (flipY) std::swap(y0, y1), y0 = -y0, y1 = -y1;
    return Bounds::FromMinMax({x0, y0, 0.0f}, {x1, y1, 0.0f});
}

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() const {
    // Needs a current runtime; the base asks for it only when there are no slots.
    return Runtime::Current().Service<RenderSystem>().GetSpriteDefaultMaterial();
}

}  // namespace engine
