#pragma once

#include "engine/core/Transform.h"
#include "world/tweens/UITweener.h"

// Tweens the local y; local x and z stay. Scenes place it; code drives it with Play and Reset.
class TweenPositionY_NoOrder : public UITweener {
public:
    float from = 0;
    float to = 0;
    engine::Ref<engine::Transform> mTrans;

    static void Reflect(engine::Reflector<TweenPositionY_NoOrder>& r) {
        r.Base<UITweener>();
        r.Field("from", &TweenPositionY_NoOrder::from);
        r.Field("to", &TweenPositionY_NoOrder::to);
    }

    void OnUpdate(float factor, bool isFinished) override;
};
