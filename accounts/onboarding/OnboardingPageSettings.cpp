/*
 * Turns the entries of DataValue into tiles cloned from itemTemplate under ScrollView. CreateItems
 * walks the list, and CreateItem takes the wording for the current language from GetDataValue,
 * fills the tile and starts its picture download. The list must be filled before CreateItems runs,
 * since an empty one produces no tiles.
 */
#include "accounts/onboarding/OnboardingPageSettings.h"

#include "platform_client/account/ITovanaSetupController.h"
#include "accounts/AccountFlow.h"
#include "services/downloads/TovanaDownloadHandler.h"

#include "services/localisation/LocalisationHandler.h"

#include "engine/core/Instantiate.h"

void OnboardingPageSettings::Reflect(engine::Reflector<OnboardingPageSettings>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("pageName", &OnboardingPageSettings::pageName);
    r.Field("ImageUrl", &OnboardingPageSettings::ImageUrl);
    r.Field("HeaderText", &OnboardingPageSettings::HeaderText);
    r.Field("BodyText", &OnboardingPageSettings::BodyText);
    r.Field("JsonToLoad", &OnboardingPageSettings::JsonToLoad);
    r.Field("itemTemplate", &OnboardingPageSettings::itemTemplate);
    r.Field("ScrollView", &OnboardingPageSettings::ScrollView);
    r.Field("image", &OnboardingPageSettings::image);
    r.Field("Content", &OnboardingPageSettings::Content);
    r.Field("notSureGO", &OnboardingPageSettings::notSureGO);
    r.Field("onboardingPlanPlayerName", &OnboardingPageSettings::onboardingPlanPlayerName);
    r.Field("onBoardingPlansTextParent", &OnboardingPageSettings::onBoardingPlansTextParent);
    r.Field("onBoardingPlansTextTemplate", &OnboardingPageSettings::onBoardingPlansTextTemplate);
    r.Method("CreateItems", &OnboardingPageSettings::CreateItems);
}

void OnboardingPageSettings::Start() { StartCoroutine(FirstFrame()); }

engine::Sequence OnboardingPageSettings::FirstFrame() { co_await engine::WaitForSeconds{2.0f}; }

PageDataLanguage OnboardingPageSettings::GetDataValue(int dataCount) const {
    // An index outside the list gives a default entry, so callers need no range check of their
    // own.
    if (dataCount < 0 || dataCount >= int(DataValue.size())) return {};
    return DataValue[std::size_t(dataCount)].languages.ForLanguage(LocalisationHandler::GetLanguage());
}

// Tiles from an earlier call are not removed, so a second call adds a second set below the same
// parent.
void OnboardingPageSettings::CreateItems() {
    if (!itemTemplate) return;
    for (int j = 0; j < int(DataValue.size()); ++j) CreateItem(j);
}

void OnboardingPageSettings::CreateItem(int j) {
    engine::GameObject* original = itemTemplate.Get();
    // Checked here as well as in CreateItems because this method is public and can be called with
    // any index.
    if (!original || j < 0 || j >= int(DataValue.size())) return;
    engine::GameObject* parent = ScrollView.Get();
    engine::GameObject* clone = engine::Instantiate(original, parent ? parent->GetTransform() : nullptr);
    clone->SetActive(true);
    const PanelScreen& page = DataValue[std::size_t(j)];
    const PageDataLanguage entry = GetDataValue(j);
    OnBoardingPageSpecific* tile = clone->GetComponent<OnBoardingPageSpecific>();
    if (tile) {
        tile->SetTitle(entry.text);
        if (engine::ToggleGroup* g = Content.Get()) {
            // The group is set twice for two uses: the tile asks its own reference for the active
            // toggle when it stores a choice, and the toggle needs its group to take part in the
            // single choice. Without Content the template's settings stay.
            tile->group = Content;
            if (engine::Toggle* t = tile->TileToggle.Get()) t->SetGroup(g);
        }
        if (!entry.imageurl.empty()) {
            engine::Ref<engine::Image> img = tile->img;
            // The picture is assigned by a callback that may run after this method has returned.
            // It therefore holds its own copy of the image reference and resolves it on arrival,
            // rather than keeping the local tile pointer.
            if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(entry.imageurl, AccountFlow::Root().onboardingJsonScreeVersion,
                                   [img](std::shared_ptr<engine::Texture2D> t) {
                                       AccountFlow::Root().AssignScreenImagesOnBoarding(img.Get(), t);
                                   });
        }
        tile->Id = page.interestid;
        tile->SubjectId = page.subjectId;
        tile->PlanId = page.Planid;
        tile->PlanFormat = entry.text;
        // Keeps the entry's position in DataValue, so the tile can be traced back to its source.
        tile->objCount = j;
    }
    // An entry with plan id 1 belongs in the separate name tile. Its text, format and id are
    // copied there and the clone is dropped, so it does not show up in the list as well.
    if (page.Planid == 1) {
        if (OnBoardingPageSpecific* name = onboardingPlanPlayerName.Get()) {
            name->SetTitle(entry.text);
            name->PlanFormat = entry.text;
            name->PlanId = page.Planid;
        }
        engine::Destroy(clone);
    }
}
