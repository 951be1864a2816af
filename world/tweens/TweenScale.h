/*
 * Moves a Transform's local scale from one vector to another over the base class's run. UITweener
 * eases the elapsed fraction and hands it to OnUpdate, which blends the two ends and writes the
 * result through the scale setter. Getter and setter share one Transform reference, looked up on
 * first use and kept in mTrans.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "world/tweens/UITweener.h"

// Tweens the local scale (blend, unclamped).
class TweenScale : public UITweener {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};
    engine::Ref<engine::Transform> mTrans;

    static void Reflect(engine::Reflector<TweenScale>& r) {
        r.Base<UITweener>();
        r.Field("from", &TweenScale::from);
        r.Field("to", &TweenScale::to);
    }

    engine::Vector3 scale() { return Trans()->GetLocalScale(); }
    void scale(engine::Vector3 value) { Trans()->SetLocalScale(value); }
    void OnUpdate(float factor, bool isFinished) override {
        (void)isFinished;
        // A curve that rises past 1 overshoots: from 1 to 2 at factor 1.2 gives 1 * -0.2 + 2 * 1.2
        // = 2.2.
        scale(from * (1.0f - factor) + to * factor);
    }

    // No overload jumps: a duration <= 0 runs at 1000 per second and finishes (with callbacks) at the first
    // update whose clock has advanced.
    static TweenScale* Begin(engine::GameObject* go, float duration, engine::Vector3 end);
    static TweenScale* Begin(engine::GameObject* go, float duration, engine::Vector3 end, OnFinished del);
    static TweenScale* Begin(engine::GameObject* go, float duration, engine::Vector3 start, engine::Vector3 end,
                             OnFinished del);
    static TweenScale* Begin(engine::GameObject* go, float duration, engine::Vector3 start, engine::Vector3 end,
                             float delay, Method method);
    // The end scale comes before the start here, the reverse of the overload with a delay; swapped
    // arguments still compile.
    static TweenScale* Begin(engine::GameObject* go, float duration, engine::Vector3 end, engine::Vector3 start,
                             engine::AnimationCurve curve);

private:
    engine::Transform* Trans() {
        if (!mTrans) mTrans = GetTransform();
        return mTrans.Get();
    }
};
