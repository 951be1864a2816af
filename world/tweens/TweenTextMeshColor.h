#pragma once

#include "engine/core/Color.h"
#include "world/tweens/UITweener.h"

#include <string>

namespace engine {
class TextMesh;
}

// Tweens the colour of its object's text mesh (clamped lerp).
class TweenTextMeshColor : public UITweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();
    engine::Ref<engine::TextMesh> mText;

    static void Reflect(engine::Reflector<TweenTextMeshColor>& r);

    // Black without a text mesh; writing without one does nothing.
    engine::Color color();
    void color(engine::Color value);
    void OnUpdate(float factor, bool isFinished) override;

    // Writes `text` to owner's text mesh (cached in `cache`), when it has one.
    static void WriteText(engine::Component* owner, engine::Ref<engine::TextMesh>& cache, const std::string& text);

    static TweenTextMeshColor* Begin(engine::GameObject* go, float duration, engine::Color color);

private:
    engine::TextMesh* Element();
};
