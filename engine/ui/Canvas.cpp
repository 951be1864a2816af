/*
 * Works out which canvas governs a nested one and fits that root canvas to the screen or to its
 * camera's view. Nested canvases take render mode, scale factor and event camera from the root.
 * Setters that affect drawing mark the UiService dirty, and enabling or disabling a canvas
 * registers or unregisters it there.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

#include "engine/render/Camera.h"

namespace engine {

// Climbs to the top and keeps the last enabled canvas met, so the outermost one wins. With none
// above, the canvas is its own root, which also ends the recursion in GetRenderMode and
// GetScaleFactor.
Canvas* Canvas::GetRootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = GetTransform()->GetParent(); t; t = t->GetParent()) {
        if (!t->GetGameObject()->IsActiveInHierarchy() && GetGameObject()->IsActiveInHierarchy()) break;
        for (Canvas* c : t->GetGameObject()->GetComponents<Canvas>())
            if (c->IsEnabled()) root = c;
    }
    return const_cast<Canvas*>(root);
}

bool Canvas::IsRootCanvas() const { return GetRootCanvas() == this; }

RenderMode Canvas::GetRenderMode() const {
    const Canvas* root = GetRootCanvas();
    return root == this ? renderMode_ : root->GetRenderMode();
}

float Canvas::GetScaleFactor() const {
    const Canvas* root = GetRootCanvas();
    return root == this ? scaleFactor_ : root->GetScaleFactor();
}

void Canvas::SetScaleFactor(float f) {
    // Zero, negative and NaN values are ignored and the former factor stays, since UpdateRootRect
    // divides by it.
    if (f > 0.0f) scaleFactor_ = f;
}

Camera* Canvas::GetWorldCamera() const {
    // Null when no camera is set or the stored component is of another type.
    return dynamic_cast<Camera*>(worldCamera_.Get());
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = Ref<Component>(camera);
}

Camera* Canvas::GetEventCamera() const {
    const Canvas* root = GetRootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->GetWorldCamera();
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void Canvas::UpdateRootRect() {
    if (!IsRootCanvas()) return;
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    // A world-space canvas keeps the rectangle it was given.
    if (renderMode_ == RenderMode::WorldSpace) return;
    Vector2 screen = Runtime::Current().Service<UiService>().ScreenSize();
    float f = scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
    if (rt->GetAnchorMin() != Vector2{0.0f, 0.0f}) rt->SetAnchorMin({0.0f, 0.0f});
    if (rt->GetAnchorMax() != Vector2{0.0f, 0.0f}) rt->SetAnchorMax({0.0f, 0.0f});
    // The positions set below are centres, so the pivot must be central too.
    if (rt->GetPivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    // A camera canvas without a camera is laid out like an overlay.
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? GetWorldCamera() : nullptr;
    if (cam) {
        // Over the camera's view, facing it, at the plane distance; one canvas unit is `f` screen pixels.
        Rect px = cam->GetPixelRect();
        // The height is a divisor below.
        if (px.width <= 0.0f || px.height <= 0.0f) return;
        Vector2 size{px.width / f, px.height / f};
        if (rt->GetSizeDelta() != size) rt->SetSizeDelta(size);
        Vector3 centre = cam->ViewportToWorldPoint({0.5f, 0.5f, planeDistance_});
        if (rt->GetPosition() != centre) rt->SetPosition(centre);
        Quaternion turn = cam->GetTransform()->GetRotation();
        if (rt->GetRotation() != turn) rt->SetRotation(turn);
        // World units per canvas unit. With f = 2, orthographic size 5 and 1000 pixels of height
        // this is 0.02; the canvas is 500 units high, and 500 * 0.02 = 10 spans the view's 2 * 5.
        float unit = f * 2.0f * cam->GetOrthographicSize() / px.height;
        Vector3 scale{unit, unit, unit};
        if (rt->GetLocalScale() != scale) rt->SetLocalScale(scale);
        return;
    }
    // A 1920 x 1080 screen with f = 2 gives 960 x 540 units, which the scale of 2 below stretches
    // back over the whole screen.
    rt->SetSizeDelta({screen.x / f, screen.y / f});
    if (renderMode_ == RenderMode::ScreenSpaceOverlay || !GetWorldCamera()) {
        Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
        if (rt->GetPosition() != centre) rt->SetPosition(centre);
        if (rt->GetRotation() != Quaternion::identity()) rt->SetRotation(Quaternion::identity());
        Vector3 scale{f, f, f};
        if (rt->GetLocalScale() != scale) rt->SetLocalScale(scale);
    }
}

void Canvas::SetRenderMode(RenderMode mode) {
    // Setting the value it already has marks nothing dirty.
    if (mode != renderMode_) Runtime::Current().Service<UiService>().MarkDirty();
    renderMode_ = mode;
}

void Canvas::SetSortingOrder(int order) {
    if (order != sortingOrder_) Runtime::Current().Service<UiService>().MarkDirty();
    sortingOrder_ = order;
}

void Canvas::SetOverrideSorting(bool v) {
    if (v != overrideSorting_) Runtime::Current().Service<UiService>().MarkDirty();
    overrideSorting_ = v;
}

void Canvas::ForceUpdateCanvases() { Runtime::Current().Service<UiService>().UpdateCanvases(); }

void Canvas::OnComponentEnable() {
    Runtime::Current().Service<UiService>().Register(this);
    // Fitted at once, so the size is right before the next canvas update.
    UpdateRootRect();
}

void Canvas::OnComponentDisable() {
    // A canvas can be disabled when no runtime is current any more; there is then no service to
    // leave.
    if (Runtime::HasCurrent()) Runtime::Current().Service<UiService>().Unregister(this);
}

}  // namespace engine
