#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <optional>

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Tovana::Tween::Utility {

// Show and close animation of an interface panel: a slide from one side, a grow from a flattened scale,
// or a fade, reversed on close; pulses to 0.9 / 1.1 and a half fade for answer panels. The question
// templates use this member. Tweens belong to the panel's object, so they stop when it is destroyed;
// durations are real time unless `timeIndependent` is cleared.
class TweenPanel : public engine::MonoBehaviour {
public:
    enum class ShowEffect { None = 0, FromLeft = 1, FromRight = 2, FromUp = 3, FromBottom = 4, Scale0to1 = 5, Alpha = 6 };
    enum class ScaleDimension { ALL = 0, X = 1, Y = 2, Z = 3 };

    ShowEffect showEffect = ShowEffect::None;
    ScaleDimension scaleDimension = ScaleDimension::ALL;
    bool timeIndependent = true;
    bool DisabledAnimation = false;        // close and hide DisabledAfter seconds after each enable
    float showTime = 0.4f;
    float closeTime = 0.3f;                // also the half fade's duration
    float DisabledAfter = 0.0f;
    float scaleUpDownTime = 0.2f;
    bool startPositionCanChange = false;   // re-read the resting position at every show
    bool showOnEnable = false;
    float showDelay = 0.0f;                // also the delay of the argument-less Close
    engine::Ref<engine::RectTransform> rt;
    engine::Vector2 origLocalPos;
    engine::Vector2 startingPos;           // off-screen start of the last slide
    engine::tween::Ease enableTweenType = engine::tween::Ease::Linear;
    bool enableWithAlpha = false;
    engine::tween::Ease disableTweenType = engine::tween::Ease::Linear;
    bool disableWithAlpha = false;
    engine::Ref<engine::CanvasGroup> cg;   // none: opacity effects are skipped
    bool isInited = false;
    std::optional<engine::tween::TweenId> tweenId;
    std::optional<engine::tween::TweenId> alphaTweenId;

    static constexpr engine::Vector3 kFlatAll{0.0f, 0.0f, 0.0f};
    static constexpr bool kFades = true;
    static constexpr bool kDelayedClose = true;

    static void Reflect(engine::Reflector<TweenPanel>& r);

    // Takes the own rectangle and canvas group and the resting position; the None effect gets zero durations.
    virtual void Init();
    // Cancels the main and the fade tween, each when one is held.
    void CancelTween();
    // Activates and animates the panel in; on a panel never initialised it only initialises (shows nothing).
    void Show(std::function<void()> onComplete = nullptr);
    // Animates the panel out after `delay` seconds; the panel stays active unless onClose hides it.
    void Close(std::function<void()> onClose, float delay);
    // Close after showDelay seconds.
    void Close();
    void CloseWrong();
    // Close at once, then deactivate the object (when this component still exists).
    void CloseDisable();
    void ScaleDown(bool cancelTween, float delay);
    void ScaleUp(bool cancelTween);
    // Fades to half opacity over closeTime after `delay`.
    void AlphaDown(bool cancelTween, float delay);
    // Waits DisabledAfter seconds of game time, then CloseDisable.
    engine::Sequence CloseAfter();
    // The flattened scale of scaleDimension.
    engine::Vector3 GetScale() const;

protected:
    void Awake() override;
    // Cancels running tweens, shows when showOnEnable, and starts CloseAfter when DisabledAnimation.
    void OnEnable() override;
};

}  // namespace Tovana::Tween::Utility
