/*
 * Moves an object between two positions in its parent's space. A Begin overload or a driver
 * component sets the ends and timing, and OnUpdate then turns the factor it receives into a
 * position, written through a cached transform.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "world/tweens/UITweener.h"

// Tweens the local position (blend, unclamped).
class TweenLocalPosition : public UITweener {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};
    engine::Ref<engine::Transform> mTrans;

    static void Reflect(engine::Reflector<TweenLocalPosition>& r) {
        r.Base<UITweener>();
        r.Field("from", &TweenLocalPosition::from);
        r.Field("to", &TweenLocalPosition::to);
    }

    engine::Vector3 position() { return Trans()->GetLocalPosition(); }
    void position(engine::Vector3 value) { Trans()->SetLocalPosition(value); }
    void OnUpdate(float factor, bool isFinished) override {
        (void)isFinished;
        // Gives exactly `from` at 0 and `to` at 1. From x 0 to x 10, a factor of 1.1 gives 11, so
        // an overshooting curve passes the target.
        position(from * (1.0f - factor) + to * factor);
    }

    // Overloads without a start value start from the current local position; all jump when duration <= 0.
    static TweenLocalPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 pos);
    static TweenLocalPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 pos, Method method);
    static TweenLocalPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 pos, OnFinished del,
                                     Method method);
    // The start comes before the target here, the reverse of TweenPosition::Begin; both are
    // Vector3, so a swap compiles silently.
    static TweenLocalPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 from, engine::Vector3 pos,
                                     OnFinished del, Method method);
    // The delay comes before the duration.
    static TweenLocalPosition* Begin(engine::GameObject* go, float delay, float duration, engine::Vector3 from,
                                     engine::Vector3 pos, OnFinished del, Method method);

private:
    // Looked up on first use and again whenever the Ref is empty.
    engine::Transform* Trans() {
        if (!mTrans) mTrans = GetTransform();
        return mTrans.Get();
    }
};
