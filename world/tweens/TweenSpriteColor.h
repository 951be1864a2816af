#pragma once

#include "engine/core/Color.h"
#include "world/tweens/UITweener.h"

namespace engine {
class SpriteRenderer;
}

// Tweens the tint of its object's sprite renderer (clamped lerp).
class TweenSpriteColor : public UITweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();
    engine::Ref<engine::SpriteRenderer> mImage;

    static void Reflect(engine::Reflector<TweenSpriteColor>& r);

    // Black without a renderer; writing without one does nothing.
    engine::Color color();
    void color(engine::Color value);
    void OnUpdate(float factor, bool isFinished) override;

    static TweenSpriteColor* Begin(engine::GameObject* go, float duration, engine::Color color);

private:
    engine::SpriteRenderer* Element();
};
