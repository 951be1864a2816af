#pragma once

#include "engine/core/Vector3.h"
#include "world/tweens/UITweener.h"

#include <vector>

class MovingObject;

// Tweens the grab offset of every MovingObject of its object (clamped lerp): the pick-up lift of a drag.
class TweenStartDragOffset : public UITweener {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};

    static void Reflect(engine::Reflector<TweenStartDragOffset>& r);

    // The first MovingObject's offset, zero without one; writing sets it on every one.
    engine::Vector3 color();
    void color(engine::Vector3 value);
    void OnUpdate(float factor, bool isFinished) override;

    // From the current offset; jumps when duration <= 0.
    static TweenStartDragOffset* Begin(engine::GameObject* go, float duration, engine::Vector3 color);
    // From `from`, easing out; jumps when duration <= 0.
    static TweenStartDragOffset* Begin(engine::GameObject* go, float duration, engine::Vector3 from,
                                       engine::Vector3 to);
};
