#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ToolkitEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

// Unrestricted: the content may leave the view. Elastic: it may be pulled past an edge, against a
// growing resistance, and springs back when let go. Clamped: it never leaves the view.
enum class MovementType { Unrestricted, Elastic, Clamped };

// A view onto a larger content rectangle, moved by dragging (begin drag / drag / end drag from the
// event system), by code through the normalized position, or by bound scroll bars. The view is the
// viewport rectangle, or this object's own when there is none. Positions are normalized per axis:
// 0 shows the content's left (bottom) edge, 1 its right (top) edge. Content smaller than the view
// counts as view-sized around its own pivot, so it stays put instead of being pulled to an edge.
//
// onValueChanged carries the normalized position and runs once per change of the content's place
// or size, when it happens: in the setter, in the drag, or at LateUpdate for inertia, the elastic
// return and layout changes. Motion after a release runs on unscaled (real) frame time, so a paused
// game still scrolls.
class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    static void Reflect(Reflector<ScrollRect>& r) {
        r.Base<MonoBehaviour>();
        r.Field("m_Content", &ScrollRect::content_);
        r.Field("m_Horizontal", &ScrollRect::horizontal_);
        r.Field("m_Vertical", &ScrollRect::vertical_);
        r.Field("m_MovementType", &ScrollRect::movementType_);
        r.Field("m_Elasticity", &ScrollRect::elasticity_);
        r.Field("m_Inertia", &ScrollRect::inertia_);
        r.Field("m_DecelerationRate", &ScrollRect::decelerationRate_);
        r.Field("m_Viewport", &ScrollRect::viewport_);
        r.Field("m_HorizontalScrollbar", &ScrollRect::horizontalScrollbar_);
        r.Field("m_VerticalScrollbar", &ScrollRect::verticalScrollbar_);
        r.Field("m_OnValueChanged", &ScrollRect::onValueChanged_);
    }

    RectTransform* GetContent() const;
    // Null clears it; without content the scroll view does nothing and reads position (0, 0).
    void SetContent(RectTransform* content);
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* viewport);
    // The rectangle the content is seen through: the viewport, else this object's own rectangle.
    RectTransform* GetViewRect() const;
    bool IsHorizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool IsVertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    // Seconds the elastic return roughly takes.
    float GetElasticity() const { return elasticity_; }
    void SetElasticity(float v) { elasticity_ = v; }
    bool IsInertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    // Fraction of the speed left after one second of gliding (0 stops at once, 1 never slows).
    float GetDecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = v; }
    // Canvas units per second of the content, from the drag or the glide after it.
    Vector2 GetVelocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Stops any glide or elastic return.
    void StopMovement() { velocity_ = {}; }

    // Binds a scroll bar: its value drives the position on that axis and follows it; its size shows
    // the visible fraction. Null unbinds. The old bar's listener is removed.
    Scrollbar* GetHorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* GetVerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* bar);

    // Per axis, unclamped (an overscrolled content reads below 0 or above 1). An axis whose content
    // fits the view reads 0, or 1 when the content sits past the view's start edge.
    Vector2 GetNormalizedPosition() const;
    // Moves the content so the axis reads the value; nothing happens on an axis whose content fits the
    // view. Values outside [0, 1] overscroll; Elastic and Clamped pull the content back at LateUpdate.
    // The axis switches (horizontal/vertical) limit dragging and the pull back at the edges, not
    // these setters.
    void SetNormalizedPosition(Vector2 v);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }
    ToolkitEvent<Vector2>& GetOnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    bool IsDragging() const { return dragging_; }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds2 {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds2&) const = default;
    };
    Bounds2 ViewBounds() const;
    Bounds2 ContentBounds() const;
    void SetNormalizedPositionOnAxis(float value, int axis);
    void MoveToNormalized(float value, int axis);
    // How far the content must move (plus `delta`) to be back inside the view; zero when Unrestricted.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void Bind(Ref<Scrollbar>& slot, Scrollbar* bar, int axis);
    void Unbind(Scrollbar* bar, int axis);
    void UpdateScrollbars();
    // Runs onValueChanged and syncs the bars when the content moved or resized since the last call.
    void NotifyIfChanged();
    bool PointerToView(const PointerEventData& e, Vector2& local) const;

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ToolkitEvent<Vector2> onValueChanged_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Vector2 lastFramePosition_;  // at the last LateUpdate, for the drag's speed
    Bounds2 prevContent_, prevView_;
    bool hasPrev_ = false;
    bool listening_ = false;
};

}  // namespace engine
