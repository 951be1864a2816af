#pragma once

#include "engine/core/Transform.h"
#include "world/tweens/UITweener.h"

// The fall of a prop onto a floor, on the game clock: the world y runs from `from` to `to`, kept inside the
// floor's rectangle by the world's depth rule, at the fixed landing depth FinalZ.
class TweenPositionY : public UITweener {
public:
    float from = 0;
    float to = 0;
    int floor = 0;
    engine::Ref<engine::Transform> mTrans;
    float groundZ = 0;
    float FinalZ = 0;

    static void Reflect(engine::Reflector<TweenPositionY>& r) {
        r.Base<UITweener>();
        r.Field("from", &TweenPositionY::from);
        r.Field("to", &TweenPositionY::to);
        r.Field("floor", &TweenPositionY::floor);
    }

    // Needs the root's Zorder (SceneError otherwise).
    void OnUpdate(float factor, bool isFinished) override;

    // FinalZ = the object's ordered depth at (x, to) in Idle plus groundZ (the object needs an OrderedObject).
    // When finished: `finished`, then the component is removed. Jumps when duration <= 0.
    static TweenPositionY* Begin(engine::GameObject* go, float duration, float from, float to, float groundZ,
                                 bool destroyafter, Method method, OnFinished finished, int floor);
    // As above; maxValue fires when the eased fall is 95 % done.
    static TweenPositionY* Begin(engine::GameObject* go, float duration, float from, float to, float groundZ,
                                 bool destroyafter, Method method, OnFinished finished, OnFinished maxValue, int floor);
};
