#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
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

// The animation of each panel and marker of the intro and outro screens. A show raises TweenCompleted when
// its delay has passed, that is when the object starts to come in; a close never raises it. A scale show
// grows from nothing.
class TovanaIntroTweener : public engine::MonoBehaviour {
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
    float showDelay = 0.0f;
    engine::Ref<engine::RectTransform> rt;
    engine::Vector2 origLocalPos;
    engine::Vector2 startingPos;
    engine::tween::Ease enableTweenType = engine::tween::Ease::Linear;
    bool enableWithAlpha = false;
    engine::tween::Ease disableTweenType = engine::tween::Ease::Linear;
    bool disableWithAlpha = false;
    engine::Ref<engine::CanvasGroup> cg;
    bool isInited = false;
    engine::Event<> TweenCompleted;
    std::optional<engine::tween::TweenId> tweenId;
    std::optional<engine::tween::TweenId> alphaTweenId;

    static constexpr engine::Vector3 kFlatAll{0.0f, 0.0f, 0.0f};
    static constexpr bool kFades = true;
    static constexpr bool kDelayedClose = false;

    static void Reflect(engine::Reflector<TovanaIntroTweener>& r);

    virtual void Init();
    void Show(std::function<void()> onComplete);
    void Close() { Close(nullptr); }
    void Close(std::function<void()> onClose);
    // Close, then hide the object (while this component exists).
    void CloseDisable();
    engine::Sequence CloseAfter();
    void ScaleDown();
    void ScaleUp();
    // Cancels the recorded tweens; the ids stay recorded.
    void CancelTween();
    engine::Vector3 GetScale() const;

protected:
    void Awake() override;
    void OnEnable() override;
};
