/*
 * Drives a panel through the shared panel_tween functions, which receive the panel itself and work
 * on its fields. The methods here mostly choose the delay, target scale, ease and closing
 * callback. Awake initialises once, and each enable cancels earlier tweens before it shows the
 * panel or schedules its close.
 */
#include "services/uikit/utility/TweenPanel.h"

#include "services/uikit/PanelTweenCore.h"

#include "engine/core/Sequence.h"

using namespace engine;

namespace Tovana::Tween::Utility {

void TweenPanel::Reflect(Reflector<TweenPanel>& r) {
    panel_tween::ReflectFields(r);
    // Close is overloaded, so the cast selects the version without arguments for calls by name.
    r.Method("Close", static_cast<void (TweenPanel::*)()>(&TweenPanel::Close));
    r.Method("CloseWrong", &TweenPanel::CloseWrong);
    r.Method("CloseDisable", &TweenPanel::CloseDisable);
    r.Method("CancelTween", &TweenPanel::CancelTween);
    r.Method("ScaleUp", &TweenPanel::ScaleUp);
}

void TweenPanel::Init() { panel_tween::InitFields(*this); }
void TweenPanel::CancelTween() { panel_tween::CancelTween(*this); }
void TweenPanel::Show(std::function<void()> onComplete) { panel_tween::Show(*this, std::move(onComplete)); }
void TweenPanel::Close(std::function<void()> onClose, float delay) { panel_tween::Close(*this, std::move(onClose), delay); }
void TweenPanel::Close() { Close(nullptr, showDelay); }
void TweenPanel::CloseWrong() { Close(nullptr, 0.0f); }
void TweenPanel::CloseDisable() { Close(panel_tween::DeactivateWhileAlive(*this), 0.0f); }
Vector3 TweenPanel::GetScale() const { return panel_tween::GetScale(*this); }

void TweenPanel::ScaleDown(bool cancelTween, float delay) {
    panel_tween::Pulse(*this, cancelTween, delay, 0.9f, tween::Ease::Linear);
}

void TweenPanel::ScaleUp(bool cancelTween) {
    panel_tween::Pulse(*this, cancelTween, 0.0f, 1.1f, panel_tween::kLibraryDefaultEase);
}

void TweenPanel::AlphaDown(bool cancelTween, float delay) {
    if (!GetGameObject()) return;
    // Init comes first because it fetches the canvas group that the fade needs.
    if (!isInited) Init();
    if (cancelTween) CancelTween();
    alphaTweenId = panel_tween::Fade(*this, 1.0f, 0.5f, closeTime).SetDelay(delay).id;
}

Sequence TweenPanel::CloseAfter() {
    co_await WaitForSeconds{DisabledAfter};
    CloseDisable();
}

void TweenPanel::Awake() {
    if (!isInited) Init();
}

void TweenPanel::OnEnable() {
    CancelTween();
    // Follows CancelTween, which would otherwise stop the show just started.
    if (showOnEnable) Show();
    // The wait counts from the enable, not from the end of the show, so DisabledAfter has to
    // exceed showDelay plus showTime (0 and 0.4 s by default) for the panel to appear fully first.
    // A panel that is inactive by this point starts no wait.
    if (DisabledAnimation && IsActiveAndEnabled()) StartCoroutine(CloseAfter());
}

}  // namespace Tovana::Tween::Utility
