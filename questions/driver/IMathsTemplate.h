#pragma once

#include "questions/driver/OnClickEventWithIntParameter.h"

#include "platform_client/entities/QuestionRecords.h"

#include "engine/ui/ToolkitEvent.h"

// The contract between the question set driver and a question template: the driver finds it as a
// component of the template object and reaches the template only through it. The driver removes every
// code-added listener of an event before adding its own. The events are made with the template and never
// replaced, since the driver keeps its listeners on them across questions.
class IMathsTemplate {
public:
    virtual ~IMathsTemplate() = default;

    // Fills the template from one question and shows it; called 3 s after ResetTemplate. Raises
    // totalCorrectOptions once, before the child can answer.
    virtual void SetupQuestion(QuestionDataJson question) = 0;
    // The template's own answer controls: one right answer (the family says what `index` means). The driver
    // never calls these; a template that judges elsewhere may leave them empty.
    virtual void RightAnswer(int index) { (void)index; }
    // One wrong answer (an option index, or the running wrong count, as the family says).
    virtual void WrongAnswer(int index) { (void)index; }
    // Clears the previous question, cancels the template's pending delayed calls and restores its panels;
    // called before every question and harmless on a fresh object.
    virtual void ResetTemplate() = 0;
    // The reward hook; never called.
    virtual void Reward() {}

    // The question is finished (answered right or solved by the hint); once per question.
    engine::ToolkitEvent<> onTemplateComplete;
    // The hint is shown; at most once per question.
    engine::ToolkitEvent<> onHintShow;
    // One right answer was given.
    engine::ToolkitEvent<> onCorrectAnswer;
    // The template's running count of wrong answers.
    OnClickEventWithIntParameter onWrongAnswer;
    // Raised from SetupQuestion with the number of right answers the child must give.
    OnClickEventWithIntParameter totalCorrectOptions;
};
