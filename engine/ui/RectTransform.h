#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

#include <array>

namespace engine {

class Camera;

// The transform of an interface element: a rectangle placed by anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own) and sizeDelta (size beyond the anchors' span). Local
// position is the pivot relative to the parent's pivot; anchoredPosition is the pivot relative to
// the anchors' reference point. A parent that is no RectTransform counts as a zero-size rectangle.
// Changing a rectangle's size or pivot keeps its children's anchored positions, as layout expects.
class RectTransform : public Transform {
public:
    static void Reflect(Reflector<RectTransform>& r) {
        r.Base<Transform>();
        r.Field("m_AnchorMin", &RectTransform::anchorMin_);
        r.Field("m_AnchorMax", &RectTransform::anchorMax_);
        r.Field("m_Pivot", &RectTransform::pivot_);
        r.Field("m_SizeDelta", &RectTransform::sizeDelta_);
    }

    Vector2 GetAnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 GetAnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 GetPivot() const { return pivot_; }
    // Keeps the anchored position: the rectangle moves around the new pivot.
    void SetPivot(Vector2 v);
    Vector2 GetSizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 GetAnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Edges relative to the anchors (offsetMin = lower-left, offsetMax = upper-right).
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis (0 = x) so the rectangle is `size` wide, whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space: x, y are its lower-left corner relative to the pivot.
    Rect GetRect() const;
    // Corners in local / world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Size of the parent's rectangle (zero when the parent is no RectTransform).
    Vector2 GetParentSize() const;

private:
    struct Saved;
    template <class F>
    void ChangeRect(F&& mutate);
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

// Conversions between screen pixels and interface rectangles. A null camera means a screen-overlay
// canvas, where world units are screen pixels.
class RectTransformUtility {
public:
    // The point on the rectangle's plane under `screenPoint`, in the rectangle's local space; false
    // when the ray misses the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
