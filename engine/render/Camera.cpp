/*
 * Keeps a per-runtime list of enabled cameras and converts points between world, viewport and
 * screen space. Cameras join and leave the list as they are enabled and disabled, and the static
 * lookups prune dead handles before reading it. World and screen points convert by way of viewport
 * space, and the sizes used come from GetPixelRect, so a change of screen size or viewport rect
 * takes effect on the next call.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {
namespace {

// Enabled cameras of one runtime, in enable order.
class CameraList : public RuntimeService {
public:
    std::vector<Ref<Camera>> cameras;

    // Drops handles of destroyed cameras, so the lookups can use the remaining ones without a null
    // check.
    void Prune() {
        cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](const Ref<Camera>& r) { return !r.IsValid(); }),
                      cameras.end());
    }
};

CameraList& Cameras() { return Runtime::Current().Service<CameraList>(); }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

Camera* Camera::GetMain() {
    CameraList& list = Cameras();
    list.Prune();
    for (const Ref<Camera>& r : list.cameras) {
        Camera* c = r.Get();
        if (c->IsActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::GetAllCameras() {
    CameraList& list = Cameras();
    list.Prune();
    std::vector<Camera*> out;
    for (const Ref<Camera>& r : list.cameras)
        if (r->IsActiveAndEnabled()) out.push_back(r.Get());
    return out;
}

void Camera::OnComponentEnable() {
    CameraList& list = Cameras();
    Ref<Camera> self(this);
    // The search keeps a camera from being listed twice. Since disabling removes it, a camera
    // enabled again goes to the end: with A and B both tagged as main, switching A off and on
    // makes B the main one.
    if (std::find(list.cameras.begin(), list.cameras.end(), self) == list.cameras.end()) list.cameras.push_back(self);
}

void Camera::OnComponentDisable() {
    // With no current runtime there is no list to leave.
    if (!Runtime::HasCurrent()) return;
    CameraList* list = Runtime::Current().FindService<CameraList>();
    if (!list) return;
    Ref<Camera> self(this);
    list->cameras.erase(std::remove(list->cameras.begin(), list->cameras.end(), self), list->cameras.end());
}

Rect Camera::GetPixelRect() const {
    const RuntimeSettings& s = Runtime::Current().Settings();
    float x0 = Clamp01(rect_.x), y0 = Clamp01(rect_.y);
    // The edges are clamped, not the width, so the part off screen is cut away: x -0.25 with width
    // 0.75 runs from 0 to 0.5, which is 400 pixels of an 800 pixel screen.
    float x1 = Clamp01(rect_.x + rect_.width), y1 = Clamp01(rect_.y + rect_.height);
    float w = float(s.screenWidth), h = float(s.screenHeight);
    return Rect{x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

// Adding a half rounds to the nearest pixel: 319.6 gives 320.
int Camera::GetPixelWidth() const { return int(GetPixelRect().width + 0.5f); }
int Camera::GetPixelHeight() const { return int(GetPixelRect().height + 0.5f); }

float Camera::GetAspect() const {
    Rect p = GetPixelRect();
    return p.height > 0 ? p.width / p.height : 0.0f;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const float halfH = orthographicSize_, halfW = orthographicSize_ * GetAspect();
    // Maps 0..1 to -1..1 around the view centre: with size 5 and aspect 2, viewport (0.75, 0.5)
    // lies 5 units right of the centre and level with it.
    Vector3 local{(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z};
    const Transform* t = GetTransform();
    return t->GetPosition() + t->GetRotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    const float halfH = orthographicSize_, halfW = orthographicSize_ * GetAspect();
    const Transform* t = GetTransform();
    // Undoes ViewportToWorldPoint in reverse order: position first, then rotation.
    Vector3 local = Quaternion::Inverse(t->GetRotation()) * (w - t->GetPosition());
    // A view with no width or height maps everything to its centre line.
    float x = halfW != 0 ? local.x / (2 * halfW) + 0.5f : 0.5f;
    float y = halfH != 0 ? local.y / (2 * halfH) + 0.5f : 0.5f;
    return Vector3{x, y, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = GetPixelRect();
    // With a rect starting at pixel 400 and 400 wide, screen x 500 gives 0.25. An empty rect gives
    // 0 instead of dividing by zero.
    float x = p.width > 0 ? (s.x - p.x) / p.width : 0.0f;
    float y = p.height > 0 ? (s.y - p.y) / p.height : 0.0f;
    return Vector3{x, y, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = GetPixelRect();
    return Vector3{p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    // The near plane distance replaces the point's z. Rays of one camera are parallel and differ
    // only in origin.
    Vector3 origin = ViewportToWorldPoint(Vector3{v.x, v.y, nearClipPlane_});
    return Ray(origin, GetTransform()->GetForward());
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

void RegisterCameraComponents(TypeRegistry& registry) {
    // Scene files refer to the component by this string, so renaming it breaks those that use it.
    registry.Add<Camera>("Camera");
    RegisterEnumNames<CameraClearFlags>({{"SolidColor", CameraClearFlags::SolidColor},
                                         {"Depth", CameraClearFlags::Depth},
                                         {"Nothing", CameraClearFlags::Nothing}});
}

}  // namespace engine
