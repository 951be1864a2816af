#pragma once

#include "engine/core/Transform.h"
#include "world/tweens/UITweener.h"

// Tweens the world x; y and z stay.
class TweenPositionX : public UITweener {
public:
    float from = 0;
    float to = 0;
    engine::Ref<engine::Transform> mTrans;

    static void Reflect(engine::Reflector<TweenPositionX>& r) {
        r.Base<UITweener>();
        r.Field("from", &TweenPositionX::from);
        r.Field("to", &TweenPositionX::to);
    }

    void OnUpdate(float factor, bool isFinished) override;

    // When finished: `finished`, then the component is removed (whatever destroyafter says). Jumps when
    // duration <= 0, and then the component stays, disabled.
    static TweenPositionX* Begin(engine::GameObject* go, float duration, float from, float to, bool destroyafter,
                                 Method method, OnFinished finished);
};
