#pragma once

#include "templates/contract/TemplateSession.h"
#include "templates/expression/Interactive_MechQuestionText.h"

#include "questions/driver/ICorrectAnswer.h"
#include "questions/driver/IMathsTemplate.h"
#include "questions/hints/TovanaHoverHandHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

// The expression-tap template: one copied line per holder, and the child taps the line CorrectAnswer names.
// The pointing hand taps the right line after 5 s without a touch; the second wrong tap lights the right
// line and ends the question 3 s later, a third plays the solution and ends it 2 s later.
//
// A question needs one line per holder and a CorrectAnswer that is a line position; anything else is
// unfit. Once the question is complete no line answers any more.
class Interactive_Mech : public engine::MonoBehaviour, public IMathsTemplate, public ICorrectAnswer {
public:
    engine::Ref<Interactive_MechQuestionText> interactive_MechQuestionText;  // inactive line to copy
    engine::Ref<Interactive_MechQuestionText> interactive_MechQuestionTextRight;
    std::vector<engine::Ref<engine::Transform>> QuestionHolder;
    std::vector<std::string> QuestionHeaderVal;
    int answerIndex = 0;
    int WrongCount = 0;
    engine::Ref<TovanaHoverHandHandler> tovanaHoverHandHandler;
    QuestionDataJson questionDataJson;
    bool CanClick = false;
    int m_totalCorrect = 1;

    static constexpr float kIdleHandSeconds = 5.0f;

    static void Reflect(engine::Reflector<Interactive_Mech>& r);

    void SetupQuestion(QuestionDataJson question) override;
    void ResetTemplate() override;
    void RightAnswer(int) override {}
    void WrongAnswer(int n) override;
    void Reward() override {}

    void RightCallback();
    void WrongCallback();
    void CanClickFn() { CanClick = true; }
    void SetHand();
    void PlaySpark();
    void CompleteTheTemplate();
    void DisableBtns(bool val);

    // The line in holder `i`; null when there is none.
    Interactive_MechQuestionText* Line(size_t i) const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::string CheckQuestion(const QuestionDataJson& q) const;
    void EndHand();

    TemplateSession session_;
    std::vector<engine::Ref<Interactive_MechQuestionText>> lines_;
    bool setUp_ = false;
    bool pressed_ = false;
};
