/*
 * Replaces a button's immediate click with a press animation that fires the click at its end.
 * OnPointerDown switches the Button off and calls Press, which swaps the sprite and starts a
 * squeeze and a spring-back; when the latter completes, ButtonAction invokes the button's
 * listeners. OnPointerUp schedules Restore, which switches the Button on and accepts presses
 * again. canClick blocks new presses in between.
 */
#include "services/uikit/ButtonBounceAnimationScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

using namespace engine;

void ButtonBounceAnimationScript::Reflect(Reflector<ButtonBounceAnimationScript>& r) {
    r.Base<MonoBehaviour>();
    r.Field("initialScale", &ButtonBounceAnimationScript::initialScale);
    r.Field("FirstPoiinterDown", &ButtonBounceAnimationScript::FirstPoiinterDown);
    r.Field("Pressed", &ButtonBounceAnimationScript::Pressed);
    r.Field("UnPressed", &ButtonBounceAnimationScript::UnPressed);
    r.Field("button", &ButtonBounceAnimationScript::button);
    r.Field("canClick", &ButtonBounceAnimationScript::canClick);
    r.Field("OnClickWithoutAnimation", &ButtonBounceAnimationScript::OnClickWithoutAnimation);
}

void ButtonBounceAnimationScript::Start() {
    Button* own = GetComponent<Button>();
    if (!own) return;
    button = own;
    Pressed = own->GetSpriteState().pressedSprite;
    // Captured before any press swaps the sprite, because ButtonAction puts this one back.
    if (Image* image = own->GetImage()) UnPressed = image->GetSprite();
}

void ButtonBounceAnimationScript::OnPointerDown(PointerEventData&) {
    Button* b = button.Get();
    if (!b || !b->IsInteractable() || !canClick) return;
    // While the component is off it does not click by itself on release, which leaves the click to
    // ButtonAction.
    b->SetEnabled(false);
    OnClickWithoutAnimation.Invoke();
    Press();
}

void ButtonBounceAnimationScript::Press() {
    canClick = false;
    releasedSincePress_ = false;
    Button* b = button.Get();
    if (!b) return;
    if (Pressed)
        if (Image* image = b->GetImage()) image->SetSprite(Pressed);
    if (!b->IsInteractable()) return;
    Transform* t = GetTransform();
    // The rest scale is read once, on the first press; a later press may start in mid-animation,
    // when the current scale is not the rest scale.
    if (FirstPoiinterDown) {
        initialScale = t->GetLocalScale();
        FirstPoiinterDown = false;
    }
    if (PlayInterfaceSound) PlayInterfaceSound(kPressedSound);

    if (tweenId1) tween::Tween::Cancel(*tweenId1);
    if (tweenId2) {
        tween::Tween::Cancel(*tweenId2);
        // A cancelled spring-back leaves the button at some size in between, so it is put back to
        // rest before the new squeeze.
        t->SetLocalScale(initialScale);
    }
    tween1 = tween::Tween::Scale(GetGameObject(), initialScale * kSqueeze, kSqueezeTime);
    Ref<ButtonBounceAnimationScript> self(this);
    // The delay equals the squeeze time, so the spring-back starts as the squeeze ends although
    // the two are not chained.
    tween2 = tween::Tween::Scale(GetGameObject(), initialScale, kSpringBackTime)
                 .SetEase(tween::Ease::OutBack)
                 .SetDelay(kSqueezeTime)
                 .SetOnComplete([self] {
                     ButtonBounceAnimationScript* s = self.Get();
                     if (!s) return;
                     s->ButtonAction();
                     // A release that never came (or came while the button was not interactable) would
                     // leave the button dead; accept the next press. The component itself stays off
                     // until a release, so a late release cannot click it a second time.
                     if (s->button.IsValid() && !s->releasedSincePress_) s->canClick = true;
                 });
    tweenId1 = tween1.id;
    tweenId2 = tween2.id;
}

void ButtonBounceAnimationScript::ButtonAction() {
    Button* b = button.Get();
    if (!b) return;
    // The sprite goes back before the listeners run, since one of them may hide or destroy the
    // button.
    if (Image* image = b->GetImage()) image->SetSprite(UnPressed);
    b->GetOnClick().Invoke();
}

void ButtonBounceAnimationScript::OnPointerUp(PointerEventData&) {
    Button* b = button.Get();
    if (!b || !b->IsInteractable()) return;
    canClick = false;
    // Tells a running spring-back that Restore is on its way, so its completion does not accept
    // presses early.
    releasedSincePress_ = true;
    // A second release within the delay restarts it, leaving one pending Restore.
    if (tweenId3) tween::Tween::Cancel(*tweenId3);
    Ref<ButtonBounceAnimationScript> self(this);
    tween3 = tween::Tween::DelayedCall(this, kReenableAfter, [self] {
        if (ButtonBounceAnimationScript* s = self.Get()) s->Restore();
    });
    tweenId3 = tween3.id;
}

void ButtonBounceAnimationScript::Restore() {
    // An older pending call could otherwise switch the Button on in the middle of the next press.
    // OnEnable and OnDisable come here too, so a missing call or button must be tolerated.
    if (tweenId3) tween::Tween::Cancel(*tweenId3);
    if (Button* b = button.Get()) b->SetEnabled(true);
    canClick = true;
}

// A panel hidden while the finger was still down never delivers the release.
void ButtonBounceAnimationScript::OnEnable() { Restore(); }
void ButtonBounceAnimationScript::OnDisable() { Restore(); }
