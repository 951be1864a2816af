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

// The plain move-and-scale panel tween: slides, a grow from a flattened scale or a fade, without fades
// alongside and without pulses. The close starts at once; enabling does not cancel running tweens.
class TweenMe : public engine::MonoBehaviour {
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
    bool startPositionCanChange = false;
    bool showOnEnable = false;
    float showDelay = 0.0f;
    engine::Ref<engine::RectTransform> rt;
    engine::Vector2 origLocalPos;
    engine::Vector2 startingPos;
    engine::tween::Ease enableTweenType = engine::tween::Ease::Linear;
    engine::tween::Ease disableTweenType = engine::tween::Ease::Linear;
    engine::Ref<engine::CanvasGroup> cg;
    bool isInited = false;
    std::optional<engine::tween::TweenId> tweenId;

    static constexpr engine::Vector3 kFlatAll{0.0f, 0.0f, 0.0f};
    static constexpr bool kFades = false;
    static constexpr bool kDelayedClose = false;

    static void Reflect(engine::Reflector<TweenMe>& r);

    virtual void Init();
    // Cancels the main tween when one is held.
    void CancelTween();
    // Activates and animates the panel in; on a panel never initialised it only initialises.
    virtual void Show(std::function<void()> onComplete);
    void Show() { Show(nullptr); }
    // Animates the panel out at once (a scale close starts from full size).
    virtual void Close(std::function<void()> onClose);
    void Close() { Close(nullptr); }
    void CloseWrong() { Close(nullptr); }
    // Close, then deactivate the object (when this component still exists).
    void CloseDisable();
    engine::Sequence CloseAfter();
    engine::Vector3 GetScale() const;

protected:
    void Awake() override;
    void OnEnable() override;
};
