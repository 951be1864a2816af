#pragma once
#include "services/uikit/LangTranslationOnBoarding.h"
#include "services/uikit/PageData.h"

#include "accounts/onboarding/OnBoardingTile.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"

#include <string>
#include <vector>

// The older static onboarding page: builds one tile per entry of a per-language page list (a plan-id-1 entry
// fills the plan-name tile instead). Nothing of the onboarding row calls it.
class OnboardingPageSettings : public engine::MonoBehaviour {
public:
    std::string pageName;
    std::string VideoUrl;
    std::string ImageUrl;
    engine::Ref<engine::Text> HeaderText;
    std::vector<engine::Ref<engine::Text>> BodyText;
    std::string JsonToLoad;
    engine::Ref<engine::GameObject> itemTemplate;
    engine::Ref<engine::GameObject> ScrollView;
    LangTranslationOnBoarding languages;
    engine::Ref<engine::Image> image;
    std::vector<PanelScreen> DataValue;
    PageData pageData;
    engine::Ref<engine::ToggleGroup> Content;
    std::string PlayersPreviousInterest;
    engine::Ref<engine::GameObject> notSureGO;
    engine::Ref<OnBoardingPageSpecific> onboardingPlanPlayerName;
    engine::Ref<engine::GameObject> onBoardingPlansTextParent;
    engine::Ref<engine::GameObject> onBoardingPlansTextTemplate;

    static void Reflect(engine::Reflector<OnboardingPageSettings>& r);

    void CreateItems();
    void CreateItem(int j);
    PageDataLanguage GetDataValue(int dataCount) const;

protected:
    void Start() override;

private:
    engine::Sequence FirstFrame();
};

// A page of the older onboarding by its id.
struct OnboardingPage {
    std::string Id;
    engine::Ref<::OnboardingPageSettings> OnboardingPageSettings;
};
