#pragma once

#include "engine/core/Color.h"
#include "world/tweens/UITweener.h"

#include <vector>

namespace engine {
class Image;
}

// Tweens the colour of a list of interface images set in the scene (clamped lerp).
class TweenUIArrayColor : public UITweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();
    std::vector<engine::Ref<engine::Image>> mImage = std::vector<engine::Ref<engine::Image>>(1);

    static void Reflect(engine::Reflector<TweenUIArrayColor>& r);

    // The first image's colour; black for an empty list or a missing first entry.
    engine::Color color();
    // Sets every entry that is present.
    void color(engine::Color value);
    void OnUpdate(float factor, bool isFinished) override;

    static TweenUIArrayColor* Begin(engine::GameObject* go, float duration, engine::Color color);
};
