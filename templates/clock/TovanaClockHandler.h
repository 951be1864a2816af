#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

// The draggable clock face: one finger turns the hour or the minute hand, a released hand snaps to the
// nearest mark and is handed to the template 0.2 s later; a hidden hint face can be turned to a time, and
// the hands can be set to a time with an animation. Angles are degrees about the viewing axis, 0 at 12,
// counter-clockwise; minute m sits at 360 - 6m and hour h at 360 - 30h.
class TovanaClockHandler : public engine::MonoBehaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IDragHandler {
public:
    engine::Ref<engine::GameObject> MinuteHandPivot, HourHandPivot;
    engine::Ref<engine::GameObject> hintCanvasGroup, HintMinuteHandPivot, HintHourHandPivot;
    engine::Ref<engine::Text> timeText;
    int hour = 12, minute = 0;
    float angleM = 0.0f, angleH = 0.0f;
    bool minuteUsed = false, hourUsed = false;
    bool candrag = true, canTouch = true;
    engine::Ref<engine::GameObject> hoverObject;
    bool isdragging = false, isAutoDrag = false;
    engine::Event<> userActionEvent;
    // Shared by every clock face: false while one is being dragged.
    static engine::Event<bool> isDraggingEvent;

    static constexpr float kTurnSeconds = 0.5f;

    static void Reflect(engine::Reflector<TovanaClockHandler>& r);

    void SetCurrentTime(int h, int m, std::function<void()> callback = nullptr);
    void TimeToAngle(int h, int m, std::function<void()> callback);
    void HintEnable(int h, int m, bool enableHintPanel, std::function<void()> callback = nullptr);
    int GetCurrentHour() const { return hour; }
    int GetCurrentMinute() const { return minute; }
    engine::Vector3 GetMinuteHandPointStartPosition() const { return TipOf(MinuteHandPivot); }
    engine::Vector3 GetHourHandPointStartPosition() const { return TipOf(HourHandPivot); }
    engine::Vector3 GetMinuteHandPointEndPosition() const { return TipOf(HintMinuteHandPivot); }
    engine::Vector3 GetHourHandPointEndPosition() const { return TipOf(HintHourHandPivot); }
    void isMinutehandSet(bool b) { minuteUsed = b; }
    void isHourhandSet(bool b) { hourUsed = b; }
    engine::GameObject* GetMinuteHandPivot() const { return MinuteHandPivot.Get(); }
    engine::GameObject* GetHourHandPivot() const { return HourHandPivot.Get(); }
    static int AngleToHour(int angle);
    static int AngleToMinute(int angle);
    // The mark a hand at `angle` (in [0, 360)) snaps to, as the angle it is set to.
    static float SnapAngle(float angle);
    // "03:05".
    static std::string TimeText(int h, int m);
    void resetDrag();
    void TovanaClockHandler_isDraggingEvent(bool b) { canTouch = b; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData&) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static engine::Vector3 TipOf(const engine::Ref<engine::GameObject>& hand);
    static float AngleOf(const engine::Ref<engine::GameObject>& hand);
    static void SetAngle(const engine::Ref<engine::GameObject>& hand, float degrees);
    void updateTimeText();
    engine::GameObject* HandOf(engine::GameObject* hit) const;
    int running_ = 0;  // animated-setting tweens still running
};
