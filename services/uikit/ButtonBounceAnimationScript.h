#pragma once

#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ToolkitEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// A press bounce for an interface button: on pointer down the button squeezes to 0.8 in 0.1 s with the
// "Button_pressed" sound and springs back over 0.2 s; the button's own click actions run when the
// spring-back ends (0.3 s after the press), not on release. While the bounce owns the press the button
// component is disabled so its own click handling stays out; a release re-enables it 0.2 s later, and
// so do an enable or disable of the object. All timing is game time.
class ButtonBounceAnimationScript : public engine::MonoBehaviour,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler,
                                    public engine::IPointerClickHandler {
public:
    engine::Vector3 initialScale;                  // resting scale, taken at the first press
    bool FirstPoiinterDown = true;
    std::optional<engine::tween::TweenId> tweenId1;  // squeeze
    std::optional<engine::tween::TweenId> tweenId2;  // spring-back
    std::optional<engine::tween::TweenId> tweenId3;  // re-enable timer
    engine::tween::TweenHandle tween1, tween2, tween3;
    std::shared_ptr<engine::Sprite> Pressed;        // the button's pressed sprite
    std::shared_ptr<engine::Sprite> UnPressed;      // the button image's sprite
    engine::Ref<engine::Button> button;
    bool canClick = true;
    engine::ToolkitEvent<> OnClickWithoutAnimation;  // runs at once on an accepted press

    static constexpr float kSqueeze = 0.8f;
    static constexpr float kSqueezeTime = 0.1f;
    static constexpr float kSpringBackTime = 0.2f;
    static constexpr float kReenableAfter = 0.2f;
    static inline const std::string kPressedSound = "Button_pressed";

    // Plays an interface sound by its key. The platform audio manager is not part of this layer yet, so
    // whoever owns it sets this hook; empty plays nothing.
    static inline std::function<void(const std::string&)> PlayInterfaceSound;

    static void Reflect(engine::Reflector<ButtonBounceAnimationScript>& r);

    // Accepted when the button is interactable and canClick.
    void OnPointerDown(engine::PointerEventData& e) override;
    // Re-enables the button 0.2 s later; nothing when the button is missing or not interactable.
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData&) override {}

    static void ResetStatics() { PlayInterfaceSound = nullptr; }

protected:
    void OnEnable() override;
    // Takes the own button and its sprites; a missing button or image is ignored.
    void Start() override;
    void OnDisable() override;

private:
    void Press();
    // Restores UnPressed and runs the button's click event.
    void ButtonAction();
    // Button component back on and canClick set, cancelling a pending re-enable.
    void Restore();

    bool releasedSincePress_ = true;
};
