/*
 * Polls the splash animator once a frame and reports when the wait is over. The type of the
 * callback selects the test: one without arguments waits on the state's time, one taking a bool
 * waits for the state's name.
 */
#include "app/startup/TovanaSplashAnimation.h"

#include "engine/animation/Animator.h"

engine::Sequence TovanaSplashAnimation::CheckAnimationCompleted(std::function<void()> onComplete) {
    for (;;) {
        // Fetched anew each frame, so losing the animator ends the wait and the callback still
        // runs.
        engine::Animator* a = animator.Get();
        if (!a) break;
        const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        // A length of 5 gives a limit of 2.0: at 1.9 the wait goes on, at 2.0 it ends.
        if (!(double(info.length) * 0.4 > double(info.normalizedTime))) break;
        co_await engine::NextFrame{};
    }
    if (onComplete) onComplete();
}

engine::Sequence TovanaSplashAnimation::CheckAnimationCompleted(std::function<void(bool)> onComplete) {
    for (;;) {
        engine::Animator* a = animator.Get();
        if (!a || a->GetCurrentAnimatorStateInfo(0).IsName(animationClipName)) break;
        co_await engine::NextFrame{};
    }
    if (onComplete) onComplete(true);
}

void TovanaSplashAnimation::CheckForAnimationCOmpleted(std::function<void()> onComplete) {
    StartCoroutine(CheckAnimationCompleted(std::move(onComplete)));
}

void TovanaSplashAnimation::CheckForAnimationCOmpleted(std::function<void(bool)> onComplete) {
    StartCoroutine(CheckAnimationCompleted(std::move(onComplete)));
}
