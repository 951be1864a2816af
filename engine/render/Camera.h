#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"  // defines the lifecycle probe TypeInfoOf needs
#include "engine/core/Rect.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Ray.h"

#include <memory>
#include <vector>

namespace engine {

class TypeRegistry;

// What a camera does to its viewport before drawing: fill it with the background colour, or draw over what
// cameras before it drew (Depth and Nothing both keep the picture; there is no depth buffer to clear).
enum class CameraClearFlags { SolidColor, Depth, Nothing };

// An orthographic camera looking along its transform's forward (+z unrotated). The view is
// 2 x orthographicSize high and aspect times that wide; the aspect comes from the screen size in the
// runtime settings and the viewport rect. Screen points are pixels from the bottom left of the screen;
// viewport points run 0..1 across the camera's rect; in both, z is the distance in world units in
// front of the camera. The camera's scale is ignored.
class Camera : public Behaviour {
public:
    static void Reflect(Reflector<Camera>& r) {
        r.template Base<Behaviour>();
        r.Field("orthographicSize", &Camera::orthographicSize_);
        r.Field("nearClipPlane", &Camera::nearClipPlane_);
        r.Field("farClipPlane", &Camera::farClipPlane_);
        r.Field("rect", &Camera::rect_);
        r.Field("depth", &Camera::depth_);
        r.Field("clearFlags", &Camera::clearFlags_);
        r.Field("backgroundColor", &Camera::backgroundColor_);
        r.Field("cullingMask", &Camera::cullingMask_);
        r.Field("targetTexture", &Camera::targetTexture_);
    }

    // The render texture the camera draws into; null: the screen.
    std::shared_ptr<Texture2D> GetTargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<Texture2D> t) { targetTexture_ = std::move(t); }

    // The first camera (in enable order) that is active and enabled and whose object is tagged
    // "MainCamera"; null when none.
    static Camera* GetMain();
    // Active and enabled cameras in enable order.
    static std::vector<Camera*> GetAllCameras();
    static int GetAllCamerasCount() { return int(GetAllCameras().size()); }

    // Half the view height in world units.
    float GetOrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float GetNearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float d) { nearClipPlane_ = d; }
    float GetFarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float d) { farClipPlane_ = d; }
    // Viewport rect as fractions of the screen; (0, 0, 1, 1) is the full screen.
    Rect GetRect() const { return rect_; }
    void SetRect(Rect rect) { rect_ = rect; }
    // Drawing order: cameras with a larger depth draw later, on top.
    float GetDepth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags GetClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color GetBackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    // Bit n set: objects on layer n are drawn by this camera (all layers by default).
    int GetCullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((unsigned(cullingMask_) >> layer) & 1u) != 0; }

    // The viewport rect in pixels, clipped to the screen.
    Rect GetPixelRect() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    // Pixel width / pixel height of the viewport; 0 when the viewport has no height.
    float GetAspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // A ray along the camera's forward from the near plane through the screen (or viewport) point;
    // the point's z is ignored.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    int cullingMask_ = -1;
    std::shared_ptr<Texture2D> targetTexture_;
};

// Scene-file name of the camera component.
void RegisterCameraComponents(TypeRegistry& registry);

}  // namespace engine
