#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/tweens/IgnoreTimeScale.h"

#include <cmath>
#include <functional>
#include <string>

namespace AnimationOrTween {
enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };
}

// One tween component animates one property of its object from `from` to `to`. Enabled means running. A Once
// tween finishes at an end: onFinished, then the by-name message callWhenFinished to eventReceiver, then it
// disables itself unless a callback restarted it.
class UITweener : public IgnoreTimeScale {
public:
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    // May combine several callbacks.
    using OnFinished = std::function<void()>;

    OnFinished onFinished;
    // Fires once, at the first sample whose eased value reaches 0.95; cleared after firing.
    OnFinished onMaxValue;
    Method method = Method::Linear;
    Style style = Style::Once;
    engine::AnimationCurve animationCurve = IdentityCurve();
    bool ignoreTimeScale = true;
    float delay = 0;
    float duration = 1;
    bool steeperCurves = false;
    int tweenGroup = 0;
    engine::Ref<engine::GameObject> eventReceiver;
    std::string callWhenFinished;
    bool mStarted = false;
    float mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = 1;
    float mFactor = 0;

    static void Reflect(engine::Reflector<UITweener>& r);

    // The curve through (0, 0) and (1, 1) that maps every value to itself.
    static engine::AnimationCurve IdentityCurve();

    // |1 / duration| (1000 for a duration <= 0), recomputed (forward) only when duration changed.
    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    AnimationOrTween::Direction direction() const {
        return mAmountPerDelta < 0 ? AnimationOrTween::Direction::Reverse : AnimationOrTween::Direction::Forward;
    }

    // Eases the factor, fires onMaxValue, applies the curve and writes the property.
    void Sample(float factor, bool isFinished);
    // Sets the direction, enables and runs one update step at once (also on an inactive object).
    void Play(bool forward);
    // Rewinds to the start of the current direction (the stored rate's sign) and samples it.
    void Reset();
    // Reverses the direction and enables; no step at once.
    void Toggle();
    // One step of the tween's clock (real time unless ignoreTimeScale is false).
    void UpdateStep();

    static float BounceLogic(float val);

    // The object's first T (added when missing) prepared for a new run: duration set, factor 0, forward,
    // style Once, identity curve, callbacks and message cleared. Keeps method, delay, steeperCurves,
    // ignoreTimeScale, tweenGroup and onMaxValue.
    template <class T>
    static T* Begin(engine::GameObject* go, float duration);

    virtual void OnUpdate(float factor, bool isFinished) = 0;

protected:
    // Jump of the Begin overloads that have one: duration <= 0 lands on the end value at once, disabled,
    // with no callback.
    static void JumpIfInstant(UITweener* t, float duration) {
        if (duration <= 0) {
            t->Sample(1, true);
            t->SetEnabled(false);
        }
    }
    // onFinished handler of the fall tweens: `finished`, then the object's first T is removed.
    template <class T>
    static OnFinished RemoveAfter(engine::GameObject* go, OnFinished finished);
    static float Blend(float a, float b, float f) { return a * (1.0f - f) + b * f; }

    void Start() override { UpdateStep(); }
    void Update() override { UpdateStep(); }
    void OnDisable() override { mStarted = false; }

private:
    void Finish();
    bool mRateComputed = false;  // the first use computes the rate whatever mDuration holds
};

template <class T>
T* UITweener::Begin(engine::GameObject* go, float duration) {
    T* c = go->GetComponent<T>();
    if (!c) c = go->AddComponent<T>();
    c->mStarted = false;
    c->duration = duration;
    c->mFactor = 0;
    c->mAmountPerDelta = std::fabs(c->mAmountPerDelta);
    c->style = Style::Once;
    c->animationCurve = IdentityCurve();
    c->onFinished = nullptr;
    c->eventReceiver = nullptr;
    c->callWhenFinished.clear();
    c->SetEnabled(true);
    return c;
}

template <class T>
UITweener::OnFinished UITweener::RemoveAfter(engine::GameObject* go, OnFinished finished) {
    engine::Ref<engine::GameObject> ref(go);
    return [ref, finished = std::move(finished)] {
        if (finished) finished();
        if (engine::GameObject* g = ref.Get())
            if (T* t = g->GetComponent<T>()) engine::Destroy(t);
    };
}
