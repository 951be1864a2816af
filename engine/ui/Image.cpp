/*
 * Draws a sprite as a single quad, optionally fitted to the sprite's proportions or cut by a
 * linear fill, and reports the sprite's size as its preferred size. DrawingRect yields the fitted
 * rectangle, before any fill, to both the mesh and the alpha hit test, so the two agree on where
 * the sprite lies.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    // Layout is marked as well, since the preferred size comes from the sprite.
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
    overrideSprite_ = std::move(s);
    SetAllDirty();
}

void Image::SetFillAmount(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == fillAmount_) return;
    fillAmount_ = v;
    // The fill does not alter the preferred size, so only the vertices are marked.
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    auto s = GetOverrideSprite();
    RectTransform* rt = GetRectTransform();
    if (!s || !rt) return;
    // The anchors are brought together first, so that the size delta alone decides the size.
    rt->SetAnchorMax(rt->GetAnchorMin());
    rt->SetSizeDelta(s->size);
}

float Image::GetPreferredWidth() const {
    auto s = GetOverrideSprite();
    return s ? s->size.x : 0.0f;
}

float Image::GetPreferredHeight() const {
    auto s = GetOverrideSprite();
    return s ? s->size.y : 0.0f;
}

void Image::DrawingRect(float& x, float& y, float& w, float& h) const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    x = r.x, y = r.y, w = r.width, h = r.height;
    auto s = GetOverrideSprite();
    // Leaving on empty sizes also keeps the ratios below from dividing by zero.
    if (!preserveAspect_ || !s || s->size.x <= 0.0f || s->size.y <= 0.0f || w <= 0.0f || h <= 0.0f) return;
    float spriteRatio = s->size.x / s->size.y, rectRatio = w / h;
    Vector2 pivot = rt->GetPivot();
    // A relatively wider sprite keeps the width and loses height: 2:1 in a 100 by 100 rectangle
    // becomes 100 by 50, and pivot y 0.5 adds 25 to y.
    if (spriteRatio > rectRatio) {
        float nh = w / spriteRatio;
        y += (h - nh) * pivot.y;
        h = nh;
    } else {
        float nw = h * spriteRatio;
        x += (w - nw) * pivot.x;
        w = nw;
    }
}

void Image::OnPopulateMesh(std::vector<UIVertex>& v) {
    float x, y, w, h;
    DrawingRect(x, y, w, h);
    Color c = GetColor();
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (type_ == ImageType::Filled && (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical)) {
        if (fillAmount_ <= 0.0f) return;
        if (fillMethod_ == FillMethod::Horizontal) {
            float nw = w * fillAmount_;
            // Origin 1 keeps the far end, and the uv range shrinks with the quad so the picture is
            // cut, not squeezed: width 100 at 0.25 moves x by 75 and uses u from 0.75 to 1.
            if (fillOrigin_ == 1) { x += w - nw; u0 = 1.0f - fillAmount_; } else { u1 = fillAmount_; }
            w = nw;
        } else {
            float nh = h * fillAmount_;
            if (fillOrigin_ == 1) { y += h - nh; v0 = 1.0f - fillAmount_; } else { v1 = fillAmount_; }
            h = nh;
        }
    } else if (type_ == ImageType::Filled && fillAmount_ <= 0.0f) {
        return;  // radial fills are drawn whole or not at all in this headless mesh
    }
    v.push_back({{x, y, 0.0f}, c, {u0, v0}});
    v.push_back({{x, y + h, 0.0f}, c, {u0, v1}});
    v.push_back({{x + w, y + h, 0.0f}, c, {u1, v1}});
    v.push_back({{x + w, y, 0.0f}, c, {u1, v0}});
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    if (alphaHitTestMinimumThreshold_ <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold_ > 1.0f) return false;
    auto s = GetOverrideSprite();
    // With no pixels to sample, the rectangle test already passed is enough.
    if (!s || !s->texture || s->texture->rgba.empty()) return true;
    RectTransform* rt = GetRectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) return false;
    float x, y, w, h;
    DrawingRect(x, y, w, h);
    if (w <= 0.0f || h <= 0.0f) return false;
    float u = (local.x - x) / w, vv = (local.y - y) / h;
    // Points in the margins left by the aspect fit are inside the rectangle but miss the sprite.
    if (u < 0.0f || u > 1.0f || vv < 0.0f || vv > 1.0f) return false;
    const Texture2D& t = *s->texture;
    // At u = 1 the product is one past the last column: width 64 gives 64, which is pulled back to
    // 63.
    int px = std::min(t.width - 1, static_cast<int>(u * static_cast<float>(t.width)));
    int py = std::min(t.height - 1, static_cast<int>(vv * static_cast<float>(t.height)));
    return t.GetPixel(px, py).a >= alphaHitTestMinimumThreshold_;
}

}  // namespace engine
