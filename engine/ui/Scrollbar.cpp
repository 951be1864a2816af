/*
 * Turns a stored value and handle size into anchors for the handle rectangle, and turns drags back
 * into values. A drag starts by recording where inside the handle the pointer was pressed; later
 * drag events subtract that offset, derive a value and pass it to Set. Set clamps, moves the
 * handle and then notifies listeners, so they see the handle already in place.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Snaps on reading; value_ itself stays unsnapped. With 5 steps, 0.3 becomes round(0.3 * 4) / 4 =
// 0.25. A step count of 1 or less skips this, which also avoids dividing by zero.
float Scrollbar::GetValue() const {
    float v = value_;
    if (numberOfSteps_ > 1) v = Mathf::Round(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool send) {
    float old = GetValue();
    value_ = std::clamp(v, 0.0f, 1.0f);
    UpdateVisuals();
    // Snapped values are compared, so a small drag within one step moves value_ without raising
    // the event.
    if (send && GetValue() != old) onValueChanged_.Invoke(GetValue());
}

void Scrollbar::SetSize(float s) {
    size_ = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

RectTransform* Scrollbar::GetHandleRect() const { return handleRect_.Get(); }
void Scrollbar::SetHandleRect(RectTransform* r) { handleRect_ = Ref<RectTransform>(r); UpdateVisuals(); }

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect_.Get();
    if (!h) return;
    int a = Axis();
    // The handle's low edge travels over the part of the track it does not cover. With size 0.2
    // and value 0.25, movement is 0.2, giving anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float movement = std::clamp(GetValue(), 0.0f, 1.0f) * (1.0f - size_);
    Vector2 mn{0.0f, 0.0f}, mx{1.0f, 1.0f};
    if (Reversed()) {
        mn[a] = 1.0f - movement - size_;
        mx[a] = 1.0f - movement;
    } else {
        mn[a] = movement;
        mx[a] = movement + size_;
    }
    h->SetAnchorMin(mn);
    h->SetAnchorMax(mx);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    // Cleared first, so if the conversion below fails the drag acts as if the handle were held at
    // its centre.
    dragOffset_ = {};
    RectTransform* h = handleRect_.Get();
    Canvas* c = GetGameObject()->GetComponentInParent<Canvas>();
    Vector2 local;
    // Uses the press position, not the current one, since the pointer may have moved before the
    // drag began.
    if (h && RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.pressPosition, c ? c->GetEventCamera() : nullptr, local)) {
        Rect r = h->GetRect();
        dragOffset_ = {local.x - (r.x + r.width * 0.5f), local.y - (r.y + r.height * 0.5f)};
    }
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    RectTransform* h = handleRect_.Get();
    auto* track = h ? dynamic_cast<RectTransform*>(h->GetParent()) : nullptr;
    if (!track) return;
    Canvas* c = GetGameObject()->GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position, c ? c->GetEventCamera() : nullptr, local)) return;
    Rect r = track->GetRect();
    int a = Axis();
    float trackSize = a == 0 ? r.width : r.height;
    float remaining = trackSize * (1.0f - size_);
    // A handle that fills the track has no room to move, and the division below needs a positive
    // divisor.
    if (remaining <= 0.0f) return;
    // Position of the handle's low edge along the track. On a 200-unit track with size 0.2, a
    // pointer at 100 with no offset gives 100 - 20 = 80, and 80 / 160 = 0.5. Results outside 0 to
    // 1 are clamped in Set.
    float handleCorner = (a == 0 ? local.x - r.x - dragOffset_.x : local.y - r.y - dragOffset_.y) - trackSize * size_ * 0.5f;
    float v = handleCorner / remaining;
    SetValue(Reversed() ? 1.0f - v : v);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
