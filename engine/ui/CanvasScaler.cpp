/*
 * Derives a scale factor from the screen's size or dpi and pushes it, with the reference pixels
 * per unit, into the canvas on the same object.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiService.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize: return scaleFactor_;
    case ScaleMode::ConstantPhysicalSize: return dpi > 0.0f && physicalDpi_ > 0.0f ? dpi / physicalDpi_ : 1.0f;
    case ScaleMode::ScaleWithScreenSize: break;
    }
    // A zero or negative size would break the division or the logarithm below, so the factor falls
    // back to 1.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    float wr = screen.x / referenceResolution_.x, hr = screen.y / referenceResolution_.y;
    switch (screenMatchMode_) {
    case ScreenMatchMode::Expand: return std::min(wr, hr);
    case ScreenMatchMode::Shrink: return std::max(wr, hr);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float m = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    // With ratios 2 and 0.5 and a match of 0.5, the logs 1 and -1 blend to 0, giving a factor of
    // 1; a plain average would give 1.25.
    float lw = std::log2(wr), lh = std::log2(hr);
    return std::pow(2.0f, lw + (lh - lw) * m);
}

void CanvasScaler::Handle() {
    if (!IsActiveAndEnabled()) return;
    Canvas* canvas = GetGameObject()->GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace) return;
    UiService& ui = Runtime::Current().Service<UiService>();
    canvas->SetScaleFactor(ComputeScaleFactor(ui.ScreenSize(), ui.ScreenDpi()));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

}  // namespace engine
