#pragma once

#include "templates/contract/TemplateType.h"
#include "templates/tap/ButtonTemplate.h"

#include "services/uikit/utility/TweenPanel.h"

#include "engine/core/Transform.h"

#include <optional>

// Compares two values: the question's two texts side by side and the symbol buttons of the template file;
// the right symbol flies between the texts. No pause after a tap; during the hint a right tap still wins.
class GreateLessButtonTemplate : public ButtonTemplate {
public:
    engine::Ref<Tovana::Tween::Utility::TweenPanel> m_bottomPanel;
    TemplateType m_templateType = TemplateType::Type1;
    engine::Ref<engine::Text> questionTextLeft, questionTextRight;
    engine::Ref<engine::Transform> buttonTargetPos;
    std::optional<engine::tween::TweenId> tweenId, tweenId2, tweenId3;
    int maxOptionsvalue = 4;

    static void Reflect(engine::Reflector<GreateLessButtonTemplate>& r);

    // A sub-layout that is no layout name, no QuestionData row, or a right position outside the symbol
    // buttons complete at once as unfit.
    void SetupQuestion(QuestionDataJson dataJson) override;
    void ResetTemplate() override;
    void RightAnswer(int index) override;
    void WrongAnswer(int index) override;
    void PlayCorrectAnswerHIntVO() override;
    void Reward() override {}

protected:
    void CloseAnswerArea(float delay) override { (void)delay; }

private:
    // Scale to 0 (0.3 s) and fade to 0 (0.2 s) after `delay`; completes when the fade ends.
    void CloseLowerPanel(float delay);
    bool solved_ = false;
};
