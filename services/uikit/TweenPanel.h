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

// The platform screens' panel animation (the pop-up, the main menu, the parental lock): the utility
// member's effects with a close that starts at once, a shrink to 0.6 for the scale effect, and pulses
// without arguments. Enabling does not cancel running tweens first.
class TweenPanel : public engine::MonoBehaviour {
public:
    enum class ShowEffect { None = 0, FromLeft = 1, FromRight = 2, FromUp = 3, FromBottom = 4, Scale0to1 = 5, Alpha = 6 };
    enum class ScaleDimension { ALL = 0, X = 1, Y = 2, Z = 3 };

    ShowEffect showEffect = ShowEffect::None;
    ScaleDimension scaleDimension = ScaleDimension::ALL;
    bool timeIndependent = true;
    bool DisabledAnimation = false;
    float showTime = 0.4f;
    float closeTime = 0.3f;
    float DisabledAfter = 0.0f;
    float scaleUpDownTime = 0.2f;
    bool startPositionCanChange = false;
    bool showOnEnable = false;
    float showDelay = 0.0f;                // delay of the show only
    engine::Ref<engine::RectTransform> rt;
    engine::Vector2 origLocalPos;
    engine::Vector2 startingPos;
    engine::tween::Ease enableTweenType = engine::tween::Ease::Linear;
    bool enableWithAlpha = false;
    engine::tween::Ease disableTweenType = engine::tween::Ease::Linear;
    bool disableWithAlpha = false;
    engine::Ref<engine::CanvasGroup> cg;
    bool isInited = false;
    std::optional<engine::tween::TweenId> tweenId;
    std::optional<engine::tween::TweenId> alphaTweenId;

    static constexpr engine::Vector3 kFlatAll{0.6f, 0.6f, 0.6f};
    static constexpr bool kFades = true;
    static constexpr bool kDelayedClose = false;

    static void Reflect(engine::Reflector<TweenPanel>& r);

    virtual void Init();
    void CancelTween();
    // Activates and animates the panel in; on a panel never initialised it only initialises.
    void Show(std::function<void()> onComplete = nullptr);
    // Animates the panel out at once (a scale close starts from full size); the panel stays active
    // unless onClose hides it.
    void Close(std::function<void()> onClose);
    void Close();
    // Close, then deactivate the object (when this component still exists).
    void CloseDisable();
    // Cancel, then pulse to 0.9 / 1.1 over scaleUpDownTime with the library's default ease.
    void ScaleDown();
    void ScaleUp();
    engine::Sequence CloseAfter();
    engine::Vector3 GetScale() const;

protected:
    void Awake() override;
    void OnEnable() override;
};
