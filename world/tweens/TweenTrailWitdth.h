#pragma once

#include "world/tweens/UITweener.h"

namespace engine {
class TrailRenderer;
}

// Tweens the width of its object's trail (clamped lerp): start width = value, end width = value / 10.
class TweenTrailWitdth : public UITweener {
public:
    float from = 0;
    float to = 0;
    engine::Ref<engine::TrailRenderer> mTrail;

    static void Reflect(engine::Reflector<TweenTrailWitdth>& r);

    // The start width; 0.1 without a trail. Writing without one does nothing.
    float color();
    void color(float value);
    void OnUpdate(float factor, bool isFinished) override;

    static TweenTrailWitdth* Begin(engine::GameObject* go, float duration, float start, float target);

private:
    engine::TrailRenderer* Element();
};
