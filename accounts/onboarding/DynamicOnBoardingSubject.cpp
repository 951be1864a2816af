/*
 * Builds the subject tiles, adapts them to the child's age and decides whether the panel may be
 * left. TotalSubjectFetch creates the tiles, and HandleSubjectToShow, called by the interest panel
 * when this one opens, then shows or hides them, so the tiles must exist by then. It may call the
 * continue step itself when the skip switch is on. The age and the chosen subject are shared with
 * the other panels through PlayerPrefs.
 */
#include "accounts/onboarding/DynamicOnBoardingSubject.h"

#include "accounts/AccountFlow.h"
#include "accounts/onboarding/DynamicOnBoardingConstant.h"
#include "accounts/onboarding/OnBoardingTile.h"
#include "accounts/onboarding/OnboardingAge.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "services/downloads/TovanaDownloadHandler.h"

#include "services/localisation/LocalisationHandler.h"

#include "platform_client/entities/Subject.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/ToggleGroup.h"

using engine::PlayerPrefs;

// HideError must stay registered under this exact string, since the continue step starts it by
// name through Invoke.
void DynamicOnBoardingSubject::Reflect(engine::Reflector<DynamicOnBoardingSubject>& r) {
    r.Base<DynamicOnBoardingPanels>();
    r.Field("downloadedImage", &DynamicOnBoardingSubject::downloadedImage);
    r.Method("HideError", &DynamicOnBoardingSubject::HideError);
    r.Method("HandleSubjectToShow", &DynamicOnBoardingSubject::HandleSubjectToShow);
}

void DynamicOnBoardingSubject::TotalSubjectFetch(const std::string&) {
    BuildTiles();
    ShowSubjectData();
    engine::Ref<DynamicOnBoardingSubject> self(this);
    auto previous = OnScrollAction;
    // Keeps the earlier scroll action running first and reaches the panel through a Ref, checked
    // on each call.
    OnScrollAction = [self, previous] {
        if (previous) previous();
        if (auto* p = self.Get()) p->OnScrollCallBack();
    };
}

void DynamicOnBoardingSubject::BuildTiles() {
    const auto names = AccountFlow::FromFacade(std::vector<std::string>{}, [&](TovanaDLLManager& f) { return f.AvailableSubjects(); });
    const auto ids = AccountFlow::FromFacade(std::vector<std::string>{}, [&](TovanaDLLManager& f) { return f.AvailableSubjectsIdentifier(); });
    const auto images = AccountFlow::FromFacade(std::vector<std::string>{}, [&](TovanaDLLManager& f) { return f.AvailableSubjectsImagesURL(); });
    engine::GameObject* area = scrollView.Get();
    // The group sits on the scroll view's object. If that object or its group is missing, the
    // tiles are given a null group and are not tied to one another.
    engine::ToggleGroup* toggles = area ? area->GetComponent<engine::ToggleGroup>() : nullptr;
    DynamicOnBoardingManager* m = Manager();
    // The names set the number of tiles; ids and images are matched by index. With 4 names and 3
    // ids, the last tile keeps the template's identifier.
    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::GameObject* tile = CloneTile();
        if (!tile) break;
        if (OnBoardingPageSpecific* page = tile->GetComponent<OnBoardingPageSpecific>()) {
            page->SetTitle(names[i]);
            if (i < ids.size()) page->subjectIdentifier = ids[i];
            if (i < images.size()) {
                // Copied out of the page so that the download callback holds a Ref to the image
                // alone and needs neither the page nor this panel.
                engine::Ref<engine::Image> image = page->img;
                if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(images[i], 1, [image](std::shared_ptr<engine::Texture2D> t) {
                    AccountFlow::Root().AssignScreenImagesOnBoarding(image.Get(), t);
                });
            }
            page->group = engine::Ref<engine::ToggleGroup>(toggles);
            if (engine::Toggle* t = page->TileToggle.Get()) t->SetGroup(toggles);
        }
        // The manager gets its own Ref to the same tile, while the list below is the one
        // DeleteTiles works on.
        if (m) m->subjectsCached.emplace_back(tile);
        instantiatedGO.emplace_back(tile);
    }
    if (engine::Text* link = alreadyHaveAccount.Get())
        link->SetText(LocalisationHandler::Localise("Onboarding_Subjects_LoginText"));
}

void DynamicOnBoardingSubject::ShowSubjectData() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    std::vector<std::string> images;
    // A throwing facade leaves the list empty, so the panel simply goes without its picture.
    try {
        images = facade->OnboardingImagesURL(DynamicOnBoardingConstant::ONBOARDING,
                                             DynamicOnBoardingConstant::SUBJECTSTEXT);
    } catch (const std::exception&) {
    }
    engine::Ref<engine::Image> image = downloadedImage;
    for (const std::string& url : images)
        if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(url, 1, [image](std::shared_ptr<engine::Texture2D> t) {
            AccountFlow::Root().AssignScreenImagesOnBoarding(image.Get(), t);
        });
}

void DynamicOnBoardingSubject::HandleSubjectToShow() {
    // Without tiles there is nothing to filter, and returning here also leaves the stored age and
    // subject untouched and prevents an automatic continue.
    if (instantiatedGO.empty()) return;
    const bool skip = DynamicOnBoardingManager::Switch("Trial", "Onboarding_Trial_SkipScreen");
    auto age = OnboardingAge::Parse(PlayerPrefs::GetString("SELECTEAGE"));
    // The repaired age is written back, so the continue step and the interest panel, which read
    // the same key, work with the same number.
    if (!age) {
        PlayerPrefs::SetString("SELECTEAGE", std::to_string(OnboardingAge::kFallbackAge));
        age = OnboardingAge::kFallbackAge;
    }
    bool moveOn = false;
    for (auto& ref : instantiatedGO) {
        engine::GameObject* tile = ref.Get();
        if (!tile) continue;
        OnBoardingPageSpecific* page = tile->GetComponent<OnBoardingPageSpecific>();
        // A tile without a page component counts as not pre-school, so it stays visible for older
        // children.
        const bool preschool =
            page && Subject::GetSubjectType(page->subjectIdentifier) == Subject::SubjectType::PreSchool;
        // Tiles are switched on explicitly because an earlier pass with a higher age may have
        // hidden them. Going from 6 back to 5 brings the pre-school tiles back.
        if (*age <= 5) {
            tile->SetActive(true);
        } else if (preschool) {
            tile->SetActive(false);
        } else if (skip) {
            // With age 6, the switch on and the tiles PreSchool and Math, the first is hidden and
            // the second stores "Math" and requests the move. If only pre-school tiles exist, this
            // is not reached and the panel stays.
            PlayerPrefs::SetString("GENERIC_SUBJECT", "Math");
            moveOn = true;
        }
    }
    // The skip moves on once, however many subjects are left.
    if (moveOn) OnClickContinueButton();
}

// Also called by HandleSubjectToShow. That happens only above age 5 with the switch on, so the
// automatic call does not meet the refusal below.
void DynamicOnBoardingSubject::OnClickContinueButton() {
    const int age = OnboardingAge::Parse(PlayerPrefs::GetString("SELECTEAGE")).value_or(OnboardingAge::kFallbackAge);
    const bool skip = DynamicOnBoardingManager::Switch("Trial", "Onboarding_Trial_SkipScreen");
    // At age 4 with the switch off a subject must be chosen; at age 5, or with the switch on, the
    // step passes without one.
    if (age <= 4 && !skip) {
        bool refused = PlayerPrefs::GetString("SelectedSubject").empty();
        const std::string chosen = PlayerPrefs::GetString("GENERIC_SUBJECT");
        for (auto& ref : instantiatedGO) {
            engine::GameObject* tile = ref.Get();
            OnBoardingPageSpecific* page = tile ? tile->GetComponent<OnBoardingPageSpecific>() : nullptr;
            // A stored subject whose tile is now hidden does not count as a choice, since the user
            // cannot see it on this panel.
            if (page && !tile->IsActiveSelf() && page->subjectIdentifier == chosen) refused = true;
        }
        // Returning here keeps the resume point and the analytics untouched, so a refused click
        // can be repeated freely.
        if (refused) {
            AccountFlow::Root().ShowErrorPopUp(LocalisationHandler::Localise("Account_Player_KEY_SELECT_SUBJECT"));
            Invoke("HideError", 2.0f);
            return;
        }
    }
    LastSavedOnBoardingScreen(panelName);
    AccountFlow::Screen("SelectSubjectScreen");
    AnalyticsValueMap map;
    // Reports the kind of subject, not the stored identifier: everything that is not pre-school,
    // an empty value included, is sent as "Math".
    map.Add("selected_subject",
            std::string(Subject::GetSubjectType(PlayerPrefs::GetString("GENERIC_SUBJECT")) == Subject::SubjectType::PreSchool
                            ? "PreSchool"
                            : "Math"));
    AccountFlow::OnBoardingEvent("PickSubject_continue", &map);
    AccountFlow::BreadCrumb("SelectSubject_Continue_Button");
    AccountFlow::EndView("Subject");
    // Only the move depends on the name; saving and analytics have already happened.
    if (panelName != DynamicOnBoardingConstant::SUBJECTS) return;
    MoveTo(DynamicOnBoardingConstant::SIGNUPEMAIL, [](DynamicOnBoardingPanels*) {
        AccountFlow::OnBoardingEvent("EnterEmail_reached");
        AccountFlow::StartView("Email");
    });
}

// Leaves without checking or saving the choice, then reopens the interest panel and starts its
// view after the Subject view has ended.
void DynamicOnBoardingSubject::OnClickBackButton() {
    AccountFlow::Screen("SelectSubjectScreen");
    AccountFlow::OnBoardingEvent("PickSubject_back");
    AccountFlow::BreadCrumb("SelectSubject_Back_Button");
    AccountFlow::EndView("Subject");
    if (panelName != DynamicOnBoardingConstant::SUBJECTS) return;
    MoveTo(DynamicOnBoardingConstant::INTEREST, [](DynamicOnBoardingPanels*) {
        AccountFlow::OnBoardingEvent("Interests_reached");
        AccountFlow::StartView("Interest");
    });
}

// Lets the first scroll through and ignores the rest, even if several fetches have wrapped the
// scroll action more than once.
void DynamicOnBoardingSubject::OnScrollCallBack() {
    if (scrolled != 0) return;
    scrolled = 1;
    AccountFlow::OnBoardingEvent("PickSubject_scroll");
}

// Afterwards HandleSubjectToShow has no live tiles to work on until BuildTiles runs again.
void DynamicOnBoardingSubject::DeleteTiles(bool value) {
    DynamicOnBoardingPanels::DeleteTiles(value);
    DestroyAll(instantiatedGO);
}

// Does nothing when no error object is set or it is already inactive, so a delayed call arriving
// late changes nothing.
void DynamicOnBoardingSubject::HideError() {
    if (engine::GameObject* e = errorObject.Get(); e && e->IsActiveSelf()) e->SetActive(false);
}
