/*
 * Adds a signed step to an angle offset each frame and applies it on top of the angle read at
 * start.
 */
#include "services/uikit/effects/RotatingBackground.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace Zib {

void RotatingBackground::Start() { initialAngle = GetTransform()->GetEulerAngles().z; }

void RotatingBackground::Update() {
    const float step = Time::GetTimeScale() == 0.0f ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    angleTilt += isIncreasing ? rotationSpeed * step : -rotationSpeed * step;
    // At the default limit of 360 a tilt of 361 becomes 1, the same orientation, so the turn shows
    // no jump.
    if (angleTilt >= maxAngleTilt) {
        angleTilt -= maxAngleTilt;
        if (flip) isIncreasing = false;
    }
    if (angleTilt <= -maxAngleTilt) {
        angleTilt += maxAngleTilt;
        if (flip) isIncreasing = true;
    }
    // The whole rotation is written, so x and y are held at 0.
    GetTransform()->SetEulerAngles({0.0f, 0.0f, initialAngle + angleTilt});
}

}  // namespace Zib
