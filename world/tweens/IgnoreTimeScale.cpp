/*
 * Measures frame steps from the real-time clock, rounding them to whole milliseconds and carrying
 * the rounding error in mActual.
 */
#include "world/tweens/IgnoreTimeScale.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

using namespace engine;

void IgnoreTimeScale::OnActivated() {
    mTimeStarted = true;
    mTimeDelta = 0;
    mTimeStart = Time::GetRealtimeSinceStartup();
}

float IgnoreTimeScale::UpdateRealTimeDelta() {
    mRt = Time::GetRealtimeSinceStartup();
    if (mTimeStarted) {
        mActual += std::max(0.0f, mRt - mTimeStart);
        // With 16.6 ms elapsed the step is 17 ms and mActual keeps -0.4 ms, so the next step comes
        // out shorter.
        mTimeDelta = std::nearbyint(mActual * 1000.0f) * 0.001f;  // default rounding mode: halves to even
        // Subtracted before the cut below, so time beyond one second is not paid out in later
        // frames.
        mActual -= mTimeDelta;
        if (mTimeDelta > 1.0f) mTimeDelta = 1.0f;
        mTimeStart = mRt;
    } else {
        mTimeStarted = true;
        mTimeStart = mRt;
        mTimeDelta = 0;
    }
    return mTimeDelta;
}
