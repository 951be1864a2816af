#pragma once

#include "platform_client/entities/QuestionRecords.h"

#include "engine/ui/ToolkitEvent.h"

// The contract between the question set driver and a question template: the driver finds it as a
// component of the template object and reaches the template only through it. The driver removes every
// code-added listener of an event before adding its own.
class IMathsTemplate {
public:
    virtual ~IMathsTemplate() = default;

    // Clears the previous question, cancels the template's pending delayed calls and restores its panels;
    // called before every question.
    virtual void ResetTemplate() = 0;
    // Fills the template from one question and shows it; called 3 s after ResetTemplate.
    virtual void SetupQuestion(QuestionDataJson question) = 0;

    // The question is finished (answered right or solved by the hint); once per question.
    engine::ToolkitEvent<> onTemplateComplete;
    // One right option was found.
    engine::ToolkitEvent<> onCorrectAnswer;
    // The template's running count of wrong answers.
    engine::ToolkitEvent<int> onWrongAnswer;
    // Raised from SetupQuestion with the number of right options the child must find.
    engine::ToolkitEvent<int> totalCorrectOptions;
    // The hint is shown.
    engine::ToolkitEvent<> onHintShow;
};
