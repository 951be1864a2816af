#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// A texture shown over its rectangle through a UV rectangle (downloaded pictures, video frames).
class RawImage : public Graphic {
public:
    static void Reflect(Reflector<RawImage>& r) {
        r.Base<Graphic>();
        r.Field("m_Texture", &RawImage::texture_);
        r.Field("m_UVRect", &RawImage::uvRect_);
    }

    std::shared_ptr<Texture2D> GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); SetVerticesDirty(); }
    Rect GetUvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; SetVerticesDirty(); }
    // Resizes the rectangle to the texture's pixel size (nothing without a texture).
    void SetNativeSize();

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
