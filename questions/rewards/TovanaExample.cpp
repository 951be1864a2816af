/*
 * Turns button presses of the example scene into calls on the reward system, the shop and the
 * dashboard, and adds up the rewards that come back. Requests go out through the shared reward
 * system, and the answer arrives through the static RewardEvent, so Start must have subscribed
 * before a reward can be counted. Outside objects are looked up at the time of the call and
 * skipped when null.
 */
#include "questions/rewards/TovanaExample.h"

#include "questions/rewards/TovanaRewardSystemMath.h"
#include "questions/shop/TovanaShop.h"
#include "app/seams/ITovanaHomeGameScreen.h"
#include "app/seams/IZarorur.h"
#include "app/seams/ICrossPromotion.h"

#include "services/monitoring/TovanaObservabilityHandler.h"

#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/ITovanaPopUp.h"
#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/account/SdkGameManager.h"

#include "world/core/TovanaUI.h"

#include "engine/core/Debug.h"

using namespace engine;

namespace {

// A missing interface counts as not shown, so the buttons still work in a scene without one.
bool UiShown() {
    TovanaUI* ui = TovanaUI::Instance.Get();
    return ui && ui->IsEnabled();
}

bool PreschoolPlayer() {
    SdkGameManager* account = SdkGameManager::Instance.Get();
    return account && account->IsPreschoolSelected();
}

// The cast gives null when another kind of reward system is registered; the revive and shop
// buttons then do nothing.
TovanaRewardSystemMath* Rewards() { return dynamic_cast<TovanaRewardSystemMath*>(TovanaRewardSystem::INSTANCE.Get()); }

}  // namespace

void TovanaExample::Reflect(Reflector<TovanaExample>& r) {
    r.Base<MonoBehaviour>();
    r.Field("Coins", &TovanaExample::Coins);
    r.Field("AskCurrencyGoalButton", &TovanaExample::AskCurrencyGoalButton);
    r.Field("CoinsText", &TovanaExample::CoinsText);
    r.Method("AskCompulsoryQuestion", &TovanaExample::AskCompulsoryQuestion);
    r.Method("AskReviveQuestion", &TovanaExample::AskReviveQuestion);
    r.Method("AskShopQuestion", &TovanaExample::AskShopQuestion);
    r.Method("FetchTracingWebContent", &TovanaExample::FetchTracingWebContent);
    r.Method("OpenShop", &TovanaExample::OpenShop);
    r.Method("BackToZarorur", &TovanaExample::BackToZarorur);
    r.Method("ResetCoins", &TovanaExample::ResetCoins);
    r.Method("TestCrossPromotion", &TovanaExample::TestCrossPromotion);
}

void TovanaExample::Start() {
    // The event is static and outlives this object, so OnDestroy has to remove the same pair
    // again.
    TovanaRewardSystem::RewardEvent.Add(Ref<TovanaExample>(this), &TovanaExample::CollectReward);
    if (TovanaUI* ui = TovanaUI::Instance.Get())
        ui->UIToggleEvent.Add(Ref<TovanaExample>(this), &TovanaExample::ToggleTovanaUI);
}

void TovanaExample::OnDestroy() {
    TovanaRewardSystem::RewardEvent.Remove(Ref<TovanaExample>(this), &TovanaExample::CollectReward);
}

void TovanaExample::AskCompulsoryQuestion() {
    if (UiShown()) return;
    Debug::Log("AskCompulsoryQuestion");
    // Preschool players go straight to the tracing content, so this press does not advance the
    // reward system's count towards the next compulsory question.
    if (PreschoolPlayer()) {
        FetchTracingWebContent();
        return;
    }
    // The answer may come before this call returns: while the question frequency is not yet
    // exceeded, the reward system raises RewardEvent at once with 0.
    if (TovanaRewardSystem* rewards = TovanaRewardSystem::INSTANCE.Get())
        rewards->StartCompulsoryQuestions("compulsory", 1, 1.0f);
}

void TovanaExample::AskReviveQuestion() {
    if (UiShown()) return;
    if (PreschoolPlayer()) {
        if (ITovanaPopUp* popUp = ITovanaPopUp::Current())
            popUp->ShowPopUp("ShopScreen_ShopQuestion_Header", "ShopScreen_ShopQuestion_Body", "Generic_Generic_KEY_OK",
                             [] {
                                 // The popup is looked up again when the callback runs, as the one
                                 // that was shown may be gone by then.
                                 if (ITovanaPopUp* p = ITovanaPopUp::Current()) p->HandlePopUp(false);
                             });
        return;
    }
    // The maths reward system ignores the two middle numbers and asks two questions, each worth
    // the last argument.
    if (TovanaRewardSystemMath* rewards = Rewards()) rewards->StartReviveQuestions("revive", 2.0f, 0.0f, 1.0f);
}

void TovanaExample::AskShopQuestion() {
    if (UiShown()) return;
    // Here the last argument is the total for the set: 1 shared by two questions makes 0.5 for
    // each right answer.
    if (TovanaRewardSystemMath* rewards = Rewards()) rewards->StartShopQuestions("shop", 2, 1.0f);
}

void TovanaExample::FetchTracingWebContent() {
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) {
        overlay->SetFreezeScreen(true);
        overlay->ToggleWorkingScreen(true);
    }
    if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->RaiseWebTracingContent();
}

void TovanaExample::OpenShop() {
    if (UiShown()) return;
    if (TovanaShop* shop = TovanaShop::Instance.Get()) shop->OpenShop();
}

void TovanaExample::BackToZarorur() {
    if (UiShown()) return;
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current()) hub->LogTovanaEvent("GameMenuParentBtnClk", nullptr);
    if (IZarorur* dashboard = IZarorur::Current()) dashboard->ShowZarorurPanel();
}

void TovanaExample::ResetCoins() {
    if (UiShown()) return;
    Coins = 0.0f;
    if (Text* t = CoinsText.Get()) t->SetText("0");
    // Coins has just become 0, so the test 0 < 80 holds and the button can be pressed again.
    if (Button* b = AskCurrencyGoalButton.Get()) b->SetInteractable(Coins < 80.0f);
}

void TovanaExample::TestCrossPromotion() {
    if (ICrossPromotion* panel = ICrossPromotion::Current()) panel->TestCrossPromotion();
}

void TovanaExample::CollectReward(std::string, float rewardAmount) {
    Coins += rewardAmount;
    Debug::Log("CollectReward CollectReward");
    // Ends the moment that StartCompulsoryQuestions began in the reward system. The reward id is
    // not looked at, so this runs for every kind of reward.
    TovanaObservabilityHandler::TovanaEndMoment("Compulsory_Question");
}

void TovanaExample::ToggleTovanaUI(bool) {}
