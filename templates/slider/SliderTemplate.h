#pragma once

#include "templates/contract/TemplateSession.h"
#include "templates/contract/TemplateType.h"

#include "questions/driver/ICorrectAnswer.h"
#include "questions/driver/IMathsTemplate.h"

#include "services/uikit/utility/TweenPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

// The template answered by sliding a handle to one of a row of number labels and letting go. A wrong
// answer thins the row; the last allowed one reveals the answer. A release past the labels the row has now
// counts as a release at 0 (nothing is judged).
class SliderTemplate : public engine::MonoBehaviour, public IMathsTemplate, public ICorrectAnswer {
public:
    engine::Ref<engine::GameObject> lowerPanel;
    engine::Ref<Tovana::Tween::Utility::TweenPanel> bottomPanel;
    engine::Ref<engine::RectTransform> sliderPanelRect, m_sliderRect;
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::GameObject> m_sliderHandlePopup;  // has a canvas group
    engine::Ref<engine::Text> m_sliderValueText;
    engine::Ref<engine::GameObject> m_sliderParticle;
    engine::Ref<engine::Transform> m_textParent;
    engine::Ref<engine::GameObject> m_textPrefab;  // inactive label with a text component
    engine::Vector2 sliderRectOriginal, bottomPanelRectOriginal;
    engine::Ref<engine::GameObject> type1Panel, type2Panel, type3Panel, type4Panel, type5Panel;
    engine::Ref<engine::Text> type1Question, type2TopText, type2LeftText, type2RightText, type3LeftText, type3RightText,
        type4Question, type4FieldImg1, type4FieldValue1, type4FieldImg2, type4FieldValue2, type4FieldImg3,
        type4FieldValue3, type5leftHeading, type5rightHeading;
    int maxWrongAttempt = 3;

    TemplateType m_templateType = TemplateType::Type1;
    std::vector<std::string> m_options;
    std::vector<engine::Ref<engine::GameObject>> m_textobj;
    int correctValue = -1;
    int wrongAttempts = 0;
    bool m_canClick = false;
    bool isPointerUp = false;
    std::optional<engine::tween::TweenId> tweenId1, tweenId2, tweenId3, tweenId4, tweenId5;
    int totalCorrectoptions = 1;

    static void Reflect(engine::Reflector<SliderTemplate>& r);

    // Unfit questions (no options, fewer than two labels, a sub-layout that is no layout name, too few
    // QuestionData rows, a CorrectAnswer that is not a whole number) complete at once as answered wrong.
    void SetupQuestion(QuestionDataJson question) override;
    void ResetTemplate() override;
    void RightAnswer(int index) override;
    void WrongAnswer(int index) override;
    void OnSliderPointerDown();
    void OnSliderPointerUp();
    void OnSliderValueChange();
    void SetSliderData(const std::vector<std::string>& list);
    void SetSliderWholeNo();
    void SetSliderDataInvoke() { SetSliderData(m_options); }
    // Entry `index` read as a whole number equals the answer; false for a label that is not a number.
    bool IsRightValue(int index) const;
    // The label positions that survive a wrong answer: from position 1 on, up to `k` labels that are not
    // the answer go; the label that moves into a removed place is not looked at.
    static std::vector<std::string> Thin(std::vector<std::string> labels, int answer, int k);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* QuestionPanel() const;
    void ShowBubble(bool shown);
    void CloseAfter(float delay, std::optional<engine::tween::TweenId>* ids[4]);
    int HandlePosition() const;
    TemplateSession session_;
};
