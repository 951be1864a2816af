#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>

// A coin tier button of the shop intro. A tap locks the button for 1 s before its action runs and the tier
// row for 2 s, so a second tap in that time does nothing.
class TovanaShopButtonScript : public engine::MonoBehaviour {
public:
    int totalQuestions = 0;
    int totalAttemptedQuestions = 0;
    int rewardValue = 0;
    engine::Ref<engine::Text> questionsLabel;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Image> questionFillImage;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static void Reflect(engine::Reflector<TovanaShopButtonScript>& r);

    // Stores the values and makes `action` the button's only code listener.
    void SetButtonValue(int _totalQuestions, int _totalAttemptedQuestions, int _rewardValue,
                        std::function<void()> action);
    void EnableEventSytem();
    engine::Sequence invokeShopButton(std::function<void()> action);
    // first / second, logged.
    float ReturnPercentage(float first, float second);
    engine::Button* GetButton() const { return shopButton.Get(); }

protected:
    // Shows the values: coins, fill, "done of total Questions"; the row takes touches again.
    void OnEnable() override;

private:
    void Clicked(const std::function<void()>& action);
};
