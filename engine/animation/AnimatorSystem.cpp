#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatorSystem::Add(Animator* animator) {
    if (!animator || animator->registered_) return;
    animator->registered_ = true;
    animators_.emplace_back(animator);
}

void AnimatorSystem::OnStage(FrameStage stage) {
    if (stage != FrameStage::Animation) return;
    float scaled = Time::GetDeltaTime();
    float unscaled = Time::GetUnscaledDeltaTime();
    size_t n = animators_.size();  // entries added by event handlers wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i].Get();
        if (!a || !a->IsActiveAndEnabled()) continue;
        a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    }
    // Drop the destroyed and the switched off; they register again when enabled.
    size_t keep = 0;
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].Get();
        if (a && a->IsActiveAndEnabled()) {
            animators_[keep++] = animators_[i];
        } else if (a) {
            a->registered_ = false;
        }
    }
    animators_.resize(keep);
}

}  // namespace engine
