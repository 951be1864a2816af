#pragma once
#include "accounts/onboarding/DynamicOnBoardingPanels.h"
#include "accounts/onboarding/TovanaCarousel.h"

// The get-started panel: a carousel of the remote pages ("Onboarding"/"GetStartedText") that leads to the
// age panel. The first one created is the panels' Instance.
class DynamicOnBoardingGetStarted : public DynamicOnBoardingPanels {
public:
    engine::Ref<TovanaCarousel> carousel;
    std::vector<engine::Ref<engine::GameObject>> instantiatedGO;

    static void Reflect(engine::Reflector<DynamicOnBoardingGetStarted>& r);
    static DynamicOnBoardingGetStarted* GetStartedInstance();

    void Creation() override;
    void GetStartedFetch(const std::string& data) override;
    void DeleteTiles(bool value) override;
    void OnClickContinue() override;
    void BuildTiles();
    void Startcorousel();
    void Stopcorousel();
    void OnClickContinueButton();
};
