#pragma once
#include "accounts/onboarding/DynamicOnBoardingPanels.h"

#include "services/uikit/TovanaScrollSnap.h"

#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"

// The age panel: the ages of the backend's grade list on a snapping wheel, the default (or stored) age
// preselected; its continue never refuses (no age: "4" and grade 100).
class DynamicOnBoardingPickGrade : public DynamicOnBoardingPanels {
public:
    engine::Ref<engine::Text> defaultAge;
    engine::Ref<engine::Image> downloadedImage;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<TovanaScrollSnap> tovanaScrollSnap;
    engine::Ref<engine::Scrollbar> SelectAgeSCrollview;
    std::vector<engine::Ref<engine::GameObject>> instantiatedGO;
    int scrolled = 0;

    static void Reflect(engine::Reflector<DynamicOnBoardingPickGrade>& r);

    void GradeDataFetch(const std::string& data) override;
    void DeleteTiles(bool value) override;
    void OnClickContinue() override { OnClickContinueButton(); }
    void OnClickBack() override { OnClickBackButton(); }
    void BuildTiles();
    void ShowGradeData();
    void SetAge(const std::string& age);
    void OnClickContinueButton();
    void OnClickBackButton();
    void OnScrollCallBack();
    void HideError();
    void AgeSelectPanelContinue(bool val);
    void AlreadyHaveAccountClicked();
};
