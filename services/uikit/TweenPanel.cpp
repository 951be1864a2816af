/*
 * Forwards a panel's show, close and scale pulses to the shared templates, which work on this
 * component's own fields. Show, close and pulse all keep their main tween in tweenId, so starting
 * one cancels whichever was running. The timed close begins on enabling and deactivates the object
 * when its animation completes.
 */
#include "services/uikit/TweenPanel.h"

#include "services/uikit/PanelTweenCore.h"

using namespace engine;

void TweenPanel::Reflect(Reflector<TweenPanel>& r) {
    panel_tween::ReflectFields(r);
    r.Method("Close", static_cast<void (TweenPanel::*)()>(&TweenPanel::Close));
    r.Method("CloseDisable", &TweenPanel::CloseDisable);
    r.Method("CancelTween", &TweenPanel::CancelTween);
    r.Method("ScaleDown", &TweenPanel::ScaleDown);
    r.Method("ScaleUp", &TweenPanel::ScaleUp);
}

void TweenPanel::Init() { panel_tween::InitFields(*this); }
void TweenPanel::CancelTween() { panel_tween::CancelTween(*this); }
void TweenPanel::Show(std::function<void()> onComplete) { panel_tween::Show(*this, std::move(onComplete)); }
void TweenPanel::Close(std::function<void()> onClose) { panel_tween::Close(*this, std::move(onClose), 0.0f); }
void TweenPanel::Close() { Close(nullptr); }
void TweenPanel::CloseDisable() { Close(panel_tween::DeactivateWhileAlive(*this)); }
// The target is an absolute scale, not a factor: after ScaleUp has reached 1.1, this ends at 0.9,
// not 0.99. The panel stays there until something else scales it.
void TweenPanel::ScaleDown() { panel_tween::Pulse(*this, true, 0.0f, 0.9f, panel_tween::kLibraryDefaultEase); }
void TweenPanel::ScaleUp() { panel_tween::Pulse(*this, true, 0.0f, 1.1f, panel_tween::kLibraryDefaultEase); }
Vector3 TweenPanel::GetScale() const { return panel_tween::GetScale(*this); }

Sequence TweenPanel::CloseAfter() {
    co_await WaitForSeconds{DisabledAfter};
    CloseDisable();
}

void TweenPanel::Awake() {
    if (!isInited) Init();
}

void TweenPanel::OnEnable() {
    if (showOnEnable) Show();
    if (DisabledAnimation && IsActiveAndEnabled()) StartCoroutine(CloseAfter());
}
