#pragma once

#include "engine/core/Rect.h"
#include "world/tweens/UITweener.h"

namespace engine {
class Camera;
}

// Tweens the viewport rectangle of its object's camera (a blend: an overshooting curve overshoots).
class TweenCameraRect : public UITweener {
public:
    engine::Rect from{};
    engine::Rect to{};
    engine::Ref<engine::Camera> mTrans;

    static void Reflect(engine::Reflector<TweenCameraRect>& r);

    // The object's camera, cached on first use; null without one.
    engine::Camera* cachedCamera();
    // (0, 0, 0, 0) without a camera; writing without one does nothing.
    engine::Rect ViewportRect();
    void ViewportRect(engine::Rect value);
    void OnUpdate(float factor, bool isFinished) override;

    // Jumps when duration <= 0.
    static TweenCameraRect* Begin(engine::GameObject* go, float duration, engine::Rect to, engine::Rect from);
};
