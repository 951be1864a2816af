#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

#include "engine/render/Camera.h"

namespace engine {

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
    if (f > 0.0f) scaleFactor_ = f;
}

Camera* Canvas::GetWorldCamera() const {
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
    if (renderMode_ == RenderMode::WorldSpace) return;
    Vector2 screen = Runtime::Current().Service<UiService>().ScreenSize();
    float f = scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
    if (rt->GetAnchorMin() != Vector2{0.0f, 0.0f}) rt->SetAnchorMin({0.0f, 0.0f});
    if (rt->GetAnchorMax() != Vector2{0.0f, 0.0f}) rt->SetAnchorMax({0.0f, 0.0f});
    if (rt->GetPivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({screen.x / f, screen.y / f});
    if (renderMode_ == RenderMode::ScreenSpaceOverlay || !GetWorldCamera()) {
        Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
        if (rt->GetPosition() != centre) rt->SetPosition(centre);
        if (rt->GetRotation() != Quaternion::identity()) rt->SetRotation(Quaternion::identity());
        Vector3 scale{f, f, f};
        if (rt->GetLocalScale() != scale) rt->SetLocalScale(scale);
    }
}

void Canvas::ForceUpdateCanvases() { Runtime::Current().Service<UiService>().UpdateCanvases(); }

void Canvas::OnComponentEnable() {
    Runtime::Current().Service<UiService>().Register(this);
    UpdateRootRect();
}

void Canvas::OnComponentDisable() {
    if (Runtime::HasCurrent()) Runtime::Current().Service<UiService>().Unregister(this);
}

}  // namespace engine
