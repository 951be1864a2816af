#pragma once

#include "engine/core/Color.h"
#include "world/tweens/UITweener.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Tweens the colour of its object's interface text and image, each when present (clamped lerp).
class TweenTextColor : public UITweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();
    engine::Ref<engine::Text> mText;
    engine::Ref<engine::Image> mImage;

    static void Reflect(engine::Reflector<TweenTextColor>& r);

    // The image's colour, else the text's, else black.
    engine::Color color();
    void color(engine::Color value);
    void OnUpdate(float factor, bool isFinished) override;

    static TweenTextColor* Begin(engine::GameObject* go, float duration, engine::Color color);

private:
    void Find();
};
