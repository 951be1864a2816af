#pragma once

namespace engine {

// The current runtime's clocks, in seconds. Game time is scaled by the time scale; unscaled and real time are
// not. Real time is a separate clock (the test runtime can move it alone).
class Time {
public:
    static float GetTime();
    static float GetDeltaTime();
    static float GetUnscaledTime();
    static float GetUnscaledDeltaTime();
    static float GetRealtimeSinceStartup();
    static float GetFixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float GetFixedTime();
    static float GetTimeScale();
    // Negative values are clamped to 0.
    static void SetTimeScale(float scale);
    static int GetFrameCount();
    // True while FixedUpdate and the fixed step run.
    static bool InFixedTimeStep();
};

}  // namespace engine
