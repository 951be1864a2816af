// Begin overloads of the position and scale tweens.
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenScale.h"

using namespace engine;

// The target comes before the start. Both are Vector3, so swapped arguments compile and play the
// move backward.
TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, Vector3 from) {
    TweenPosition* t = UITweener::Begin<TweenPosition>(go, duration);
    t->from = from;
    t->to = pos;
    // Must follow the assignment of `to`, since with a duration <= 0 the object is placed there at
    // once.
    JumpIfInstant(t, duration);
    return t;
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, Vector3 from, OnFinished del,
                                    Method method) {
    TweenPosition* t = UITweener::Begin<TweenPosition>(go, duration);
    t->from = from;
    t->to = pos;
    t->onFinished = std::move(del);
    t->method = method;
    JumpIfInstant(t, duration);
    return t;
}

// The delay comes before the duration, and both are floats, so their order is easy to mix up. With
// a duration <= 0 the object lands on pos at once, without waiting for the delay.
TweenPosition* TweenPosition::Begin(GameObject* go, float delay, float duration, Vector3 pos, Vector3 from,
                                    OnFinished del, Method method) {
    TweenPosition* t = UITweener::Begin<TweenPosition>(go, duration);
    t->from = from;
    t->to = pos;
    t->onFinished = std::move(del);
    t->method = method;
    t->delay = delay;
    JumpIfInstant(t, duration);
    return t;
}

TweenLocalPosition* TweenLocalPosition::Begin(GameObject* go, float duration, Vector3 pos) {
    TweenLocalPosition* t = UITweener::Begin<TweenLocalPosition>(go, duration);
    // Read at the call, not when the tween first updates; a move made by other code in between is
    // overwritten.
    t->from = t->position();
    t->to = pos;
    JumpIfInstant(t, duration);
    return t;
}

TweenLocalPosition* TweenLocalPosition::Begin(GameObject* go, float duration, Vector3 pos, Method method) {
    TweenLocalPosition* t = UITweener::Begin<TweenLocalPosition>(go, duration);
    t->from = t->position();
    t->to = pos;
    t->method = method;
    JumpIfInstant(t, duration);
    return t;
}

// As the shorter overloads, with a callback. A jump does not run it, so a caller passing a
// duration <= 0 must do the follow-up work itself.
TweenLocalPosition* TweenLocalPosition::Begin(GameObject* go, float duration, Vector3 pos, OnFinished del,
                                              Method method) {
    TweenLocalPosition* t = UITweener::Begin<TweenLocalPosition>(go, duration);
    t->from = t->position();
    t->to = pos;
    t->onFinished = std::move(del);
    t->method = method;
    JumpIfInstant(t, duration);
    return t;
}

// Takes the start before the target, unlike TweenPosition::Begin. The object need not stand at
// `from` when this is called.
TweenLocalPosition* TweenLocalPosition::Begin(GameObject* go, float duration, Vector3 from, Vector3 pos,
                                              OnFinished del, Method method) {
    TweenLocalPosition* t = UITweener::Begin<TweenLocalPosition>(go, duration);
    t->from = from;
    t->to = pos;
    t->onFinished = std::move(del);
    t->method = method;
    JumpIfInstant(t, duration);
    return t;
}

// Here the delay precedes the duration, while the TweenScale overload with a delay takes it after
// the end value.
TweenLocalPosition* TweenLocalPosition::Begin(GameObject* go, float delay, float duration, Vector3 from, Vector3 pos,
                                              OnFinished del, Method method) {
    TweenLocalPosition* t = UITweener::Begin<TweenLocalPosition>(go, duration);
    t->from = from;
    t->to = pos;
    t->onFinished = std::move(del);
    t->method = method;
    t->delay = delay;
    JumpIfInstant(t, duration);
    return t;
}

// Starts from the current scale. None of the TweenScale overloads calls JumpIfInstant, so a
// duration <= 0 is not handled specially here.
TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 end) {
    TweenScale* t = UITweener::Begin<TweenScale>(go, duration);
    t->from = t->scale();
    t->to = end;
    return t;
}

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 end, OnFinished del) {
    TweenScale* t = UITweener::Begin<TweenScale>(go, duration);
    t->from = t->scale();
    t->to = end;
    t->onFinished = std::move(del);
    return t;
}

// Start before end, with a callback; the current scale is not read.
TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 start, Vector3 end, OnFinished del) {
    TweenScale* t = UITweener::Begin<TweenScale>(go, duration);
    t->from = start;
    t->to = end;
    t->onFinished = std::move(del);
    return t;
}

// Sets a delay and an easing method but no callback; onFinished is not assigned here.
TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 start, Vector3 end, float delay, Method method) {
    TweenScale* t = UITweener::Begin<TweenScale>(go, duration);
    t->from = start;
    t->to = end;
    t->delay = delay;
    t->method = method;
    return t;
}

// The end comes before the start, the reverse of the two overloads above. To grow from 0 to 1,
// pass 1 first and then 0.
TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 end, Vector3 start, AnimationCurve curve) {
    TweenScale* t = UITweener::Begin<TweenScale>(go, duration);
    t->from = start;
    t->to = end;
    t->animationCurve = std::move(curve);
    return t;
}
