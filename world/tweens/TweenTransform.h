#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "world/tweens/UITweener.h"

// Moves, turns and scales the object from one placement (another object's, or its own as first seen) to
// another's; optionally becomes a child of `to` when finished. Does nothing while `to` is unset.
class TweenTransform : public UITweener {
public:
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    bool parentWhenFinished = false;
    engine::Ref<engine::Transform> mTrans;
    engine::Vector3 mPos{};
    engine::Quaternion mRot{};
    engine::Vector3 mScale{};

    static void Reflect(engine::Reflector<TweenTransform>& r) {
        r.Base<UITweener>();
        r.Field("from", &TweenTransform::from);
        r.Field("to", &TweenTransform::to);
        r.Field("parentWhenFinished", &TweenTransform::parentWhenFinished);
    }

    void OnUpdate(float factor, bool isFinished) override;

    // Both jump when duration <= 0.
    static TweenTransform* Begin(engine::GameObject* go, float duration, engine::Transform* to);
    static TweenTransform* Begin(engine::GameObject* go, float duration, engine::Transform* from, engine::Transform* to);
};
