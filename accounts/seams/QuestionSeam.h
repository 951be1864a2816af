#pragma once
#include "engine/core/Sequence.h"

namespace engine {
class MonoBehaviour;
}

// Stands in for what the account and dashboard screens use of the question flow's session base
// (TovanaQuestionsBase) and its driver (MathsTemplateMasterClass) until the question flow is on main: while
// there is none, no session exists and every call below does nothing.
class QuestionSeam {
public:
    // TovanaQuestionsBase::Instance is set (a question panel exists).
    static bool SessionExists();
    // TovanaQuestionsBase::ResetNextQuestion() / NextQuestion cleared on the live session.
    static void ResetNextQuestion();
    // Starts TovanaQuestionsBase::LoadNextQuestion(false) on `owner`.
    static void LoadNextQuestion(engine::MonoBehaviour* owner);
    // MathsTemplateMasterClass::ExitMathstemplate() when the live session is a maths driver.
    static void ExitMathsTemplate();
    // TovanaQuestionsBase::RandomTopics.
    static inline bool RandomTopics = false;

    static void ResetStatics() { RandomTopics = false; }
};
