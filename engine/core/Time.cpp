/*
 * Answers clock queries from the current runtime's state, which is looked up again on each call,
 * so the results follow whichever runtime is current. While a fixed step runs, game time and delta
 * time come from the fixed clock instead of the frame's.
 */
#include "engine/core/Time.h"

#include "engine/core/RuntimeState.h"

namespace engine {

namespace {
RuntimeState& S() { return detail::CurrentState(); }
}  // namespace

float Time::GetTime() {
    auto& s = S();
    return float(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::GetDeltaTime() {
    auto& s = S();
    return s.inFixedStep ? s.settings.fixedDeltaTime : s.deltaTime;
}
float Time::GetUnscaledTime() { return float(S().unscaledTime); }
float Time::GetUnscaledDeltaTime() { return S().unscaledDeltaTime; }
float Time::GetRealtimeSinceStartup() { return float(S().realtime); }
float Time::GetFixedDeltaTime() { return S().settings.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps are ignored and the previous step stays.
    if (seconds > 0.0f) S().settings.fixedDeltaTime = seconds;
}
float Time::GetFixedTime() { return float(S().fixedTime); }
float Time::GetTimeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = scale < 0.0f ? 0.0f : scale; }
int Time::GetFrameCount() { return S().frameCount; }
bool Time::InFixedTimeStep() { return S().inFixedStep; }

}  // namespace engine
