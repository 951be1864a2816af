#pragma once
#include "accounts/onboarding/DynamicOnBoardingPanels.h"

// The plan panel: the remote plan lines ("Onboarding"/"PlanText") filled with the grade, the subject or the
// e-mail once the default profile exists. Its continue ends the onboarding (as the manager's plan
// continue does); the account is registered already, so it never sends a second registration.
class DynamicOnBoardingPlan : public DynamicOnBoardingPanels {
public:
    std::vector<engine::Ref<engine::GameObject>> instantiatedGO;

    static void Reflect(engine::Reflector<DynamicOnBoardingPlan>& r) { r.Base<DynamicOnBoardingPanels>(); }

    void PlanScreenData(const std::string& data) override;
    void DeleteTiles(bool value) override;
    void OnClickContinue() override { OnClickContinueButton(); }
    void OnClickBack() override { OnClickBackButton(); }
    void OnClickContinueButton();
    void OnClickBackButton();
};
