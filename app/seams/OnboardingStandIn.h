#pragma once
#include "app/seams/IOnboarding.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The onboarding until the account screens exist: starting it opens the registration screen's login
// (the family account's login pop-up). On the onboarding template's root.
class OnboardingStandIn : public engine::MonoBehaviour, public IOnboarding {
public:
    engine::Ref<engine::GameObject> page;  // the one onboarding page; may be null
    bool onBoardingStarted = false;

    static void Reflect(engine::Reflector<OnboardingStandIn>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("page", &OnboardingStandIn::page);
        r.Field("onBoardingStarted", &OnboardingStandIn::onBoardingStarted);
    }

    void ShowOnBoarding() override;
    void HandleOnBoardingPanel(bool shown) override;
    bool OnBoardingStarted() const override { return onBoardingStarted; }
    void Stopcorousel() override {}

protected:
    void Awake() override { IOnboarding::SetCurrent(this); }
    void OnDestroy() override {
        if (IOnboarding::Current() == this) IOnboarding::SetCurrent(nullptr);
    }
};
