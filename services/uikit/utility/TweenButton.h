#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Tovana::Tween::Utility {

// An answer button of a tap template: it rests on its placeholder (`dummy`), flies back to it after a
// wrong answer, sparkles as the right answer and glitters as a hint. Missing sparkles or dummy only skip
// the step that needs them. Follows run on game time.
class TweenButton : public engine::MonoBehaviour {
public:
    bool isCorrect = false;
    engine::Ref<engine::GameObject> spark;       // the child "Particle Effect"
    engine::Ref<engine::GameObject> hintSpark;   // the child "Particle Effect Hint"
    engine::Ref<engine::Transform> dummy;
    int index = 0;
    bool deactivated = false;
    bool notCopyDummyTransform = false;          // do not jump to the dummy when enabled
    int followspeed = 300;                       // units per second of the fly-back
    std::optional<engine::tween::TweenId> tweenId;

    static constexpr float kFollowDelay = 0.7f;
    static constexpr float kDampTime = 0.5f;

    static void Reflect(engine::Reflector<TweenButton>& r);

    // Clears the role flags, hides both sparkles and cancels the follow.
    void Reset();
    void CancelTween();
    // Hides the dummy's object unless this is the right answer still in play.
    void Click();
    // Right answer only: hint sparkle off, sparkle on.
    void Spark();
    void HintSpark(bool active);
    // After 0.7 s follows the dummy in a straight line until cancelled; a non-zero speed replaces
    // followspeed for this and later follows.
    void Follow(int speed);
    void FollowTarget(int speed, engine::Transform* target);
    void FollowWithDelay(int speed, float delay);
    // Moves onto the dummy in 0.5 s (not cancellable by id).
    void FollowDamp();
    // Hides the dummy's object.
    void DisableButton();
    void SetButtonPosition() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartFollow(int speed, engine::Transform* target, float delay);
};

}  // namespace Tovana::Tween::Utility
