#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sets its canvas's scale factor each frame from the screen size. With ScaleWithScreenSize and
// MatchWidthOrHeight the factor blends the width and height ratios in log space:
// 2 ^ lerp(log2(w / refW), log2(h / refH), match); Expand takes the smaller ratio, Shrink the larger.
class CanvasScaler : public Behaviour {
public:
    static void Reflect(Reflector<CanvasScaler>& r) {
        r.Base<Behaviour>();
        r.Field("m_UiScaleMode", &CanvasScaler::uiScaleMode_);
        r.Field("m_ScaleFactor", &CanvasScaler::scaleFactor_);
        r.Field("m_ReferenceResolution", &CanvasScaler::referenceResolution_);
        r.Field("m_ScreenMatchMode", &CanvasScaler::screenMatchMode_);
        r.Field("m_MatchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
        r.Field("m_ReferencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_);
        r.Field("m_PhysicalDpi", &CanvasScaler::physicalDpi_);
    }

    ScaleMode GetUiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode m) { uiScaleMode_ = m; }
    float GetScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; }
    Vector2 GetReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    ScreenMatchMode GetScreenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; }
    float GetMatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = m; }
    float GetReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }

    // The factor for a screen of `screen` pixels at `dpi`.
    float ComputeScaleFactor(Vector2 screen, float dpi) const;
    // Writes the factor to the canvas on this object (root canvases only).
    void Handle();

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
    float physicalDpi_ = 96.0f;
};

}  // namespace engine
