/*
 * Shows the interests as tiles and lets the user continue once SelectedInterest is set in
 * PlayerPrefs. PlayerInterestFetch builds the tiles and hooks the scroll event. Continue opens the
 * subject panel and also prepares it, by having it filter its tiles for the age and asking the
 * manager for a default subject if none is stored. Back returns to the age panel.
 */
#include "accounts/onboarding/DynamicOnBoardingSelectInterest.h"

#include "accounts/AccountFlow.h"
#include "accounts/onboarding/DynamicOnBoardingConstant.h"
#include "accounts/onboarding/DynamicOnBoardingSubject.h"
#include "accounts/onboarding/OnBoardingTile.h"
#include "accounts/onboarding/OnboardingAge.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "services/downloads/TovanaDownloadHandler.h"

#include "services/localisation/LocalisationHandler.h"

#include "engine/core/PlayerPrefs.h"

using engine::PlayerPrefs;

void DynamicOnBoardingSelectInterest::Reflect(engine::Reflector<DynamicOnBoardingSelectInterest>& r) {
    r.Base<DynamicOnBoardingPanels>();
    r.Method("HideError", &DynamicOnBoardingSelectInterest::HideError);
}

void DynamicOnBoardingSelectInterest::PlayerInterestFetch(const std::string&) {
    BuildTiles();
    engine::Ref<DynamicOnBoardingSelectInterest> self(this);
    auto previous = OnScrollAction;
    // Wraps the earlier scroll action instead of replacing it, and looks the panel up through a
    // Ref each time because the action may outlive this call.
    OnScrollAction = [self, previous] {
        if (previous) previous();
        if (auto* p = self.Get()) p->OnScrollCallBack();
    };
}

void DynamicOnBoardingSelectInterest::BuildTiles() {
    const auto images = AccountFlow::FromFacade(std::vector<std::string>{}, [&](TovanaDLLManager& f) { return f.InterestImagesUrl(); });
    const auto names = AccountFlow::FromFacade(std::vector<std::string>{}, [&](TovanaDLLManager& f) { return f.InterestDisplayNames(); });
    const auto ids = AccountFlow::FromFacade(std::vector<int>{}, [&](TovanaDLLManager& f) { return f.InterestIDS(); });
    // Read once before the loop, so each tile gets the same answer even if switching a toggle on
    // stores an interest meanwhile. Several defaults can therefore be preselected.
    const bool noChoice = PlayerPrefs::GetString("SelectedInterest").empty();
    // The images set the number of tiles, and names and ids are matched by index. With 5 images
    // and 3 names, the tiles at index 3 and 4 keep the template's title.
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::GameObject* tile = CloneTile();
        if (!tile) break;
        if (OnBoardingPageSpecific* page = tile->GetComponent<OnBoardingPageSpecific>()) {
            engine::Ref<engine::Image> image = page->img;
            if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(images[i], 1, [image](std::shared_ptr<engine::Texture2D> t) {
                AccountFlow::Root().AssignScreenImagesOnBoarding(image.Get(), t);
            });
            if (i < names.size()) page->SetTitle(names[i]);
            // Assigned before the toggle is switched on below, so whatever reacts to the toggle
            // finds the id in place.
            if (i < ids.size()) page->Id = ids[i];
            if (i < ids.size() && AccountFlow::FromFacade(false, [&](TovanaDLLManager& f) { return f.IsDefaultInterest(ids[i]); }) && noChoice)
                if (engine::Toggle* t = page->TileToggle.Get()) t->SetIsOn(true);
        }
        instantiatedGO.emplace_back(tile);
    }
    if (engine::Text* link = alreadyHaveAccount.Get())
        link->SetText(LocalisationHandler::Localise("Onboarding_Interest_LoginText"));
}

void DynamicOnBoardingSelectInterest::OnClickContinueButton() {
    // The check comes before the save and the analytics, so a refused click leaves the resume
    // point as it was and sends no continue event.
    if (PlayerPrefs::GetString("SelectedInterest").empty()) {
        AccountFlow::Root().ShowErrorPopUp(LocalisationHandler::Localise("Account_Player_KEY_SELECT_INTEREST"));
        Invoke("HideError", 2.0f);
        return;
    }
    LastSavedOnBoardingScreen(panelName);
    AccountFlow::Screen("SelectInterestScreen");
    AnalyticsValueMap map;
    map.Add("selected_interest", PlayerPrefs::GetString("SelectedInterest"));
    AccountFlow::OnBoardingEvent("Interests_continueClk", &map);
    AccountFlow::BreadCrumb("SelectInterest_Continue_Button");
    AccountFlow::EndView("Interest");
    if (panelName != DynamicOnBoardingConstant::INTEREST) return;
    MoveTo(DynamicOnBoardingConstant::SUBJECTS, [](DynamicOnBoardingPanels* p) {
        // Runs on the panel just shown and must come first: it replaces an unreadable stored age,
        // hides unsuitable tiles, and with the skip switch on may already move on to the e-mail
        // panel before returning here.
        if (auto* subject = p->GetGameObject()->GetComponent<DynamicOnBoardingSubject>()) subject->HandleSubjectToShow();
        // Either key being empty is enough to ask for a default. The age step deletes
        // SelectedSubject, so a fresh pass normally ends up here.
        if (PlayerPrefs::GetString("SelectedSubject").empty() || PlayerPrefs::GetString("GENERIC_SUBJECT").empty()) {
            if (DynamicOnBoardingManager* m = DynamicOnBoardingManager::Instance.Get()) m->ByDefaultSubject();
            // The fallback still matters, because HandleSubjectToShow returns without repairing
            // the age when the subject panel has no tiles.
            const int age = OnboardingAge::Parse(PlayerPrefs::GetString("SELECTEAGE")).value_or(OnboardingAge::kFallbackAge);
            // The limit matches the one in HandleSubjectToShow, which shows every subject tile up
            // to 5. At age 5 the event and the view are sent, at age 6 neither is.
            if (age <= 5) {
                AccountFlow::OnBoardingEvent("PickSubject_reached");
                AccountFlow::StartView("Subject");
            }
        }
    });
}

// Going back asks for no choice and saves no resume point.
void DynamicOnBoardingSelectInterest::OnClickBackButton() {
    AccountFlow::Screen("SelectInterestScreen");
    AccountFlow::OnBoardingEvent("Interests_backClk");
    AccountFlow::BreadCrumb("SelectInterest_Back_Button");
    AccountFlow::EndView("Interest");
    if (panelName != DynamicOnBoardingConstant::INTEREST) return;
    MoveTo(DynamicOnBoardingConstant::PICKGRADE, [](DynamicOnBoardingPanels*) {
        AccountFlow::OnBoardingEvent("AgeScreen_Reached");
        AccountFlow::StartView("Grade");
    });
}

// Reports the first scroll only; the flag is not reset here.
void DynamicOnBoardingSelectInterest::OnScrollCallBack() {
    if (scrolled != 0) return;
    scrolled = 1;
    AccountFlow::OnBoardingEvent("Interests_scroll");
}

void DynamicOnBoardingSelectInterest::DeleteTiles(bool value) {
    DynamicOnBoardingPanels::DeleteTiles(value);
    DestroyAll(instantiatedGO);
}
