#pragma once
#include "accounts/onboarding/DynamicOnBoardingPanels.h"

#include "engine/ui/Image.h"

// The subject panel: the backend's subjects as tiles of one toggle group. For a child above 5 the
// pre-school tiles are hidden, and with the remote skip switch on the subject becomes "Math" and the panel
// moves on by itself (once). A choice is required only up to age 4 with the switch off.
class DynamicOnBoardingSubject : public DynamicOnBoardingPanels {
public:
    engine::Ref<engine::Image> downloadedImage;
    std::vector<engine::Ref<engine::GameObject>> instantiatedGO;
    int scrolled = 0;
    std::string SelectedSubject;

    static void Reflect(engine::Reflector<DynamicOnBoardingSubject>& r);

    void TotalSubjectFetch(const std::string& data) override;
    void DeleteTiles(bool value) override;
    void OnClickContinue() override { OnClickContinueButton(); }
    void OnClickBack() override { OnClickBackButton(); }
    void BuildTiles();
    void ShowSubjectData();
    void HandleSubjectToShow();
    void OnClickContinueButton();
    void OnClickBackButton();
    void OnScrollCallBack();
    void HideError();
};
