/*
 * Moves an object between two world positions. Begin stores the ends and timing, and OnUpdate
 * blends them and writes the result through a cached transform, so a moving parent does not shift
 * the path.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "world/tweens/UITweener.h"

// Tweens the world position (blend, unclamped).
class TweenPosition : public UITweener {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};
    engine::Ref<engine::Transform> mTrans;

    static void Reflect(engine::Reflector<TweenPosition>& r) {
        r.Base<UITweener>();
        r.Field("from", &TweenPosition::from);
        r.Field("to", &TweenPosition::to);
    }

    engine::Vector3 position() { return Trans()->GetPosition(); }
    void position(engine::Vector3 value) { Trans()->SetPosition(value); }
    void OnUpdate(float factor, bool isFinished) override {
        (void)isFinished;
        // Halfway from x 4 to x 8 gives 6; a factor of 1.25 gives 9, past the target.
        position(from * (1.0f - factor) + to * factor);
    }

    // Overloads jump when duration <= 0: the object lands on pos at once and no callback runs.
    static TweenPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 pos, engine::Vector3 from);
    // The target is passed before the start, unlike in TweenLocalPosition::Begin.
    static TweenPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 pos, engine::Vector3 from,
                                OnFinished del, Method method);
    // The first float is the delay, the second the duration.
    static TweenPosition* Begin(engine::GameObject* go, float delay, float duration, engine::Vector3 pos,
                                engine::Vector3 from, OnFinished del, Method method);

private:
    // Fetches the transform when the Ref is empty and otherwise reuses it.
    engine::Transform* Trans() {
        if (!mTrans) mTrans = GetTransform();
        return mTrans.Get();
    }
};
