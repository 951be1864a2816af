#pragma once
#include "engine/core/Ref.h"

// What the account, dashboard and question screens use of the home screen's tweens and mascot, which sit
// below them; the older home screen fills it.
class IHomeGameScreenTweens {
public:
    virtual ~IHomeGameScreenTweens() = default;
    // Shows or hides the home screen's touch-blocking object.
    virtual void HandleRayCast(bool raised) = 0;
    // The mascot's idle behaviour off, and back on.
    virtual void StopMascot() = 0;
    virtual void ResumeMascot() = 0;
    // The older home screen's component switched off, and its per-frame work (the mascot's boredom) with it.
    virtual void SwitchOff() = 0;

    static IHomeGameScreenTweens* Current() { return current_.Get(); }
    static void SetCurrent(IHomeGameScreenTweens* tweens) { current_ = engine::Ref<IHomeGameScreenTweens>(tweens); }

private:
    static inline engine::Ref<IHomeGameScreenTweens> current_;
};
