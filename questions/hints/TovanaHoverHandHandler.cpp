/*
 * Plays the hand's cycle as a chain of tweens in which the completion of one step starts the next.
 * Both start methods store their points and loop count and go through Begin, which ends the old
 * chain; RotateHand uses up one loop and enters Step, whose last step schedules RotateHand again
 * by name.
 */
#include "questions/hints/TovanaHoverHandHandler.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;
using tween::Tween;

void TovanaHoverHandHandler::Reflect(Reflector<TovanaHoverHandHandler>& r) {
    r.Base<MonoBehaviour>();
    r.Field("HandOB", &TovanaHoverHandHandler::HandOB);
    r.Field("startPos", &TovanaHoverHandHandler::startPos);
    r.Field("endPos", &TovanaHoverHandHandler::endPos);
    r.Field("loopCount", &TovanaHoverHandHandler::loopCount);
    r.Field("inPlaceMovement", &TovanaHoverHandHandler::inPlaceMovement);
    r.Field("pathMovement", &TovanaHoverHandHandler::pathMovement);
    r.Method("RotateHand", &TovanaHoverHandHandler::RotateHand);
}

void TovanaHoverHandHandler::StartHandPathMovement(Vector3 start, Vector3 end, int loops) {
    if (start == Vector3{} || end == Vector3{}) return;
    startPos = start;
    endPos = end;
    loopCount = loops;
    Begin();
}

void TovanaHoverHandHandler::StartHandInPlace(Vector3 pos, int loops) {
    if (pos == Vector3{}) return;
    startPos = endPos = pos;
    loopCount = loops;
    Begin();
}

void TovanaHoverHandHandler::Begin() {
    // A new start replaces the running chain instead of adding a second hand.
    ++generation_;
    // An old chain could go on through a running tween, a completion callback or the delayed
    // RotateHand. The loop and CancelInvoke stop the first and last; the raised generation_ makes
    // a late callback give up.
    for (tween::TweenId id : running_) Tween::Cancel(id);
    running_.clear();
    CancelInvoke("RotateHand");
    RotateHand();
}

void TovanaHoverHandHandler::RotateHand() {
    bool endless = false;
    // A count of 2 falls to 1 and then 0, and the third call returns, which makes two cycles.
    // EndHandAnimation's 0 takes effect here as well.
    if (loopCount == -1) {
        endless = true;
    } else if (loopCount <= 0) {
        return;
    } else {
        loopCount -= 1;
    }
    // The move step leaves the object at endPos, so each cycle has to put it back first.
    GetTransform()->SetPosition(startPos);
    Step(0, endless);
}

void TovanaHoverHandHandler::Track(const tween::TweenHandle& h) {
    // Dropping finished tweens first keeps the list from growing over an endless loop.
    std::erase_if(running_, [](tween::TweenId id) { return !Tween::IsTweening(id); });
    if (h.id) running_.push_back(h.id);
}

tween::TweenHandle TovanaHoverHandHandler::Fade(float to) {
    GameObject* hand = HandOB.Get();
    CanvasGroup* group = hand ? hand->GetComponent<CanvasGroup>() : nullptr;
    if (group) return Tween::Alpha(group, to, kFade);
    // Without a canvas group an empty delay of the same length stands in, so the chain still
    // advances at the same pace.
    return Tween::DelayedCall(this, kFade, [] {});
}

tween::TweenHandle TovanaHoverHandHandler::Tilt(float toDegrees) {
    GameObject* hand = HandOB.Get();
    if (!hand) return Tween::DelayedCall(this, kTilt, [] {});
    const float from = hand->GetTransform()->GetEulerAngles().z;
    // Turns an angle such as 350 into -10, so the hand tilts the short way instead of almost a
    // full turn.
    const float start = from > 180.0f ? from - 360.0f : from;
    Ref<GameObject> handRef(hand);
    return Tween::Value(this, start, toDegrees, kTilt, [handRef](float z) {
        if (GameObject* h = handRef.Get()) h->GetTransform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, z));
    });
}

// Steps: 0 fade in, 1 press, 2 move (counted cycles and paths; in place it holds), 3 tilt back, 4 fade out.
void TovanaHoverHandHandler::Step(int step, bool endless) {
    const bool inPlace = startPos == endPos;
    if (step == 2 && endless && inPlace) step = 3;  // an endless tap in place skips the move
    tween::TweenHandle h;
    switch (step) {
        case 0: h = Fade(1.0f); break;
        case 1: h = Tilt(kPressDegrees); break;
        case 2: h = Tween::Move(GetGameObject(), endPos, kMove); break;
        case 3: h = Tilt(0.0f); break;
        case 4:
            h = Fade(0.0f);
            Invoke("RotateHand", kRestart);
            Track(h);
            return;
        default: return;
    }
    Track(h);
    Ref<TovanaHoverHandHandler> self(this);
    const uint64_t generation = generation_;
    h.SetOnComplete([self, generation, step, endless] {
        TovanaHoverHandHandler* hand = self.Get();
        if (hand && hand->generation_ == generation) hand->Step(step + 1, endless);
    });
}
