#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
}

// The built-in splash animation: waits for its animator to finish and calls back once.
class TovanaSplashAnimation : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::string animationClipName = "SplashAnimation_Stars";

    static void Reflect(engine::Reflector<TovanaSplashAnimation>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("animator", &TovanaSplashAnimation::animator);
        r.Field("animationClipName", &TovanaSplashAnimation::animationClipName);
    }

    // Each frame reads the first layer's current state; waits while length × 0.4 > normalised time
    // (compared in double precision), then calls `onComplete` once. Without an animator it calls at once.
    engine::Sequence CheckAnimationCompleted(std::function<void()> onComplete);
    // Waits while the first layer's current state is not `animationClipName`, then calls with true.
    engine::Sequence CheckAnimationCompleted(std::function<void(bool)> onComplete);
    void CheckForAnimationCOmpleted(std::function<void()> onComplete);
    void CheckForAnimationCOmpleted(std::function<void(bool)> onComplete);
};
