/*
 * Declares a draggable scrollbar on top of Selectable, which supplies the interactable checks and
 * the visual states. The public setters store a setting and reposition the handle at once, with
 * value changes going through the private Set. Direction is reduced to an axis index and a
 * reversed flag, so the drawing and dragging code needs no case for each direction.
 */
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToolkitEvent.h"

namespace engine {

class RectTransform;

// Names the way the handle moves as the value grows from 0 to 1.
enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value in [0, 1] shown as a handle of `size` (a fraction of the track) and set by dragging the
// handle. With numberOfSteps above 1 the value snaps to that many even steps.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static void Reflect(Reflector<Scrollbar>& r) {
        r.Base<Selectable>();
        r.Field("m_HandleRect", &Scrollbar::handleRect_);
        r.Field("m_Direction", &Scrollbar::direction_);
        r.Field("m_Value", &Scrollbar::value_);
        r.Field("m_Size", &Scrollbar::size_);
        r.Field("m_NumberOfSteps", &Scrollbar::numberOfSteps_);
        r.Field("m_OnValueChanged", &Scrollbar::onValueChanged_);
    }

    float GetValue() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float GetSize() const { return size_; }
    void SetSize(float s);
    int GetNumberOfSteps() const { return numberOfSteps_; }
    // Passes the raw value_ rather than the snapped one, so going to fewer steps and back loses no
    // precision.
    void SetNumberOfSteps(int n) { numberOfSteps_ = n; Set(value_, true); }
    ScrollbarDirection GetDirection() const { return direction_; }
    void SetDirection(ScrollbarDirection d) { direction_ = d; UpdateVisuals(); }
    RectTransform* GetHandleRect() const;
    void SetHandleRect(RectTransform* r);
    ToolkitEvent<float>& GetOnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Clears the threshold flag before the drag starts, asking for small movements to count as
    // dragging too.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnEnable() override;

private:
    void Set(float v, bool send);
    void UpdateVisuals();
    // Index into Vector2: 0 for x, 1 for y.
    int Axis() const { return direction_ == ScrollbarDirection::LeftToRight || direction_ == ScrollbarDirection::RightToLeft ? 0 : 1; }
    // True when the value grows towards lower coordinates, that is leftwards or downwards.
    bool Reversed() const { return direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom; }

    Ref<RectTransform> handleRect_;
    ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
    // Clamped to 0 to 1 by Set but not snapped to steps; read it through GetValue for the snapped
    // value.
    float value_ = 0.0f;
    float size_ = 0.2f;
    // Values of 1 or less leave the scrollbar continuous.
    int numberOfSteps_ = 0;
    ToolkitEvent<float> onValueChanged_;
    // From the handle's centre to the press point, in the handle's local units; valid for the
    // current drag and not reflected.
    Vector2 dragOffset_;
};

}  // namespace engine
