#pragma once

#include "templates/tap/ButtonTemplate.h"

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
struct Sprite;
}

// Two to four options in a row or a column, the buttons sized and pictured by the number of options; the
// plain tap cycle.
class RowColumnButtonTemplate : public ButtonTemplate {
public:
    bool overrideButtonSize = true;
    std::vector<std::shared_ptr<engine::Sprite>> buttonSprite;           // for n options at n - 1
    std::vector<engine::Vector2> buttonSizesAccordingToTotalButton;      // for n options at n - 1
    std::optional<engine::tween::TweenId> tweenId1, tweenId2, tweenId3, tweenId4, tweenId5, tweenId6;
    int maxOptionsvalue = 4;

    static void Reflect(engine::Reflector<RowColumnButtonTemplate>& r);

    void SetupQuestion(QuestionDataJson JsonData) override;
    void ResetTemplate() override;
    void Reward() override {}

protected:
    int MaxOptions() const override { return maxOptionsvalue; }
    void CloseAnswerArea(float delay) override { ShrinkAnswerArea(delay, 0.3f); }
    void ScheduleHintCompletion(int k) override { ShrinkAnswerArea(0.5f * float(k) + 7.0f, 0.5f); }
    void CancelHintSteps() override;

private:
    // Width to 0 and fade to 0 after `delay`, completing when the fade ends.
    void ShrinkAnswerArea(float delay, float seconds);
};
