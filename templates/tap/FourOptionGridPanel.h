#pragma once

#include "templates/contract/TemplateType.h"
#include "templates/tap/ButtonTemplate.h"

#include "engine/core/Vector3.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
struct Sprite;
}

// Up to four options in a two-by-two grid. A wrong tap takes away the tapped option and the first other
// wrong one, and the two left close up into one line in the middle; the hint comes at the last allowed
// wrong tap.
class FourOptionGridPanel : public ButtonTemplate {
public:
    TemplateType type = TemplateType::Type1;
    engine::Ref<engine::GameObject> dummyPanel;
    std::vector<std::shared_ptr<engine::Sprite>> buttonSprite;  // 0 for Type1, 1 for the other sub-layouts
    int buttonSpriteIndex = 0;
    std::optional<engine::tween::TweenId> tweenId1, tweenId2, tweenId3, tweenId4, tweenId5, tweenId6;
    int optionOnScreen = 4;

    // Where the placeholders of slots 0 to 3 rest in the grid.
    static constexpr engine::Vector3 kGrid[4] = {
        {-235.5f, 213.5f, 0.0f}, {239.5f, 213.5f, 0.0f}, {-235.5f, -261.5f, 0.0f}, {239.5f, -261.5f, 0.0f}};

    static void Reflect(engine::Reflector<FourOptionGridPanel>& r);

    // A sub-layout that is no layout name, or options that do not fit the slots, complete at once as unfit.
    void SetupQuestion(QuestionDataJson JsonData) override;
    void ResetTemplate() override;
    void WrongAnswer(int index) override;
    void Reward() override {}

protected:
    float ClosingStagger() const override { return 0.4f; }
    float HintSparkSeconds() const override { return 1.5f; }
    bool HintCondition() const override;
    void CloseAnswerArea(float delay) override;
    void ScheduleHintCompletion(int k) override;
    void CancelHintSteps() override;

private:
    engine::Transform* Placeholder(int i) const;
    // Width to 0 and fade to 0 after `delay`, completing when the fade ends.
    void ShrinkAnswerArea(float delay, float seconds);
};
