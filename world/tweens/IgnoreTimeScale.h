#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// A real-time clock that ignores the game's time scale. Steps are whole milliseconds (halves to even), the
// remainder carried to the next frame; a step above 1 s is cut to 1 s and the excess dropped.
class IgnoreTimeScale : public engine::MonoBehaviour {
public:
    float mRt = 0;
    float mTimeStart = 0;
    float mTimeDelta = 0;
    float mActual = 0;
    bool mTimeStarted = false;

    static void Reflect(engine::Reflector<IgnoreTimeScale>& r) { r.Base<engine::MonoBehaviour>(); }

    float realTime() const { return mRt; }
    float realTimeDelta() const { return mTimeDelta; }

    // Restarts the clock; runs whenever the component becomes enabled.
    virtual void OnActivated();
    // Advances the clock and returns this frame's step.
    float UpdateRealTimeDelta();

protected:
    void OnEnable() override { OnActivated(); }
};
