/*
 * Maps between a value in a configurable range and a normalised position from 0 to 1. Pointer
 * input becomes a normalised position in UpdateDrag, then a value in SetNormalizedValue, and ends
 * in Set, which clamps, stores, redraws and notifies. UpdateVisuals goes the other way, from the
 * stored value to the anchors of the fill and the handle, either of which may be missing.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::ClampValue(float v) const {
    // The limits may be given in descending order, but std::clamp requires the low bound first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

float Slider::GetValue() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

void Slider::Set(float v, bool send) {
    float nv = ClampValue(v);
    // The anchors are updated even for an equal value, because a changed limit moves the
    // normalised position. With value 5, raising the maximum from 10 to 20 takes it from 0.5 to
    // 0.25.
    if (nv == value_) {
        UpdateVisuals();
        return;
    }
    value_ = nv;
    UpdateVisuals();
    if (send) onValueChanged_.Invoke(nv);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Runs the stored value through the new limits. Raising the minimum to 5 with value 2 stores 5
    // and notifies listeners.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

float Slider::GetNormalizedValue() const {
    // Guards the division below against a zero range.
    if (minValue_ == maxValue_) return 0.0f;
    // Also works with descending limits: min 10, max 0 and value 2.5 give -7.5 / -10 = 0.75.
    return std::clamp((GetValue() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f)); }

RectTransform* Slider::GetFillRect() const { return fillRect_.Get(); }
void Slider::SetFillRect(RectTransform* r) { fillRect_ = Ref<RectTransform>(r); UpdateVisuals(); }
RectTransform* Slider::GetHandleRect() const { return handleRect_.Get(); }
void Slider::SetHandleRect(RectTransform* r) { handleRect_ = Ref<RectTransform>(r); UpdateVisuals(); }

void Slider::UpdateVisuals() {
    float n = GetNormalizedValue();
    int a = Axis();
    if (RectTransform* f = fillRect_.Get()) {
        Vector2 mn{0.0f, 0.0f}, mx{1.0f, 1.0f};
        // The fill stretches from the starting end to the value. For n = 0.25 it spans 0 to 0.25,
        // or 0.75 to 1 when reversed.
        if (Reversed()) mn[a] = 1.0f - n;
        else mx[a] = n;
        f->SetAnchorMin(mn);
        f->SetAnchorMax(mx);
    }
    if (RectTransform* h = handleRect_.Get()) {
        Vector2 mn{0.0f, 0.0f}, mx{1.0f, 1.0f};
        float p = Reversed() ? 1.0f - n : n;
        // Equal anchors pin the handle to a point on this axis, while it still spans the full
        // cross axis.
        mn[a] = mx[a] = p;
        h->SetAnchorMin(mn);
        h->SetAnchorMax(mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The drag area is the handle's parent, then the fill's parent, then the slider's own
    // rectangle. The parents come first because the anchors set in UpdateVisuals are fractions of
    // them.
    if (RectTransform* h = handleRect_.Get()) area = dynamic_cast<RectTransform*>(h->GetParent());
    if (!area) if (RectTransform* f = fillRect_.Get()) area = dynamic_cast<RectTransform*>(f->GetParent());
    if (!area) area = dynamic_cast<RectTransform*>(GetTransform());
    if (!area) return;
    Canvas* c = GetGameObject()->GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, c ? c->GetEventCamera() : nullptr, local))
        return;
    Rect r = area->GetRect();
    int a = Axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    // Subtracting the rectangle's origin measures from its low edge whatever the pivot: 50 units
    // into a 200-unit area gives 0.25.
    float n = ((a == 0 ? local.x - r.x : local.y - r.y)) / size;
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base runs first to select the widget and show the press; the value then jumps to the
    // pressed point without waiting for a drag.
    Selectable::OnPointerDown(e);
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    UpdateDrag(e);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a stored value into range directly instead of through Set, so enabling raises no
    // change event.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

}  // namespace engine
