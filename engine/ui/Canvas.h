#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of interface elements. A root canvas in a screen mode sizes its rectangle to the
// screen divided by its scale factor; a screen-overlay canvas puts world units on screen pixels.
// A nested canvas draws with its parent unless it overrides sorting, in which case its own sorting
// order places it among the root canvases.
class Canvas : public Behaviour {
public:
    static void Reflect(Reflector<Canvas>& r) {
        r.Base<Behaviour>();
        r.Field("m_RenderMode", &Canvas::renderMode_);
        r.Field("m_Camera", &Canvas::worldCamera_);
        r.Field("m_PlaneDistance", &Canvas::planeDistance_);
        r.Field("m_SortingOrder", &Canvas::sortingOrder_);
        r.Field("m_OverrideSorting", &Canvas::overrideSorting_);
        r.Field("m_ScaleFactor", &Canvas::scaleFactor_);
        r.Field("m_ReferencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
    }

    RenderMode GetRenderMode() const;  // a nested canvas reports its root's mode
    void SetRenderMode(RenderMode mode);
    Camera* GetWorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float GetPlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool IsOverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v);
    // Root canvases own their scale factor; a nested canvas reports its root's.
    float GetScaleFactor() const;
    void SetScaleFactor(float f);
    float GetReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    // No canvas above it (active ones counted).
    bool IsRootCanvas() const;
    Canvas* GetRootCanvas() const;
    // The camera events on this canvas are seen through: null for screen overlay.
    Camera* GetEventCamera() const;
    RectTransform* GetRectTransform() const;

    // Sizes and places the root canvas's rectangle for the current screen (done each frame): a screen-overlay
    // canvas over the screen's pixels, a camera canvas over its camera's view at the plane distance.
    void UpdateRootRect();
    // Runs the per-frame interface pass now: scalers, root rectangles, layout.
    static void ForceUpdateCanvases();

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Component> worldCamera_;  // a Camera
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
