#pragma once
#include "accounts/onboarding/DynamicOnBoardingPanels.h"

// The interest panel: the backend's interests as toggle tiles, the default ones preselected on a first
// pass; it moves on only with at least one interest chosen.
class DynamicOnBoardingSelectInterest : public DynamicOnBoardingPanels {
public:
    std::vector<engine::Ref<engine::GameObject>> instantiatedGO;
    int scrolled = 0;

    static void Reflect(engine::Reflector<DynamicOnBoardingSelectInterest>& r);

    void PlayerInterestFetch(const std::string& data) override;
    void DeleteTiles(bool value) override;
    void OnClickContinue() override { OnClickContinueButton(); }
    void OnClickBack() override { OnClickBackButton(); }
    void BuildTiles();
    void OnClickContinueButton();
    void OnClickBackButton();
    void OnScrollCallBack();
    void HideError() {}
};
