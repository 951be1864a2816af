#include "services/uikit/effects/BalloonInflation.h"

#include "engine/tween/Tween.h"

using namespace engine;

void BalloonInflation::OnEnable() { StartCoroutine(Inflate()); }

// Grows and shrinks back for as long as the balloon is shown.
Sequence BalloonInflation::Inflate() {
    for (;;) {
        tween::Tween::Scale(GetGameObject(), Vector3{kInflated, kInflated, kInflated}, kStepTime);
        co_await WaitForSeconds{kStepTime};
        tween::Tween::Scale(GetGameObject(), Vector3{1.0f, 1.0f, 1.0f}, kStepTime);
        co_await WaitForSeconds{kStepTime};
    }
}
