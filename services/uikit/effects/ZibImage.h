#pragma once

#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

// One sprite shown by an interface image, a world sprite renderer, or both. An object with neither logs
// an error and disables the component.
class ZibImage : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    static void Reflect(engine::Reflector<ZibImage>& r) { r.Base<engine::MonoBehaviour>(); }

    // Puts the sprite on each of the image and the renderer that exists.
    void Set(std::shared_ptr<engine::Sprite> sprite);
    // The image's sprite, else the renderer's, else none.
    std::shared_ptr<engine::Sprite> Get() const;

protected:
    void Awake() override;
};
