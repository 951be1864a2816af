#pragma once

#include "engine/core/Assets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"

#include <memory>

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite (or a plain colour without one) filling its rectangle. Filled images keep `fillAmount`
// of the sprite; `alphaHitTestMinimumThreshold` above 0 lets touches through where the sprite's
// texture is more transparent than the threshold.
class Image : public Graphic, public ILayoutElement {
public:
    static void Reflect(Reflector<Image>& r) {
        r.Base<Graphic>();
        r.Field("m_Sprite", &Image::sprite_);
        r.Field("m_Type", &Image::type_);
        r.Field("m_PreserveAspect", &Image::preserveAspect_);
        r.Field("m_FillCenter", &Image::fillCenter_);
        r.Field("m_FillMethod", &Image::fillMethod_);
        r.Field("m_FillAmount", &Image::fillAmount_);
        r.Field("m_FillClockwise", &Image::fillClockwise_);
        r.Field("m_FillOrigin", &Image::fillOrigin_);
        r.Field("m_AlphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold_);
    }

    std::shared_ptr<Sprite> GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    // Shown instead of the sprite while set (selectable sprite swaps use it).
    std::shared_ptr<Sprite> GetOverrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> s);
    ImageType GetType() const { return type_; }
    void SetType(ImageType t) { type_ = t; SetVerticesDirty(); }
    bool GetPreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; SetVerticesDirty(); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; SetVerticesDirty(); }
    float GetFillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float v);
    bool GetFillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; SetVerticesDirty(); }
    int GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int v) { fillOrigin_ = v; SetVerticesDirty(); }
    float GetAlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float v) { alphaHitTestMinimumThreshold_ = v; }
    // Resizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices) override;

private:
    // The drawn area within the rectangle after preserve-aspect, in local space.
    void DrawingRect(float& x, float& y, float& w, float& h) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float alphaHitTestMinimumThreshold_ = 0.0f;
};

}  // namespace engine
