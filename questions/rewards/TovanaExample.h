#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

// The example scene's driver: buttons that ask for each kind of reward, open the coin shop and the
// dashboard, and a coin count that takes every reward. Its buttons do nothing while the platform's
// interface is shown, except the cross promotion test and the tracing content request.
class TovanaExample : public engine::MonoBehaviour {
public:
    float Coins = 0.0f;
    engine::Ref<engine::Button> AskCurrencyGoalButton;
    engine::Ref<engine::Text> CoinsText;

    static void Reflect(engine::Reflector<TovanaExample>& r);

    void AskCompulsoryQuestion();
    void AskReviveQuestion();
    void AskShopQuestion();
    void FetchTracingWebContent();
    void OpenShop();
    void BackToZarorur();
    void ResetCoins();
    void TestCrossPromotion();
    // Adds any reward's amount; the coin text is not updated.
    void CollectReward(std::string rewardId, float rewardAmount);
    void ToggleTovanaUI(bool enabled);

protected:
    void Start() override;
    void OnDestroy() override;
};
