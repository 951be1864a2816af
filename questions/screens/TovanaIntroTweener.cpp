/*
 * Animates one panel or marker by handing its own fields to the shared panel_tween functions.
 * Awake prepares the component, and OnEnable can start a show, a timed close or both, depending on
 * the flags set in the scene. Show adds the one thing the intro screen listens for:
 * TweenCompleted, raised by a separate delayed call.
 */
#include "questions/screens/TovanaIntroTweener.h"

#include "services/uikit/PanelTweenCore.h"

using namespace engine;

void TovanaIntroTweener::Reflect(Reflector<TovanaIntroTweener>& r) {
    r.Base<MonoBehaviour>();
    r.Field("showEffect", &TovanaIntroTweener::showEffect);
    r.Field("scaleDimension", &TovanaIntroTweener::scaleDimension);
    r.Field("timeIndependent", &TovanaIntroTweener::timeIndependent);
    r.Field("DisabledAnimation", &TovanaIntroTweener::DisabledAnimation);
    r.Field("showTime", &TovanaIntroTweener::showTime);
    r.Field("closeTime", &TovanaIntroTweener::closeTime);
    r.Field("DisabledAfter", &TovanaIntroTweener::DisabledAfter);
    r.Field("scaleUpDownTime", &TovanaIntroTweener::scaleUpDownTime);
    r.Field("startPositionCanChange", &TovanaIntroTweener::startPositionCanChange);
    r.Field("showOnEnable", &TovanaIntroTweener::showOnEnable);
    r.Field("showDelay", &TovanaIntroTweener::showDelay);
    r.Field("startingPos", &TovanaIntroTweener::startingPos);
    r.Field("enableTweenType", &TovanaIntroTweener::enableTweenType);
    r.Field("enableWithAlpha", &TovanaIntroTweener::enableWithAlpha);
    r.Field("disableTweenType", &TovanaIntroTweener::disableTweenType);
    r.Field("disableWithAlpha", &TovanaIntroTweener::disableWithAlpha);
    r.Method("Close", static_cast<void (TovanaIntroTweener::*)()>(&TovanaIntroTweener::Close));
    r.Method("CloseDisable", &TovanaIntroTweener::CloseDisable);
    r.Method("CancelTween", &TovanaIntroTweener::CancelTween);
    r.Method("ScaleDown", &TovanaIntroTweener::ScaleDown);
    r.Method("ScaleUp", &TovanaIntroTweener::ScaleUp);
}

void TovanaIntroTweener::Init() { panel_tween::InitFields(*this); }
void TovanaIntroTweener::CancelTween() { panel_tween::CancelTween(*this); }
Vector3 TovanaIntroTweener::GetScale() const { return panel_tween::GetScale(*this); }

void TovanaIntroTweener::Show(std::function<void()> onComplete) {
    // Show can be called before Awake has run, so it prepares the fields itself when needed.
    if (!isInited) Init();
    Ref<TovanaIntroTweener> self(this);
    panel_tween::Show(*this, std::move(onComplete));
    // The shared show may end with this component gone, so it is checked before `this` is used
    // again.
    if (!self.IsValid()) return;
    // Counts showDelay alone: with a showDelay of 0.5 and a showTime of 0.4 the event comes after
    // 0.5, not 0.9.
    tween::Tween::DelayedCall(this, showDelay, [self] {
        if (TovanaIntroTweener* t = self.Get()) t->TweenCompleted.Raise();
    });
}

// Without a game object it returns early, and onClose is not called.
void TovanaIntroTweener::Close(std::function<void()> onClose) {
    if (!GetGameObject()) return;
    panel_tween::Close(*this, std::move(onClose), 0.0f);
}

void TovanaIntroTweener::CloseDisable() { Close(panel_tween::DeactivateWhileAlive(*this)); }

// Waits DisabledAfter seconds from the enable, not from the end of the show, then closes and hides
// the object.
Sequence TovanaIntroTweener::CloseAfter() {
    co_await WaitForSeconds{DisabledAfter};
    CloseDisable();
}

void TovanaIntroTweener::ScaleDown() { panel_tween::Pulse(*this, true, 0.0f, 0.9f, panel_tween::kLibraryDefaultEase); }
void TovanaIntroTweener::ScaleUp() { panel_tween::Pulse(*this, true, 0.0f, 1.1f, panel_tween::kLibraryDefaultEase); }

void TovanaIntroTweener::Awake() {
    if (!isInited) Init();
}

void TovanaIntroTweener::OnEnable() {
    if (showOnEnable) Show(nullptr);
    // Tested after Show, so the coroutine starts only if the component is still active and enabled
    // by then.
    if (DisabledAnimation && IsActiveAndEnabled()) StartCoroutine(CloseAfter());
}
