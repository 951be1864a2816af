#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToolkitEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between min and max picked by pressing or dragging along the slider; the fill rectangle
// and the handle follow it. Whole numbers round the value. onValueChanged runs on every change,
// also from code (SetValue) and from changes of the limits that move the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static void Reflect(Reflector<Slider>& r) {
        r.Base<Selectable>();
        r.Field("m_FillRect", &Slider::fillRect_);
        r.Field("m_HandleRect", &Slider::handleRect_);
        r.Field("m_Direction", &Slider::direction_);
        r.Field("m_MinValue", &Slider::minValue_);
        r.Field("m_MaxValue", &Slider::maxValue_);
        r.Field("m_WholeNumbers", &Slider::wholeNumbers_);
        r.Field("m_Value", &Slider::value_);
        r.Field("m_OnValueChanged", &Slider::onValueChanged_);
    }

    float GetValue() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float GetMinValue() const { return minValue_; }
    void SetMinValue(float v);
    float GetMaxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool GetWholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    // 0 at min, 1 at max (0 when min equals max).
    float GetNormalizedValue() const;
    void SetNormalizedValue(float v);
    SliderDirection GetDirection() const { return direction_; }
    void SetDirection(SliderDirection d) { direction_ = d; UpdateVisuals(); }
    RectTransform* GetFillRect() const;
    void SetFillRect(RectTransform* r);
    RectTransform* GetHandleRect() const;
    void SetHandleRect(RectTransform* r);
    ToolkitEvent<float>& GetOnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnEnable() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool send);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int Axis() const { return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom; }

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    ToolkitEvent<float> onValueChanged_;
};

}  // namespace engine
