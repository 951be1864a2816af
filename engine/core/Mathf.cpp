/*
 * Provides the angle wrapping, rounding and spring smoothing behind the scalar helpers, plus the
 * vector springs. Repeat is the base of the periodic functions: PingPong and DeltaAngle wrap
 * through it, and DeltaAngle gives the angle functions their short way round. No state is kept
 * here. A spring's velocity belongs to the caller, who must pass the same variable on each call.
 */
#include "engine/core/Mathf.h"

#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <algorithm>

namespace engine {

float Mathf::Round(float f) {
    float r = std::round(f);  // halves away from zero
    // For a tie, f / 2 ends in .25 or .75 and so is never a tie itself: 2.5 gives round(1.25) * 2
    // = 2, and 3.5 gives round(1.75) * 2 = 4.
    if (std::fabs(f - std::trunc(f)) == 0.5f) r = 2.0f * std::round(f * 0.5f);
    // Negative zero compares equal to 0 and is replaced by plain 0.
    return r == 0.0f ? 0.0f : r;
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor, unlike truncation, wraps negative input upward: Repeat(-30, 360) is -30 + 360 = 330.
    // The clamp absorbs rounding error at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds a period of 2 * length about its middle: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns the caller's target exactly, not an equivalent such as 370 for 10.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
    // The denormal floor lets 0 match 0, as a purely relative tolerance would be 0 and fail the
    // strict comparison.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Without elapsed time nothing moves; dividing by it below would make the velocity NaN.
    if (!(deltaTime > 0.0f)) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x): x = 1 gives 1 / 2.715, about 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Leftover velocity would carry the next call past the target.
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::GetDeltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Moves the target to its nearest equivalent, so 350 to 10 springs toward 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // Subtracting one first keeps exact powers: 8 becomes 7, fills to 7 and returns 8, while 5
    // becomes 4, fills to 7 and also returns 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

// Vector forms: the same spring on each component, with the overshoot guard on the whole vector.
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    Vector3 v = currentVelocity;
    Vector3 r = Vector3::SmoothDamp(current, target, v, smoothTime, maxSpeed, deltaTime);
    // The spring updated only the Vector3 copy, so the velocity must be copied back.
    currentVelocity = v;
    return r;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTarget = target;
    // Limits the length rather than each component, which keeps the direction.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Positive once the output lies beyond the target in the direction of travel.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
