/*
 * Places an answer button on its dummy, flies it back there and switches two sparkle objects.
 * Awake finds the sparkles by child name and OnEnable copies the dummy's position. The follows
 * that take a speed go through StartFollow, which holds one tween id so that a new follow replaces
 * the last. Reset clears flags, sparkles and the follow, but leaves dummy, index and followspeed
 * as they are.
 */
#include "services/uikit/utility/TweenButton.h"

using namespace engine;

namespace Tovana::Tween::Utility {

namespace {
void SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}
}  // namespace

void TweenButton::Reflect(Reflector<TweenButton>& r) {
    r.Base<MonoBehaviour>();
    r.Field("isCorrect", &TweenButton::isCorrect);
    r.Field("spark", &TweenButton::spark);
    r.Field("hintSpark", &TweenButton::hintSpark);
    r.Field("dummy", &TweenButton::dummy);
    r.Field("index", &TweenButton::index);
    r.Field("deactivated", &TweenButton::deactivated);
    r.Field("notCopyDummyTransform", &TweenButton::notCopyDummyTransform);
    r.Field("followspeed", &TweenButton::followspeed);
    r.Method("Reset", &TweenButton::Reset);
    r.Method("CancelTween", &TweenButton::CancelTween);
    r.Method("Click", &TweenButton::Click);
    r.Method("Spark", &TweenButton::Spark);
    r.Method("HintSpark", &TweenButton::HintSpark);
    r.Method("Follow", &TweenButton::Follow);
    r.Method("FollowDamp", &TweenButton::FollowDamp);
    r.Method("DisableButton", &TweenButton::DisableButton);
    r.Method("SetButtonPosition", &TweenButton::SetButtonPosition);
}

void TweenButton::Awake() {
    // A reference already set through the reflected field stays when no child has this name.
    if (Transform* t = GetTransform()->Find("Particle Effect")) spark = t->GetGameObject();
    if (Transform* t = GetTransform()->Find("Particle Effect Hint")) hintSpark = t->GetGameObject();
}

void TweenButton::OnEnable() {
    if (notCopyDummyTransform) return;
    // Local coordinates are copied, so the button lands on the dummy only when both parents share
    // the same space.
    if (Transform* d = dummy.Get()) GetTransform()->SetLocalPosition(d->GetLocalPosition());
}

void TweenButton::OnDisable() { SetActive(spark, false); }

void TweenButton::Reset() {
    isCorrect = false;
    deactivated = false;
    SetActive(spark, false);
    SetActive(hintSpark, false);
    CancelTween();
}

void TweenButton::CancelTween() {
    if (tweenId) tween::Tween::Cancel(*tweenId);
}

void TweenButton::Click() {
    // A right answer with deactivated set is treated like a wrong one: its dummy is hidden.
    if (isCorrect && !deactivated) return;
    if (Transform* d = dummy.Get()) d->GetGameObject()->SetActive(false);
}

void TweenButton::Spark() {
    if (!isCorrect) return;
    SetActive(hintSpark, false);
    SetActive(spark, true);
}

void TweenButton::HintSpark(bool active) { SetActive(hintSpark, active); }

void TweenButton::StartFollow(int speed, Transform* target, float delay) {
    // Must come before the new id is stored, or the running follow could no longer be cancelled
    // through tweenId.
    CancelTween();
    // Zero keeps the current speed: Follow(500) and then Follow(0) both run at 500.
    if (speed != 0) followspeed = speed;
    tweenId = tween::Tween::Follow(GetTransform(), target, float(followspeed)).SetDelay(delay).id;
}

void TweenButton::Follow(int speed) { StartFollow(speed, dummy.Get(), kFollowDelay); }
void TweenButton::FollowTarget(int speed, Transform* target) { StartFollow(speed, target, kFollowDelay); }
void TweenButton::FollowWithDelay(int speed, float delay) { StartFollow(speed, dummy.Get(), delay); }

void TweenButton::FollowDamp() {
    // Aims at the dummy's position at the moment of the call, unlike the follows, which are given
    // the transform itself.
    if (Transform* d = dummy.Get()) tween::Tween::Move(GetGameObject(), d->GetPosition(), kDampTime);
}

void TweenButton::DisableButton() {
    if (Transform* d = dummy.Get()) d->GetGameObject()->SetActive(false);
}

}  // namespace Tovana::Tween::Utility
