#pragma once
#include "engine/core/Ref.h"

// What the root controller uses of the first-run onboarding.
class IOnboarding {
public:
    virtual ~IOnboarding() = default;
    // Starts or resumes the onboarding and marks it started.
    virtual void ShowOnBoarding() = 0;
    // Shows or hides the current onboarding page.
    virtual void HandleOnBoardingPanel(bool shown) = 0;
    virtual bool OnBoardingStarted() const = 0;
    // Stops the "GetStarted" page's carousel.
    virtual void Stopcorousel() = 0;

    static IOnboarding* Current() { return current_.Get(); }
    static void SetCurrent(IOnboarding* onboarding) { current_ = engine::Ref<IOnboarding>(onboarding); }

private:
    static inline engine::Ref<IOnboarding> current_;
};
