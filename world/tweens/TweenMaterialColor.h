#pragma once

#include "engine/core/Color.h"
#include "world/tweens/UITweener.h"

#include <memory>

namespace engine {
struct Material;
}

// Tweens the main colour of its renderer's shared material: every object sharing it changes (clamped lerp).
class TweenMaterialColor : public UITweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();
    std::shared_ptr<engine::Material> mMat;

    static void Reflect(engine::Reflector<TweenMaterialColor>& r);

    // Black without a material; writing without one does nothing.
    engine::Color color();
    void color(engine::Color value);
    void OnUpdate(float factor, bool isFinished) override;

    static TweenMaterialColor* Begin(engine::GameObject* go, float duration, engine::Color color);

private:
    engine::Material* Element();
};
