#pragma once

#include "world/tweens/UITweener.h"

#include <memory>

namespace engine {
struct Material;
}

// Tweens the x of the main-texture offset of its renderer's shared material (clamped lerp); y stays.
class TweenUVOffset : public UITweener {
public:
    float from = 0;
    float to = 1;
    std::shared_ptr<engine::Material> mMat;

    static void Reflect(engine::Reflector<TweenUVOffset>& r);

    // 0 without a material; writing without one does nothing.
    float Offset();
    void Offset(float value);
    void OnUpdate(float factor, bool isFinished) override;

    // The target comes first; jumps when duration <= 0.
    static TweenUVOffset* Begin(engine::GameObject* go, float duration, float target, float start);

private:
    engine::Material* Element();
};
