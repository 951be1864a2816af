/*
 * Turns touches into hand angles and hand angles into a time, and animates the hands the other
 * way, from a time to angles. A press picks the hand, Update turns it under the finger, and the
 * release raises userActionEvent after a short delay so that a listener can read the hour and
 * minute. Update derives the time from the hands on each run, so the angles are the real state and
 * hour, minute and the text follow them. isdragging and isAutoDrag hold back snapping while a
 * finger or an animation moves a hand. A static event locks the other enabled clocks during a
 * drag.
 */
#include "templates/clock/TovanaClockHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"

#include <cmath>
#include <cstdio>

using namespace engine;

// OnPointerDown raises it with false and resetDrag with true; each enabled clock, the sender
// included, stores the value in canTouch.
Event<bool> TovanaClockHandler::isDraggingEvent;

// resetDrag has to be registered because OnPointerUp schedules it by its text name.
// hintCanvasGroup and timeText are not required, and the code tests them before use.
void TovanaClockHandler::Reflect(Reflector<TovanaClockHandler>& r) {
    r.Base<MonoBehaviour>();
    r.Field("MinuteHandPivot", &TovanaClockHandler::MinuteHandPivot);
    r.Field("HourHandPivot", &TovanaClockHandler::HourHandPivot);
    r.Field("hintCanvasGroup", &TovanaClockHandler::hintCanvasGroup);
    r.Field("HintMinuteHandPivot", &TovanaClockHandler::HintMinuteHandPivot);
    r.Field("HintHourHandPivot", &TovanaClockHandler::HintHourHandPivot);
    r.Field("timeText", &TovanaClockHandler::timeText);
    r.Method("resetDrag", &TovanaClockHandler::resetDrag);
    r.RequireField("MinuteHandPivot", &TovanaClockHandler::MinuteHandPivot);
    r.RequireField("HourHandPivot", &TovanaClockHandler::HourHandPivot);
    r.RequireField("HintMinuteHandPivot", &TovanaClockHandler::HintMinuteHandPivot);
    r.RequireField("HintHourHandPivot", &TovanaClockHandler::HintHourHandPivot);
}

// The tip is the first child of the pivot, so the order of children matters. A pivot without
// children gives its own position, and a missing hand gives the zero vector.
Vector3 TovanaClockHandler::TipOf(const Ref<GameObject>& hand) {
    GameObject* g = hand.Get();
    if (!g) return {};
    Transform* t = g->GetTransform();
    return t->GetChildCount() > 0 ? t->GetChild(0)->GetPosition() : t->GetPosition();
}

float TovanaClockHandler::AngleOf(const Ref<GameObject>& hand) {
    GameObject* g = hand.Get();
    return g ? g->GetTransform()->GetLocalEulerAngles().z : 0.0f;
}

void TovanaClockHandler::SetAngle(const Ref<GameObject>& hand, float degrees) {
    if (GameObject* g = hand.Get()) g->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
}

// Angles grow counter-clockwise while hours grow clockwise, hence the subtraction: 270 / 30 is 9,
// and 12 - 9 gives 3. An angle of 0 is first made 360, so that q is 12 and the result is 12.
int TovanaClockHandler::AngleToHour(int angle) {
    const int a = angle <= 0 ? 360 - angle : angle;
    const int q = a / 30;
    return q == 12 ? 12 : 12 - q;
}

// Six degrees make a minute: 270 / 6 is 45, and 60 - 45 gives 15. The early return covers the top
// of the dial, where an angle of 0 would otherwise give 60.
int TovanaClockHandler::AngleToMinute(int angle) {
    const int b = angle < 0 ? 360 - angle : angle;
    if (b >= -5 && b <= 5) return 0;
    return 60 - b / 6;
}

float TovanaClockHandler::SnapAngle(float a) {
    struct Band {
        float from, to, set;
    };
    // The bands are half-open and join up over 0 to 360, so a border belongs to one band only: 45
    // goes to -300, not -330. A set angle falls in its own band again, which lets Update snap on
    // every frame without the hand creeping. The -239 equals 121 degrees, which the integer
    // divisions still turn into hour 8 and minute 40.
    static constexpr Band kBands[] = {{315, 360, -30},  {285, 315, -60},  {255, 285, -90},  {225, 255, -120},
                                      {195, 225, -150}, {165, 195, -180}, {135, 165, -210}, {105, 135, -239},
                                      {75, 105, -270},  {45, 75, -300},   {15, 45, -330},   {0, 15, 0}};
    for (const Band& b : kBands)
        if (a >= b.from && a < b.to) return b.set;
    return a;
}

std::string TovanaClockHandler::TimeText(int h, int m) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", h, m);
    return buf;
}

void TovanaClockHandler::OnEnable() { isDraggingEvent.Add(this, &TovanaClockHandler::TovanaClockHandler_isDraggingEvent); }

void TovanaClockHandler::OnDisable() {
    isDraggingEvent.Remove(this, &TovanaClockHandler::TovanaClockHandler_isDraggingEvent);
}

// The time and text set here last until the next Update, which reads them back from the hands;
// while the hands turn, the text therefore runs along with them.
void TovanaClockHandler::SetCurrentTime(int h, int m, std::function<void()> callback) {
    isAutoDrag = true;
    hour = h;
    minute = m;
    if (Text* t = timeText.Get()) t->SetText(TimeText(h, m));
    TimeToAngle(h, m, std::move(callback));
}

// For 3:15 both angles are 270. An hour above 12 wraps by itself: 14 gives -60, the same position
// as 2. The hour hand is put on its full-hour mark and does not move on with the minutes.
void TovanaClockHandler::TimeToAngle(int h, int m, std::function<void()> callback) {
    angleM = 360.0f - 6.0f * float(m);
    angleH = 360.0f - 30.0f * float(h);
    isAutoDrag = true;
    Ref<TovanaClockHandler> self(this);
    // One count for each hand. The minute hand's end brings it to 1 and returns; the hour hand's
    // end brings it to 0, lets snapping resume and runs the callback.
    running_ = 2;
    auto end = [self, callback] {
        TovanaClockHandler* c = self.Get();
        if (!c) return;
        if (--c->running_ > 0) return;
        c->isAutoDrag = false;
        if (callback) callback();
    };
    // The minute hand first, then the hour hand.
    tween::Tween::RotateZ(MinuteHandPivot.Get(), angleM, kTurnSeconds).SetOnComplete([self, end] {
        TovanaClockHandler* c = self.Get();
        if (!c) return;
        end();
        tween::Tween::RotateZ(c->HourHandPivot.Get(), c->angleH, kTurnSeconds).SetOnComplete(end);
    });
}

// The hint hands turn even when the panel stays hidden. TovanaClockTemplate relies on this to
// learn where the tips will end up, so the callback runs only after both turns.
void TovanaClockHandler::HintEnable(int h, int m, bool enableHintPanel, std::function<void()> callback) {
    if (GameObject* g = hintCanvasGroup.Get()) g->SetActive(enableHintPanel);
    const float am = 360.0f - 6.0f * float(m);
    const float ah = 360.0f - 30.0f * float(h);
    Ref<TovanaClockHandler> self(this);
    tween::Tween::RotateZ(HintMinuteHandPivot.Get(), am, kTurnSeconds).SetOnComplete([self, ah, callback] {
        TovanaClockHandler* c = self.Get();
        if (!c) return;
        tween::Tween::RotateZ(c->HintHourHandPivot.Get(), ah, kTurnSeconds).SetOnComplete([callback] {
            if (callback) callback();
        });
    });
}

void TovanaClockHandler::updateTimeText() {
    hour = AngleToHour(int(AngleOf(HourHandPivot)));
    minute = AngleToMinute(int(AngleOf(MinuteHandPivot)));
    if (Text* t = timeText.Get()) t->SetText(TimeText(hour, minute));
}

void TovanaClockHandler::Update() {
    // Snapping during a drag or an animation would pull the hand back to a mark on each frame. The
    // minute hand uses the same bands, so it comes to rest on multiples of five.
    if (!isdragging && !isAutoDrag) {
        for (const Ref<GameObject>* hand : {&HourHandPivot, &MinuteHandPivot}) SetAngle(*hand, SnapAngle(AngleOf(*hand)));
    }
    const int touches = Input::GetTouchCount();
    const bool held = touches == 1 && Input::GetTouch(0).phase != TouchPhase::Ended &&
                      Input::GetTouch(0).phase != TouchPhase::Canceled;
    if (held && candrag) {
        isdragging = true;
        GameObject* h = hoverObject.Get();
        // A hand marked as used no longer turns, and neither does anything else that hoverObject
        // may hold.
        const bool turn = (h && h == MinuteHandPivot.Get() && !minuteUsed) || (h && h == HourHandPivot.Get() && !hourUsed);
        if (turn) {
            const Vector3 c = GetTransform()->GetPosition();
            const Vector2 f = Input::GetTouch(0).position;
            // atan2 measures from the right-hand axis while the dial has 0 at the top, hence the
            // 90 degrees taken off. A finger straight to the right gives 0 - 90 = -90, which is 3
            // o'clock.
            const float deg = std::atan2(f.y - c.y, f.x - c.x) * 180.0f / 3.14159265f;
            SetAngle(hoverObject, deg - 90.0f);
        }
    }
    if (touches > 0 && (Input::GetTouch(0).phase == TouchPhase::Ended || Input::GetTouch(0).phase == TouchPhase::Canceled))
        isdragging = false;
    if (touches == 0) isdragging = false;
    updateTimeText();
}

// A press usually lands on a child graphic, so the search climbs to the pivot that owns it and
// stops at the clock itself. Without a match the hit object is returned, which the later
// comparisons with the two pivots then reject.
GameObject* TovanaClockHandler::HandOf(GameObject* hit) const {
    for (Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->GetParent()) {
        GameObject* g = t->GetGameObject();
        if (g == MinuteHandPivot.Get() || g == HourHandPivot.Get()) return g;
        if (g == GetGameObject()) break;
    }
    return hit;
}

void TovanaClockHandler::OnPointerDown(PointerEventData& e) {
    if (Input::GetTouchCount() > 1 || !candrag || !canTouch) return;
    // This also clears canTouch on this clock, so the test above has to come first.
    isDraggingEvent.Raise(false);
    isdragging = true;
    hoverObject = HandOf(e.pointerPressRaycast.gameObject.Get());
}

void TovanaClockHandler::OnPointerUp(PointerEventData&) {
    if (!candrag) return;
    // Cleared at once so that no new drag starts until resetDrag runs a second later.
    candrag = false;
    GameObject* h = hoverObject.Get();
    const bool judged = (h && h == HourHandPivot.Get() && !hourUsed) || (h && h == MinuteHandPivot.Get() && !minuteUsed);
    if (judged) {
        Ref<TovanaClockHandler> self(this);
        // The delay leaves time for Update to snap the released hand and recompute hour and minute
        // before the listener reads them.
        tween::Tween::DelayedCall(this, 0.2f, [self] {
            if (TovanaClockHandler* c = self.Get()) c->userActionEvent.Raise();
        });
    }
    Invoke("resetDrag", 1.0f);
}

void TovanaClockHandler::OnPointerEnter(PointerEventData& e) {
    if (canTouch)
        if (GameObject* g = e.pointerEnter.Get()) Debug::Log(g->GetName());
}

void TovanaClockHandler::resetDrag() {
    candrag = true;
    isDraggingEvent.Raise(true);
}
