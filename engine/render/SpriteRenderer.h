#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

// Draws one sprite, tinted by `color`, mirrored by the flips. Without a material slot it uses the
// runtime's shared sprite material ("SpriteDefault").
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;   // scene field by name; null draws nothing
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    static void Reflect(Reflector<SpriteRenderer>& r);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    bool GetFlipX() const { return flipX; }
    void SetFlipX(bool f) { flipX = f; }
    bool GetFlipY() const { return flipY; }
    void SetFlipY(bool f) { flipY = f; }

    // The sprite's rectangle in world units around its pivot, mirrored by the flips; z extent 0.
    Bounds GetLocalBounds() const override;

    std::optional<DrawKind> GetDrawKind() const override { return DrawKind::Sprite; }

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;
    bool HasGeometry() const override { return sprite != nullptr; }
};

}  // namespace engine
