/*
 * Turns elapsed time into an eased factor and passes it to the subclass through OnUpdate.
 * UpdateStep advances mFactor by rate times delta and applies the style at the ends, then calls
 * Sample, or Finish once a Once tween has passed an end. The direction is the sign of
 * mAmountPerDelta, shared by Play, Toggle, Reset and the PingPong branch; a changed duration
 * recomputes the rate as positive and so loses a reversal.
 */
#include "world/tweens/UITweener.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include <numbers>

using namespace engine;

void UITweener::Reflect(Reflector<UITweener>& r) {
    r.Base<IgnoreTimeScale>();
    r.Field("method", &UITweener::method);
    r.Field("style", &UITweener::style);
    r.Field("animationCurve", &UITweener::animationCurve);
    r.Field("ignoreTimeScale", &UITweener::ignoreTimeScale);
    r.Field("delay", &UITweener::delay);
    r.Field("duration", &UITweener::duration);
    r.Field("steeperCurves", &UITweener::steeperCurves);
    r.Field("tweenGroup", &UITweener::tweenGroup);
    r.Field("eventReceiver", &UITweener::eventReceiver);
    r.Field("callWhenFinished", &UITweener::callWhenFinished);
    r.Method("Play", &UITweener::Play);
    r.Method("Reset", &UITweener::Reset);
    r.Method("Toggle", &UITweener::Toggle);
}

AnimationCurve UITweener::IdentityCurve() { return AnimationCurve{{0, 0, 0, 1}, {1, 1, 1, 0}}; }

float UITweener::amountPerDelta() {
    if (mDuration != duration || !mRateComputed) {
        mRateComputed = true;
        mDuration = duration;
        mAmountPerDelta = duration > 0 ? std::fabs(1.0f / duration) : 1000.0f;
    }
    return mAmountPerDelta;
}

float UITweener::BounceLogic(float x) {
    if (x < 0.363636f) return 7.5625f * x * x;
    if (x < 0.727272f) {
        x -= 0.545454f;
        return 7.5625f * x * x + 0.75f;
    }
    if (x < 0.90909f) {
        x -= 0.818181f;
        return 7.5625f * x * x + 0.9375f;
    }
    x -= 0.9545454f;
    return 7.5625f * x * x + 0.984375f;
}

void UITweener::Sample(float factor, bool isFinished) {
    constexpr float pi = std::numbers::pi_v<float>;
    float v = Mathf::Clamp01(factor);
    switch (method) {
        case Method::EaseIn:
            v = steeperCurves ? v * v : 1.0f - std::sin(0.5f * pi * (1.0f - v));
            break;
        case Method::EaseOut:
            v = steeperCurves ? 1.0f - (1.0f - v) * (1.0f - v) : std::sin(0.5f * pi * v);
            break;
        case Method::EaseInOut:
            if (steeperCurves) {
                // Works on -1..1 so both halves mirror each other: v = 0.25 gives w = -0.5 and s =
                // -1, then w = 0.5, then 0.75, and the result is 0.125.
                float w = v * 2.0f - 1.0f;
                float s = w >= 0 ? 1.0f : -1.0f;
                w = 1.0f - std::fabs(w);
                w = 1.0f - w * w;
                v = s * w * 0.5f + 0.5f;
            } else {
                v = v - std::sin(2.0f * pi * v) / (2.0f * pi);
            }
            break;
        case Method::BounceIn: v = BounceLogic(v); break;
        case Method::BounceOut: v = 1.0f - BounceLogic(1.0f - v); break;
        case Method::Linear: break;
    }
    // Tests the eased value before the curve is applied, so the curve has no influence on when
    // this fires.
    if (v >= 0.95f && onMaxValue) {
        OnFinished cb = onMaxValue;  // the callback may assign a new one
        cb();
        onMaxValue = nullptr;
    }
    if (animationCurve.length() > 0) v = animationCurve.Evaluate(v);
    OnUpdate(v, isFinished);
}

void UITweener::UpdateStep() {
    float delta, time;
    if (ignoreTimeScale) {
        delta = UpdateRealTimeDelta();
        time = mRt;
    } else {
        delta = Time::GetDeltaTime();
        time = Time::GetTime();
    }
    // OnDisable clears mStarted, so the delay counts from the first step after each enabling, not
    // from the call to Begin. Until it has passed, the property is not written.
    if (!mStarted) {
        mStarted = true;
        mStartTime = time + delay;
    }
    if (time < mStartTime) return;
    mFactor += amountPerDelta() * delta;
    switch (style) {
        case Style::Loop:
            if (mFactor > 1) mFactor -= std::floor(mFactor);
            break;
        case Style::PingPong:
            if (mFactor > 1) {
                // Reflects the overshoot: 1.2 becomes 0.8. The flipped rate persists because
                // amountPerDelta returns the stored value while duration is unchanged.
                mFactor = 1.0f - (mFactor - std::floor(mFactor));
                mAmountPerDelta = -mAmountPerDelta;
            } else if (mFactor < 0) {
                mFactor = -mFactor;
                mFactor -= std::floor(mFactor);
                mAmountPerDelta = -mAmountPerDelta;
            }
            break;
        case Style::Once:
            if (mFactor > 1 || mFactor < 0) {
                Finish();
                return;
            }
            break;
    }
    Sample(mFactor, false);
}

void UITweener::Finish() {
    // Lands exactly on 0 or 1, which the equality tests at the end rely on.
    mFactor = Mathf::Clamp01(mFactor);
    Sample(mFactor, true);
    if (onFinished) {
        OnFinished cb = onFinished;  // a restart inside clears the stored one
        cb();
    }
    if (GameObject* receiver = eventReceiver.Get(); receiver && !callWhenFinished.empty())
        receiver->SendMessage(callWhenFinished, Value(static_cast<Object*>(this)));
    // A callback that called Begin leaves factor 0 with a positive rate, and one that called
    // Toggle at factor 1 leaves a negative rate. Neither matches, so the restarted tween stays
    // enabled.
    if ((mFactor == 1.0f && mAmountPerDelta > 0) || (mFactor == 0.0f && mAmountPerDelta < 0)) SetEnabled(false);
}

void UITweener::Play(bool forward) {
    // Reading the rate first settles a pending recompute, which would otherwise overwrite the
    // chosen sign inside UpdateStep.
    float r = std::fabs(amountPerDelta());
    mAmountPerDelta = forward ? r : -r;
    SetEnabled(true);
    UpdateStep();
}

void UITweener::Reset() {
    mStarted = false;
    mFactor = mAmountPerDelta < 0 ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void UITweener::Toggle() {
    float r = amountPerDelta();
    // At factor 0 the tween goes forward whatever the old sign was; above 0 the sign flips.
    mAmountPerDelta = mFactor > 0 ? -r : std::fabs(r);
    SetEnabled(true);
}
