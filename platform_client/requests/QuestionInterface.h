#pragma once
#include "platform_client/requests/QuestionManager.h"
#include "platform_client/transport/MonoInterface.h"

#include "engine/core/Event.h"
#include "engine/core/Sequence.h"

// Entry class of the question service: requests and readers forward to QuestionManager; it also raises
// FinishedQuestion half a second after each answer submission.
class QuestionInterface : public MonoInterface<QuestionInterface> {
public:
    using Request = QuestionManager::Request;
    using FinishedQuestionHandler = std::function<void(bool correct)>;

    // Raised 0.5 s (game time) after each submission, handlers in subscription order.
    engine::Event<bool> FinishedQuestion;

    static void Reflect(engine::Reflector<QuestionInterface>& r) { r.Base<engine::MonoBehaviour>(); }

    template <class T>
    Request GetQuestionFromSubtopic(const T& body, const std::string& Authorization) {
        return M().GetQuestionFromSubtopic(body, Authorization);
    }
    template <class T>
    Request GetMathTemplateData(const T& body, const std::string& Authorization) {
        return M().GetMathTemplateData(body, Authorization);
    }
    template <class T>
    Request FetchSubtopicsProgression(const T& body, const std::string& Authorization) {
        return M().FetchSubtopicsProgression(body, Authorization);
    }
    template <class T>
    Request FetchQuestionProgression(const T& body, const std::string& Authorization) {
        return M().FetchQuestionProgression(body, Authorization);
    }
    template <class T>
    Request SubmitSolution(const T& body, const std::string& Authorization) {
        return M().SubmitSolution(body, Authorization);
    }
    template <class T>
    Request SubmitPreschoolSolution(const T& body, const std::string& Authorization) {
        return M().SubmitPreschoolSolution(body, Authorization);
    }

    // Readers; each throws JsonReadError as its QuestionManager counterpart.
    void CachedQuestions(const std::string& json, const std::function<void(const Question40&)>& callback) {
        M().CachedQuestions(json, callback);
    }
    void CachedMathTemplateQuestions(const std::string& json,
                                     const std::function<void(const QuestiondataObject&)>& callback) {
        M().CachedMathTemplateQuestions(json, callback);
    }
    void CachedSubtopicProgressionList(const std::string& json,
                                       const std::function<void(const QuestionProgressionList&)>& callback) {
        M().CachedSubtopicProgressionList(json, callback);
    }
    void CachedTracingProgressionList(const std::string& json,
                                      const std::function<void(const std::vector<TracingProgressionObject>&)>& callback) {
        M().CachedTracingProgressionList(json, callback);
    }

    // Starts the 0.5 s wait on this component and returns at once. Each call waits on its own, so two calls
    // raise twice; with no subscriber when the wait ends nothing is raised or kept. Stops with the component.
    void DelayFinishedQuestion4(bool correct) { StartCoroutine(DelayFinishedQuestion(correct)); }
    engine::Sequence DelayFinishedQuestion(bool correct);

    void AddUpdatedPlayerEvent(std::function<void()> action) { M().AddUpdatedPlayerEvent(std::move(action)); }
    void ResetSubtopicQuestionIndex() { M().questionIndex = 0; }

    bool IsTutorialQuestion(const std::string& subtopicid) { return M().IsTutorialQuestion(subtopicid); }
    std::string SubtopicIdFromTutorial() { return M().SubtopicIdFromTutorial(); }
    bool FirstTimeTutorial() { return M().FirstTimeShowingTutorial(); }
    TutorialIds::TutorialId GetTutorialIdForTutoButton(int level, Subject::SubjectType subject) {
        return QuestionManager::GetTutorialId(level, subject);
    }
    std::string GetSubtopicIdForProgrammingLevel(int level) {
        return QuestionManager::GetSubtopicIdForProgrammingLevel(level);
    }
    void ResetFailedQuestions(const std::string& playerId) { M().ResetFailedQuestions(playerId); }
    int GetSubtopicUnansweredQuestionCount(const std::string& subtopic, const std::string& playerId,
                                           int& totalQuestionCount) {
        return M().GetSubtopicUnansweredQuestionCount(subtopic, playerId, totalQuestionCount);
    }

    // The older selection over the facade's cached question set (none without a facade or a set).
    std::optional<Question> AskQuestion();
    // Answers no question; the arguments are not read.
    std::optional<Question> AskQuestion(int grade, bool randomTopic, bool showTutorial, const std::string& language,
                                        bool repeatSubtopic, bool changeSubtopic);
    // Records the answer's statistic (StatisticManager::SaveStatisticItem) for the held older player ("" when the
    // older store holds none), then raises FinishedQuestion(correct) 0.5 s later.
    void AnswerQuestion(const Question& currentQuestion, bool correct, const std::string& sdkVersion,
                        const std::optional<std::vector<int>>& subquestionAnswers, const std::vector<float>& answerTimes,
                        int attempts, const std::string& sessionId);

private:
    static QuestionManager& M() { return QuestionManager::Instance(); }
};
