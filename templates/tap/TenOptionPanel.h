#pragma once

#include "templates/tap/ButtonTemplate.h"

#include <optional>

// Five or ten options on one or two grids. A wrong tap dims the option instead of taking it away; the
// second wrong tap starts the hint. The buttons answer from 4.5 s after set-up.
class TenOptionPanel : public ButtonTemplate {
public:
    engine::Ref<engine::GameObject> grid1, grid2;
    std::optional<engine::tween::TweenId> tweenId, tweenId1, tweenId5, tweenId6;
    float TransitionWaitTime = 0.0f, buttonCloseTime = 0.0f;

    static void Reflect(engine::Reflector<TenOptionPanel>& r);

    void SetupQuestion(QuestionDataJson JsonData) override;
    void ResetTemplate() override;
    void RightAnswer(int index) override;
    void WrongAnswer(int index) override;
    void Reward() override {}

protected:
    void CloseAnswerArea(float delay) override { (void)delay; }

private:
    void SetButtonsInteractable(bool b);
    void Hint();
};
