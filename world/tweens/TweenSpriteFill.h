#pragma once

#include "world/tweens/UITweener.h"

#include <memory>

namespace engine {
struct Material;
}

// Tweens the float "_Alpha" of its renderer's own material instance (a blend, unclamped).
class TweenSpriteFill : public UITweener {
public:
    float from = 0;
    float to = 0;
    std::shared_ptr<engine::Material> mMat;

    static void Reflect(engine::Reflector<TweenSpriteFill>& r);

    // 0 without a renderer; writing without one does nothing.
    float Fill();
    void Fill(float value);
    void OnUpdate(float factor, bool isFinished) override;

    // When it finishes: `finished` (when given), then the object's first TweenSpriteFill is removed. Jumps
    // when duration <= 0 (and then stays, disabled).
    static TweenSpriteFill* Begin(engine::GameObject* go, float duration, float from, float to, OnFinished finished);

private:
    engine::Material* Element();
};
