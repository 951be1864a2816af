/*
 * Runs the welcome panel, with a carousel built from remote images and titles. Creation claims the
 * shared panel instance, GetStartedFetch lets the base handle the data and then builds the tiles,
 * and DeleteTiles destroys them. Continue records this panel as the resume point and moves to the
 * grade panel.
 */
#include "accounts/onboarding/DynamicOnBoardingGetStarted.h"

#include "accounts/AccountFlow.h"
#include "accounts/onboarding/DynamicOnBoardingConstant.h"
#include "accounts/onboarding/OnBoardingTile.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "services/downloads/TovanaDownloadHandler.h"

#include "services/localisation/LocalisationHandler.h"

#include "platform_client/facade/TovanaDLLManager.h"

void DynamicOnBoardingGetStarted::Reflect(engine::Reflector<DynamicOnBoardingGetStarted>& r) {
    r.Base<DynamicOnBoardingPanels>();
    r.Field("carousel", &DynamicOnBoardingGetStarted::carousel);
    r.Method("Startcorousel", &DynamicOnBoardingGetStarted::Startcorousel);
    r.Method("Stopcorousel", &DynamicOnBoardingGetStarted::Stopcorousel);
}

DynamicOnBoardingGetStarted* DynamicOnBoardingGetStarted::GetStartedInstance() {
    // The shared instance is held as a base panel, so the result is null when none is set or when
    // it is of another type.
    return dynamic_cast<DynamicOnBoardingGetStarted*>(Instance());
}

void DynamicOnBoardingGetStarted::Creation() {
    // The first panel to arrive keeps the instance; a later call returns before the base creation
    // runs. The instance is set first, so base code that asks for it already finds this panel.
    if (Instance()) return;
    SetInstance(this);
    DynamicOnBoardingPanels::Creation();
}

void DynamicOnBoardingGetStarted::GetStartedFetch(const std::string& data) {
    DynamicOnBoardingPanels::GetStartedFetch(data);
    BuildTiles();
}

void DynamicOnBoardingGetStarted::BuildTiles() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    std::vector<std::string> images, keys;
    if (facade) {
        try {
            images = facade->OnboardingImagesURL(DynamicOnBoardingConstant::ONBOARDING,
                                                 DynamicOnBoardingConstant::GETSTARTEDTEXT);
            keys = facade->OnboardingKey(DynamicOnBoardingConstant::ONBOARDING, DynamicOnBoardingConstant::GETSTARTEDTEXT);
        } catch (const std::exception&) {
        }
    }
    TovanaCarousel* c = carousel.Get();
    if (c) {
        // Tiles of an earlier fetch are destroyed and their entries cleared, otherwise a second
        // fetch would add its pages behind the old ones.
        for (auto& s : c->screens)
            if (engine::GameObject* go = s.Get()) engine::Destroy(go);
        c->screens.clear();
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::GameObject* tile = CloneTile();
        // Without a tile there is nothing to fill, so the loop ends, but the login link below
        // still gets its text.
        if (!tile) break;
        OnBoardingPageSpecific* page = tile->GetComponent<OnBoardingPageSpecific>();
        if (page) {
            engine::Ref<engine::Image> image = page->img;
            if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(images[i], 1, [image](std::shared_ptr<engine::Texture2D> t) {
                AccountFlow::Root().AssignScreenImagesOnBoarding(image.Get(), t);
            });
            // The fetched entries are keys, not finished titles, so each goes through
            // LocalizeText. With two images and one key, the second tile gets no title here.
            if (i < keys.size() && facade) page->SetTitle(facade->LocalizeText(keys[i]));
        }
        // Recorded in both lists: the carousel pages through screens, while DeleteTiles works from
        // instantiatedGO and so also covers tiles built without a carousel.
        instantiatedGO.emplace_back(tile);
        if (c) c->screens.emplace_back(tile);
    }
    if (engine::Text* link = alreadyHaveAccount.Get())
        link->SetText(LocalisationHandler::Localise("Onboarding_GetStarted_LoginText"));
}

void DynamicOnBoardingGetStarted::Startcorousel() {
    if (TovanaCarousel* c = carousel.Get()) c->Startcorousel();
}

void DynamicOnBoardingGetStarted::Stopcorousel() {
    if (TovanaCarousel* c = carousel.Get()) c->Stopcorousel();
}

void DynamicOnBoardingGetStarted::DeleteTiles(bool value) {
    DynamicOnBoardingPanels::DeleteTiles(value);
    // The flag goes only to the base; this panel's own tiles are destroyed whatever its value.
    DestroyAll(instantiatedGO);
}

void DynamicOnBoardingGetStarted::OnClickContinue() {
    DynamicOnBoardingPanels::OnClickContinue();
    OnClickContinueButton();
    // The bar and banner are updated after the move was requested, and also when the name check in
    // OnClickContinueButton skipped it.
    FillTopBar(panelNumber);
    HandleTopBanner(true);
}

void DynamicOnBoardingGetStarted::OnClickContinueButton() {
    AccountFlow::BreadCrumb("GetStarted_Button");
    AccountFlow::Screen("GetStartedScreen");
    AccountFlow::OnBoardingEvent("GetStarted_btnClk");
    // Passes this panel's own name, not the target's, and does so before the name check, so it
    // happens even when no move follows.
    LastSavedOnBoardingScreen(panelName);
    if (panelName != DynamicOnBoardingConstant::GETSTARTED) return;
    MoveTo(DynamicOnBoardingConstant::PICKGRADE, [](DynamicOnBoardingPanels*) {
        AccountFlow::OnBoardingEvent("AgeScreen_Reached");
        // This view is ended inside the move's callback, right before the grade view starts, so
        // the two do not overlap.
        AccountFlow::EndView("GetStarted");
        AccountFlow::StartView("Grade");
    });
}
