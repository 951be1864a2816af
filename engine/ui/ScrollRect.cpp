/*
 * Moves a content rectangle within a view from three sources: drags, normalized positions set by
 * code or a bar, and the glide and elastic return in LateUpdate. Edges are compared in the view's
 * local space, while drags and glides write the content's anchored position. Each of these moves
 * is followed by NotifyIfChanged, which compares against the last recorded state, syncs the bars
 * and raises onValueChanged. LateUpdate also samples the speed during a drag, which becomes the
 * glide after release. Bars are listened to between OnEnable and OnDisable.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this a leftover elastic offset is closed at once, so the spring settles exactly instead of
// creeping (and raising onValueChanged) for ever.
constexpr float kSettle = 0.01f;
// Below this speed (units per second) a glide stops.
constexpr float kStopSpeed = 1.0f;

// How far the content follows a pull of `overStretch` past an edge: less and less, never more
// than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    // A view without size would divide by zero below.
    if (viewSize <= 0.0f) return 0.0f;
    // A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43. Sign restores the
    // direction that fabs removed.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretch);
}

}  // namespace

RectTransform* ScrollRect::GetContent() const { return content_.Get(); }

void ScrollRect::SetContent(RectTransform* content) {
    content_ = Ref<RectTransform>(content);
    // Makes the next NotifyIfChanged record a fresh baseline and sync the bars without raising the
    // event: swapping the content is not a scroll.
    hasPrev_ = false;
    velocity_ = {};
    if (IsActiveAndEnabled()) NotifyIfChanged();
}

RectTransform* ScrollRect::GetViewport() const { return viewport_.Get(); }

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = Ref<RectTransform>(viewport);
    hasPrev_ = false;
    if (IsActiveAndEnabled()) NotifyIfChanged();
}

RectTransform* ScrollRect::GetViewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

Scrollbar* ScrollRect::GetHorizontalScrollbar() const { return horizontalScrollbar_.Get(); }
void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) { Bind(horizontalScrollbar_, bar, 0); }
Scrollbar* ScrollRect::GetVerticalScrollbar() const { return verticalScrollbar_.Get(); }
void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) { Bind(verticalScrollbar_, bar, 1); }

void ScrollRect::Bind(Ref<Scrollbar>& slot, Scrollbar* bar, int axis) {
    // The old bar must be released before the slot is overwritten, or it would keep driving this
    // view. Binding the same bar again thus doesn't register it twice. While disabled nothing is
    // registered, and OnEnable adds the listener later.
    if (listening_) Unbind(slot.Get(), axis);
    slot = Ref<Scrollbar>(bar);
    if (listening_ && bar) {
        if (axis == 0) bar->GetOnValueChanged().AddListener(this, &ScrollRect::SetHorizontalNormalizedPosition);
        else bar->GetOnValueChanged().AddListener(this, &ScrollRect::SetVerticalNormalizedPosition);
        UpdateScrollbars();
    }
}

void ScrollRect::Unbind(Scrollbar* bar, int axis) {
    if (!bar) return;
    // Has to name the same object and method as the AddListener calls in Bind and OnEnable.
    if (axis == 0) bar->GetOnValueChanged().RemoveListener(this, &ScrollRect::SetHorizontalNormalizedPosition);
    else bar->GetOnValueChanged().RemoveListener(this, &ScrollRect::SetVerticalNormalizedPosition);
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    RectTransform* view = GetViewRect();
    if (!view) return {};
    Rect r = view->GetRect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    RectTransform* content = content_.Get();
    RectTransform* view = GetViewRect();
    if (!content || !view) return {};
    // Inverted infinities, so the first corner replaces both ends.
    Bounds2 b{{Mathf::Infinity, Mathf::Infinity}, {-Mathf::Infinity, -Mathf::Infinity}};
    // Going through world space brings in the content's own scale and rotation; the result is the
    // axis-aligned box around the four corners.
    for (const Vector3& corner : content->GetWorldCorners()) {
        Vector3 p = view->InverseTransformPoint(corner);
        b.min = Vector2::Min(b.min, {p.x, p.y});
        b.max = Vector2::Max(b.max, {p.x, p.y});
    }
    // A content smaller than the view grows to the view's size around its pivot.
    Vector2 viewSize = ViewBounds().Size();
    Vector2 pivot = content->GetPivot();
    for (int a = 0; a < 2; ++a) {
        // View 100, content 60 and pivot 1 on y: the missing 40 all go below, so a top-pivoted
        // list keeps its top edge where it is.
        float extra = viewSize[a] - (b.max[a] - b.min[a]);
        if (extra > 0.0f) {
            b.min[a] -= extra * pivot[a];
            b.max[a] += extra * (1.0f - pivot[a]);
        }
    }
    return b;
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    if (!content_.IsValid() || !GetViewRect()) return {};
    Bounds2 c = ContentBounds(), v = ViewBounds();
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        // The length that can't be seen at once. Content 500 in a view of 200 hides 300; with the
        // content's start 150 before the view's, the position is 150 / 300 = 0.5. When nothing is
        // hidden the division is avoided.
        float hidden = c.max[a] - c.min[a] - (v.max[a] - v.min[a]);
        if (hidden <= kSettle) out[a] = v.min[a] > c.min[a] + kSettle ? 1.0f : 0.0f;
        else out[a] = (v.min[a] - c.min[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    // Both axes move before the single notification, so listeners don't see a half-applied
    // position.
    MoveToNormalized(v.x, 0);
    MoveToNormalized(v.y, 1);
    NotifyIfChanged();
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    MoveToNormalized(value, axis);
    NotifyIfChanged();
}

void ScrollRect::MoveToNormalized(float value, int axis) {
    RectTransform* content = content_.Get();
    RectTransform* view = GetViewRect();
    // A NaN or infinite value would spoil the content's position for good, so it is dropped.
    if (!content || !view || !std::isfinite(value)) return;
    Bounds2 c = ContentBounds(), v = ViewBounds();
    float hidden = c.max[axis] - c.min[axis] - (v.max[axis] - v.min[axis]);
    if (hidden <= kSettle) return;
    // Rounding noise of the world-space corners is no move (it would report a change every frame).
    float offset = (v.min[axis] - value * hidden) - c.min[axis];
    if (std::fabs(offset) > 1e-3f) {
        Vector3 local{};
        local[axis] = offset;
        // The offset is in view units; TransformVector applies the view's scale and rotation
        // before it is added to the world position.
        content->SetPosition(content->GetPosition() + view->TransformVector(local));
    }
}

// Returns the correction still needed once delta has been applied. With view 0 to 200 and content
// 0 to 500, delta 30 leaves a gap at the left and gives -30; delta -350 puts the right edge at 150
// and gives 50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted || !content_.IsValid()) return offset;
    Bounds2 c = ContentBounds(), v = ViewBounds();
    if (horizontal_) {
        float mn = c.min.x + delta.x, mx = c.max.x + delta.x;
        if (mn > v.min.x) offset.x = v.min.x - mn;
        else if (mx < v.max.x) offset.x = v.max.x - mx;
    }
    if (vertical_) {
        // Vertically the top edge wins: a list that is pulled down snaps back to its start.
        float mn = c.min.y + delta.y, mx = c.max.y + delta.y;
        if (mx < v.max.y) offset.y = v.max.y - mx;
        else if (mn > v.min.y) offset.y = v.min.y - mn;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 now = content->GetAnchoredPosition();
    // A switched-off axis keeps its present coordinate, whatever the caller worked out for it.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position.x != now.x || position.y != now.y) content->SetAnchoredPosition(position);
}

void ScrollRect::UpdateScrollbars() {
    if (!content_.IsValid()) return;
    Bounds2 c = ContentBounds(), v = ViewBounds();
    Vector2 n = GetNormalizedPosition();
    Scrollbar* bars[2] = {horizontalScrollbar_.Get(), verticalScrollbar_.Get()};
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = bars[a];
        if (!bar) continue;
        float contentSize = c.max[a] - c.min[a];
        // View 200 over content 500 gives a handle of 0.4. Empty content gives a full one.
        bar->SetSize(contentSize > 0.0f ? std::clamp((v.max[a] - v.min[a]) / contentSize, 0.0f, 1.0f) : 1.0f);
        // A notifying setter would call back into SetNormalizedPositionOnAxis through the bar's
        // listener.
        bar->SetValueWithoutNotify(n[a]);
    }
}

void ScrollRect::NotifyIfChanged() {
    RectTransform* content = content_.Get();
    if (!content) return;
    Bounds2 c = ContentBounds(), v = ViewBounds();
    Vector2 pos = content->GetAnchoredPosition();
    bool changed = !hasPrev_ || !(c == prevContent_) || !(v == prevView_) || pos.x != prevPosition_.x ||
                   pos.y != prevPosition_.y;
    bool first = !hasPrev_;
    // Stored before the event runs: a listener that scrolls again re-enters this method and must
    // be compared with the current state. If it sets the position already reached, the nested call
    // finds no change and the recursion ends.
    prevContent_ = c;
    prevView_ = v;
    prevPosition_ = pos;
    hasPrev_ = true;
    if (!changed) return;
    UpdateScrollbars();
    if (!first) onValueChanged_.Invoke(GetNormalizedPosition());
}

bool ScrollRect::PointerToView(const PointerEventData& e, Vector2& local) const {
    RectTransform* view = GetViewRect();
    if (!view) return false;
    // Without a canvas the camera is null and the point is converted as for a screen overlay.
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(view, e.position, canvas ? canvas->GetEventCamera() : nullptr,
                                                                    local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // A press alone stops a running glide, even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || !content_.IsValid()) return;
    Vector2 local;
    // When the pointer's ray misses the view's plane no drag begins, and OnDrag then ignores the
    // moves that follow.
    if (!PointerToView(e, local)) return;
    pointerStartLocal_ = local;
    contentStartPosition_ = content_->GetAnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* content = content_.Get();
    if (!dragging_ || e.button != InputButton::Left || !IsActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!PointerToView(e, local)) return;
    // Worked out from the start of the drag, not from the last event, so rounding and edge
    // corrections don't add up and the content stays under the pointer.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // ContentBounds measures the content where it is now, so the wanted place is passed as a
    // difference from there.
    Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    // This is the place held at the edge, which is final for Clamped.
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        // The offset points back into the view, so subtracting its damped part lets the content
        // stick out again: a pull of 100 past the edge of a 200 view shows as about 43.
        Vector2 viewSize = ViewBounds().Size();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], viewSize[a]);
    }
    SetContentAnchoredPosition(position);
    NotifyIfChanged();
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // The velocity is kept; LateUpdate turns it into the glide.
    dragging_ = false;
}

void ScrollRect::OnEnable() {
    listening_ = true;
    if (Scrollbar* h = horizontalScrollbar_.Get())
        h->GetOnValueChanged().AddListener(this, &ScrollRect::SetHorizontalNormalizedPosition);
    if (Scrollbar* v = verticalScrollbar_.Get())
        v->GetOnValueChanged().AddListener(this, &ScrollRect::SetVerticalNormalizedPosition);
    // Enabling syncs the bars but raises no event.
    hasPrev_ = false;
    NotifyIfChanged();
    // Otherwise a drag before the first LateUpdate would measure its speed from an outdated place.
    if (RectTransform* content = content_.Get()) lastFramePosition_ = content->GetAnchoredPosition();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    float dt = Time::GetUnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    bool moving = velocity_.x != 0.0f || velocity_.y != 0.0f;
    // During a drag OnDrag alone places the content. At rest inside the view the step is skipped.
    if (!dragging_ && dt > 0.0f && (offset.x != 0.0f || offset.y != 0.0f || moving)) {
        Vector2 position = content->GetAnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType_ == MovementType::Elastic && offset[a] != 0.0f) {
                if (std::fabs(offset[a]) < kSettle) {
                    // Lands exactly on the edge, so the next frame finds no offset and the axis
                    // rests.
                    position[a] += offset[a];
                    velocity_[a] = 0.0f;
                    continue;
                }
                // The spring starts from the current speed, so a glide that runs past an edge
                // carries on smoothly into the return.
                float speed = velocity_[a];
                // The spring keeps its own speed down to the settle distance; stopping it early would
                // leave the content crawling back from rest every frame.
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, std::max(elasticity_, 1e-4f),
                                                Mathf::Infinity, dt);
                velocity_[a] = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of frame rate. At 0.135, a
                // speed of 1000 falls to about 367 after half a second and to 135 after a full
                // one.
                velocity_[a] *= std::pow(std::clamp(decelerationRate_, 0.0f, 1.0f), dt);
                if (std::fabs(velocity_[a]) < kStopSpeed) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        // Corrected before it is written, so a glide can't show the content past an edge. It also
        // brings back, in one step, content that a setter placed beyond it.
        if (movementType_ == MovementType::Clamped)
            position = position + CalculateOffset(position - content->GetAnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        Vector2 frameVelocity = (content->GetAnchoredPosition() - lastFramePosition_) / dt;
        // Blended over several frames, so one jerky frame doesn't decide the glide. Holding the
        // pointer still lets the speed fade before release.
        velocity_ = Vector2::Lerp(velocity_, frameVelocity, dt * 10.0f);
    }
    // Taken after this frame's move, so the next sample covers just one frame.
    lastFramePosition_ = content->GetAnchoredPosition();
    // Also catches content or view changes made elsewhere since the last call, such as by layout.
    NotifyIfChanged();
}

void ScrollRect::OnDisable() {
    // After this the bars no longer call into a disabled view. Clearing the drag and velocity
    // below makes it start at rest when enabled again.
    Unbind(horizontalScrollbar_.Get(), 0);
    Unbind(verticalScrollbar_.Get(), 1);
    listening_ = false;
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine
