/*
 * Builds the plan panel's tiles from the backend's text lines and handles its two buttons. Each
 * tile is listed both here, for DeleteTiles, and in the manager's planCached. Continue leaves the
 * next step to the manager, while back returns to the e-mail panel.
 */
#include "accounts/onboarding/DynamicOnBoardingPlan.h"

#include "accounts/AccountFlow.h"
#include "accounts/onboarding/DynamicOnBoardingConstant.h"
#include "accounts/onboarding/OnBoardingTile.h"

#include "platform_client/facade/TovanaDLLManager.h"

void DynamicOnBoardingPlan::PlanScreenData(const std::string&) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    std::vector<std::string> lines;
    // A missing facade and a throwing one end alike: no lines, hence no tiles.
    if (facade) {
        try {
            lines = facade->OnboardingValues(DynamicOnBoardingConstant::ONBOARDING, DynamicOnBoardingConstant::PLANTEXT);
        } catch (const std::exception&) {
        }
    }
    DynamicOnBoardingManager* m = Manager();
    for (const std::string& line : lines) {
        engine::GameObject* tile = CloneTile();
        if (!tile) break;
        if (OnBoardingPageSpecific* page = tile->GetComponent<OnBoardingPageSpecific>()) {
            page->SetTitle(line);
            // The raw line is kept beside the title, so the text can be filled in again from the
            // unchanged pattern.
            page->PlanFormat = line;
            page->PlanId = OnBoardingPageSpecific::PlanIdOf(line);
        }
        if (m) m->planCached.emplace_back(tile);
        instantiatedGO.emplace_back(tile);
    }
}

void DynamicOnBoardingPlan::OnClickContinueButton() {
    LastSavedOnBoardingScreen(panelName);
    // The resume point is saved before the manager takes over; without a manager, saving is all
    // that happens.
    if (DynamicOnBoardingManager* m = Manager()) m->ClickOnPlanScreen();
}

void DynamicOnBoardingPlan::OnClickBackButton() {
    AccountFlow::Screen("PlanScreen");
    AccountFlow::OnBoardingEvent("PlanScreen_backClk");
    if (panelName != DynamicOnBoardingConstant::PLAN) return;
    MoveTo(DynamicOnBoardingConstant::SIGNUPEMAIL,
           [](DynamicOnBoardingPanels*) { AccountFlow::OnBoardingEvent("EnterEmail_reached"); });
}

void DynamicOnBoardingPlan::DeleteTiles(bool value) {
    DynamicOnBoardingPanels::DeleteTiles(value);
    DestroyAll(instantiatedGO);
}
