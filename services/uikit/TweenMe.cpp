/*
 * Binds the shared panel animations to this component's fields. Init stores the resting position
 * that slides return to, and Show and Close each cancel the tween held in tweenId before starting
 * their own. Enabling can start a show and, separately, a timed close that ends by deactivating
 * the object.
 */
#include "services/uikit/TweenMe.h"

#include "services/uikit/PanelTweenCore.h"

using namespace engine;

void TweenMe::Reflect(Reflector<TweenMe>& r) {
    r.Base<MonoBehaviour>();
    r.Field("showEffect", &TweenMe::showEffect);
    r.Field("scaleDimension", &TweenMe::scaleDimension);
    r.Field("timeIndependent", &TweenMe::timeIndependent);
    r.Field("DisabledAnimation", &TweenMe::DisabledAnimation);
    r.Field("showTime", &TweenMe::showTime);
    r.Field("closeTime", &TweenMe::closeTime);
    r.Field("DisabledAfter", &TweenMe::DisabledAfter);
    r.Field("startPositionCanChange", &TweenMe::startPositionCanChange);
    r.Field("showOnEnable", &TweenMe::showOnEnable);
    r.Field("showDelay", &TweenMe::showDelay);
    r.Field("enableTweenType", &TweenMe::enableTweenType);
    r.Field("disableTweenType", &TweenMe::disableTweenType);
    r.Method("Show", static_cast<void (TweenMe::*)()>(&TweenMe::Show));
    r.Method("Close", static_cast<void (TweenMe::*)()>(&TweenMe::Close));
    r.Method("CloseWrong", &TweenMe::CloseWrong);
    r.Method("CloseDisable", &TweenMe::CloseDisable);
    r.Method("CancelTween", &TweenMe::CancelTween);
}

void TweenMe::Init() { panel_tween::InitFields(*this); }
void TweenMe::CancelTween() { panel_tween::CancelTween(*this); }
void TweenMe::Show(std::function<void()> onComplete) { panel_tween::Show(*this, std::move(onComplete)); }
void TweenMe::Close(std::function<void()> onClose) { panel_tween::Close(*this, std::move(onClose), 0.0f); }
void TweenMe::CloseDisable() { Close(panel_tween::DeactivateWhileAlive(*this)); }
Vector3 TweenMe::GetScale() const { return panel_tween::GetScale(*this); }

// The wait counts from enabling, not from the end of the show: with DisabledAfter 0.2 and showTime
// 0.4, the close cancels the show halfway.
Sequence TweenMe::CloseAfter() {
    co_await WaitForSeconds{DisabledAfter};
    CloseDisable();
}

void TweenMe::Awake() {
    // A Close before Awake has already initialised the panel; a second Init could take a position
    // in mid-slide as the resting one.
    if (!isInited) Init();
}

void TweenMe::OnEnable() {
    if (showOnEnable) Show(nullptr);
    if (DisabledAnimation && IsActiveAndEnabled()) StartCoroutine(CloseAfter());
}
