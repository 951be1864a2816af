/*
 * Starts the onboarding by activating its object and page, then handing over to the login screen.
 */
#include "app/seams/OnboardingStandIn.h"

#include "app/seams/RegistrationScreenStandIn.h"

#include "engine/core/Debug.h"

void OnboardingStandIn::ShowOnBoarding() {
    GetGameObject()->SetActive(true);
    // Set before the login opens, so code reached from there already reads OnBoardingStarted() as
    // true.
    onBoardingStarted = true;
    HandleOnBoardingPanel(true);
    if (RegistrationScreenStandIn* registration = RegistrationScreenStandIn::Instance.Get())
        registration->GoToLoginScreen();
    else
        engine::Debug::LogWarning("OnboardingStandIn: no registration screen to open");
}

void OnboardingStandIn::HandleOnBoardingPanel(bool shown) {
    if (engine::GameObject* p = page.Get()) p->SetActive(shown);
}
