#pragma once

#include "templates/contract/TemplateType.h"
#include "templates/tap/ButtonTemplate.h"

#include "engine/core/Color.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"

#include <optional>
#include <vector>

// The tap template with five question layouts named by the question's sub-layout: four fixed text layouts,
// and a number-factor picture built step by step (the factors of two numbers, their common factors
// highlighted pair by pair) before the options appear.
class ButtonMechanismPanel : public ButtonTemplate {
public:
    engine::Ref<Tovana::Tween::Utility::TweenPanel> m_bottomPanel;  // holds the option slots
    TemplateType m_templateType = TemplateType::Type1;
    engine::Ref<engine::GameObject> type1Panel, type2Panel, type3Panel, type4Panel, type5Panel;
    engine::Ref<engine::Text> type1Question;
    engine::Ref<engine::Text> type2TopText, type2LeftText, type2RightText;
    engine::Ref<engine::Text> type3LeftText, type3RightText;
    engine::Ref<engine::Text> type4Question;
    engine::Ref<engine::Text> type4FieldImg1, type4FieldValue1, type4FieldImg2, type4FieldValue2, type4FieldImg3,
        type4FieldValue3;
    engine::Ref<engine::Transform> type5_leftPanel, type5_rightPanel;
    engine::Ref<engine::GridLayoutGroup> type5_leftPanelLayout, type5_rightPanelLayout;
    engine::Ref<engine::Text> type5leftHeading, type5rightHeading;
    engine::Ref<engine::GameObject> factorTile;  // inactive: a picture with a text child, copied per factor
    engine::Color whiteColor = engine::Color::white();
    engine::Color pinkColor{1.0f, 0.42f, 0.62f, 1.0f};
    std::vector<engine::Ref<engine::GameObject>> leftFactors, rightFactors;
    std::optional<engine::tween::TweenId> tweenId1, tweenId2, tweenId3, tweenId4, tweenId5, tweenId6, tweenId7,
        tweenId8, tweenId9, tweenId10;
    int maxOptionsvalue = 4;

    // Seconds before the bottom panel shows, by layout.
    static constexpr float kShowDelay[5] = {1.5f, 3.0f, 3.0f, 5.0f, 0.0f};

    static void Reflect(engine::Reflector<ButtonMechanismPanel>& r);

    // An unfit question (a sub-layout that is no layout name, too few QuestionData rows for the layout,
    // highlight positions outside the factor lists, options that do not fit the slots) completes at once as
    // answered wrong.
    void SetupQuestion(QuestionDataJson dataJson) override;
    void ResetTemplate() override;
    void PlayCorrectAnswerHIntVO() override;
    // The layout-5 picture, then the options one by one every 0.5 s.
    engine::Sequence NumberFactorQuestion(QuestionDataJson dataJson);

protected:
    int FollowSpeed() const override { return 600; }
    float HintSparkSeconds() const override { return 1.7f; }
    float VoiceOverSeconds(int k) const override { return 0.5f * float(k) + 3.5f; }
    int MaxOptions() const override { return maxOptionsvalue; }
    void CloseAnswerArea(float delay) override;
    void CancelHintSteps() override;

private:
    engine::GameObject* LayoutPanel() const;
    // Why the question's rows do not fit the layout; empty when they do.
    std::string CheckRows(const QuestionDataJson& q) const;
    // Scales `target` to 0 and fades its canvas group out (0.3 s each) after `delay`; `onFaded` at the end.
    void ScaleFade(engine::GameObject* target, float delay, std::optional<engine::tween::TweenId>& scaleId,
                   std::optional<engine::tween::TweenId>& fadeId, std::function<void()> onFaded = nullptr);
    void Highlight(engine::GameObject* tile, float scale);
};
