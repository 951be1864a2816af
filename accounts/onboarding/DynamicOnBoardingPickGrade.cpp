/*
 * Fills the age panel once the grade data arrives and handles its buttons. GradeDataFetch clones a
 * tile per available age, preselects an age through SetAge, starts the picture downloads and hooks
 * the scroll event. The choice travels in PlayerPrefs: SELECTEAGE holds the age text, which the
 * interest and subject panels read later, and SELECTEDGRADE holds the grade. Continue and back
 * send their analytics first and then hand over to the neighbouring panel with MoveTo.
 */
#include "accounts/onboarding/DynamicOnBoardingPickGrade.h"

#include "accounts/AccountFlow.h"
#include "accounts/onboarding/DynamicOnBoardingConstant.h"
#include "accounts/onboarding/DynamicOnBoardingGetStarted.h"
#include "accounts/onboarding/OnBoardingTile.h"
#include "accounts/onboarding/OnboardingAge.h"
#include "accounts/onboarding/PositionFinder.h"
#include "accounts/onboarding/PositionFinderLandscape.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "services/downloads/TovanaDownloadHandler.h"

#include "services/localisation/LocalisationHandler.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"

using engine::PlayerPrefs;

// The strings are the names under which members are bound, so renaming a member must not change
// its string by accident. The tile list and the scroll flag are left out because they are filled
// at run time.
void DynamicOnBoardingPickGrade::Reflect(engine::Reflector<DynamicOnBoardingPickGrade>& r) {
    r.Base<DynamicOnBoardingPanels>();
    r.Field("defaultAge", &DynamicOnBoardingPickGrade::defaultAge);
    r.Field("downloadedImage", &DynamicOnBoardingPickGrade::downloadedImage);
    r.Field("headerText", &DynamicOnBoardingPickGrade::headerText);
    r.Field("bodyText", &DynamicOnBoardingPickGrade::bodyText);
    r.Field("tovanaScrollSnap", &DynamicOnBoardingPickGrade::tovanaScrollSnap);
    r.Field("SelectAgeSCrollview", &DynamicOnBoardingPickGrade::SelectAgeSCrollview);
    r.Method("SetAge", &DynamicOnBoardingPickGrade::SetAge);
    r.Method("HideError", &DynamicOnBoardingPickGrade::HideError);
    r.Method("AgeSelectPanelContinue", &DynamicOnBoardingPickGrade::AgeSelectPanelContinue);
    r.Method("AlreadyHaveAccountClicked", &DynamicOnBoardingPickGrade::AlreadyHaveAccountClicked);
}

void DynamicOnBoardingPickGrade::GradeDataFetch(const std::string&) {
    BuildTiles();
    ShowGradeData();
    engine::Ref<DynamicOnBoardingPickGrade> self(this);
    // The earlier action is kept and run first, so a hook set before this one still fires. The
    // panel is held through a Ref and looked up at scroll time, because the action can be called
    // long after this method returns.
    auto previous = OnScrollAction;
    OnScrollAction = [self, previous] {
        if (previous) previous();
        if (DynamicOnBoardingPickGrade* p = self.Get()) p->OnScrollCallBack();
    };
}

void DynamicOnBoardingPickGrade::BuildTiles() {
    for (const std::string& age : AccountFlow::FromFacade(std::vector<std::string>{}, [&](TovanaDLLManager& f) { return f.AvailableAgeString(); })) {
        engine::GameObject* tile = CloneTile();
        // CloneTile gives null without a template, and the next age would fare no better. The
        // login text and the preselected age below are still set.
        if (!tile) break;
        // A label that cannot be parsed still gets its tile, with the number 0, so the tile count
        // follows the backend's list.
        const int number = OnboardingAge::Parse(age).value_or(0);
        if (PositionFinder* f = tile->GetComponentInChildren<PositionFinder>(true)) f->currentAge = number;
        if (PositionFinderLandscape* f = tile->GetComponentInChildren<PositionFinderLandscape>(true)) f->currentAge = number;
        if (OnBoardingPageSpecific* page = tile->GetComponent<OnBoardingPageSpecific>()) {
            page->SetTitle(age);
            page->intGrade = number;
        }
        instantiatedGO.emplace_back(tile);
    }
    if (engine::Text* link = alreadyHaveAccount.Get())
        link->SetText(LocalisationHandler::Localise("Onboarding_Age_LoginText"));
    const std::string stored = PlayerPrefs::GetString("SELECTEAGE");
    // An age stored earlier wins over the backend's default, so coming back to the onboarding
    // keeps the user's own choice.
    const std::string age = stored.empty() ? AccountFlow::FromFacade(std::string(), [&](TovanaDLLManager& f) { return f.GetDefaultAge(); }) : stored;
    // Text that does not parse as an age is only logged and never reaches the label; the fallback
    // age takes its place.
    if (!OnboardingAge::Parse(age)) {
        engine::Debug::Log("No readable default age: " + age);
        if (engine::Text* t = defaultAge.Get()) t->SetText(std::to_string(OnboardingAge::kFallbackAge));
        SetAge(std::to_string(OnboardingAge::kFallbackAge));
        return;
    }
    SetAge(age);
}

void DynamicOnBoardingPickGrade::ShowGradeData() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    std::vector<std::string> images;
    // If the facade throws, the list stays empty, the loop below starts no download and the rest
    // of the panel keeps working.
    try {
        images = facade->OnboardingImagesURL(DynamicOnBoardingConstant::ONBOARDING, DynamicOnBoardingConstant::AGE);
    } catch (const std::exception&) {
    }
    // The callback gets its own Ref to the image instead of the panel, so it does not depend on
    // the panel when the download completes.
    engine::Ref<engine::Image> image = downloadedImage;
    for (const std::string& url : images)
        if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(url, 1, [image](std::shared_ptr<engine::Texture2D> t) {
            AccountFlow::Root().AssignScreenImagesOnBoarding(image.Get(), t);
        });
}

// Shows an age on the label and the wheel, but does not write SELECTEAGE. That is why the continue
// step can still find that key empty after a preselection.
void DynamicOnBoardingPickGrade::SetAge(const std::string& age) {
    if (engine::Text* t = defaultAge.Get()) t->SetText(age);
    if (TovanaScrollSnap* wheel = tovanaScrollSnap.Get()) wheel->setDefaultAge(OnboardingAge::Parse(age).value_or(0));
    // The grade is written only while the stored one reads 0, so a later call leaves an existing
    // grade alone. Without an SdkGameManager the grade becomes 4.
    if (PlayerPrefs::GetInt("SELECTEDGRADE") == 0) PlayerPrefs::SetInt("SELECTEDGRADE", (SdkGameManager::Instance ? SdkGameManager::Instance->GetGrade(age) : 4));
}

void DynamicOnBoardingPickGrade::OnClickContinueButton() {
    // Runs before anything reads the age, so the analytics below and the following panels find a
    // value even if the user never touched the wheel.
    if (PlayerPrefs::GetString("SELECTEAGE").empty()) {
        PlayerPrefs::SetInt("SELECTEDGRADE", 100);
        PlayerPrefs::SetString("SELECTEAGE", std::to_string(OnboardingAge::kFallbackAge));
    }
    // Drops an earlier subject choice, since it may not suit the new age. The interest panel's
    // continue checks this key and asks the manager for a default subject when it is empty.
    PlayerPrefs::DeleteKey("SelectedSubject");
    LastSavedOnBoardingScreen(panelName);
    AccountFlow::Screen("AgeSelection");
    std::string age;
    // Strips tabs and line breaks from the reported copy only: a stored "5\r\n" is sent as "5",
    // while the preference keeps its text.
    for (char c : PlayerPrefs::GetString("SELECTEAGE"))
        if (c != '\t' && c != '\r' && c != '\n') age += c;
    AnalyticsValueMap map;
    map.Add("selected_age", age);
    AccountFlow::OnBoardingEvent("AgeScreen_Continue_btn_clk", &map);
    AccountFlow::BreadCrumb("SelectGrade_Continue_Button");
    AccountFlow::EndView("Grade");
    // The name gates only the move. The resume point and the analytics above are recorded whatever
    // the panel is called.
    if (panelName != DynamicOnBoardingConstant::PICKGRADE) return;
    // The callback runs after the target is shown, once per panel of that name, so the Grade view
    // has ended before the Interest view starts.
    MoveTo(DynamicOnBoardingConstant::INTEREST, [](DynamicOnBoardingPanels*) {
        AccountFlow::OnBoardingEvent("Interests_reached");
        AccountFlow::StartView("Interest");
    });
}

void DynamicOnBoardingPickGrade::OnClickBackButton() {
    AccountFlow::Screen("AgeSelection");
    AccountFlow::OnBoardingEvent("AgeScreen_back_btn_clk");
    AccountFlow::BreadCrumb("SelectGrade_Back_Button");
    AccountFlow::EndView("Grade");
    if (panelName != DynamicOnBoardingConstant::PICKGRADE) return;
    MoveTo(DynamicOnBoardingConstant::GETSTARTED, [](DynamicOnBoardingPanels*) {
        AccountFlow::OnBoardingEvent("GetStarted_reached");
        AccountFlow::StartView("GetStarted");
        if (DynamicOnBoardingGetStarted* g = DynamicOnBoardingGetStarted::GetStartedInstance()) g->Startcorousel();
    });
}

// Scrolling calls this repeatedly; the flag lets the first call through and nothing here resets
// it, so the event is sent once per panel object.
void DynamicOnBoardingPickGrade::OnScrollCallBack() {
    if (scrolled != 0) return;
    scrolled = 1;
    AccountFlow::OnBoardingEvent("PickGrade_scroll");
}

// The base handles its own part first, then the tiles tracked by BuildTiles are destroyed.
void DynamicOnBoardingPickGrade::DeleteTiles(bool value) {
    DynamicOnBoardingPanels::DeleteTiles(value);
    DestroyAll(instantiatedGO);
}

void DynamicOnBoardingPickGrade::HideError() {
    if (engine::GameObject* e = errorObject.Get(); e && e->IsActiveSelf()) e->SetActive(false);
}

// The flag only picks which event is sent. The resume point is saved under the fixed panel
// constant, not under panelName as in the continue step.
void DynamicOnBoardingPickGrade::AgeSelectPanelContinue(bool val) {
    AccountFlow::OnBoardingEvent(val ? "AgeScreen_Sel_btn_clk" : "AgeScreen_AgeSelected_cont_btn_clk");
    LastSavedOnBoardingScreen(DynamicOnBoardingConstant::PICKGRADE);
}

void DynamicOnBoardingPickGrade::AlreadyHaveAccountClicked() { AccountFlow::OnBoardingEvent("AgeScreen_Login_btn_clk"); }
