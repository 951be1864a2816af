#pragma once

#include "world/tweens/UITweener.h"

namespace engine {
class Image;
}

// Tweens the fill amount of its object's interface image (clamped lerp).
class TweenFillAmount : public UITweener {
public:
    float from = 0;
    float to = 1;
    engine::Ref<engine::Image> mImage;

    static void Reflect(engine::Reflector<TweenFillAmount>& r);

    // 0 without an image; writing without one does nothing.
    float fillAmount();
    void fillAmount(float value);
    void OnUpdate(float factor, bool isFinished) override;

    // From the current fill; jumps when duration <= 0.
    static TweenFillAmount* Begin(engine::GameObject* go, float duration, float fill);
    static TweenFillAmount* Begin(engine::GameObject* go, float duration, float fill, float delay);
    // From `start`; never jumps: a duration <= 0 lands on the first update after the delay.
    static TweenFillAmount* Begin(engine::GameObject* go, float duration, float start, float fill, float delay);

private:
    engine::Image* Element();
};
