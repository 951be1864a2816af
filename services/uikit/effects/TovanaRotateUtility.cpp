/*
 * Applies a small rotation scaled by the frame time, skipping frames without a target.
 */
#include "services/uikit/effects/TovanaRotateUtility.h"

#include "engine/core/Time.h"

using namespace engine;

void TovanaRotateUtility::Update() {
    if (Transform* t = target.Get()) t->Rotate(Vector3{0.0f, 0.0f, -Speed * Time::GetDeltaTime()});
}
