// The question service's older selection and answer record.
#include "platform_client/requests/QuestionInterface.h"
#include "platform_client/requests/QuestionManager.h"

#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/PlayerManager.h"
#include "platform_client/requests/StatisticManager.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

using engine::Debug;

namespace {
std::string TextOf(const JsonAny& v) {
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}
}  // namespace

std::optional<Question> QuestionManager::GetNextQuestion(const Question40& set) {
    questionDataObject = set;
    if (set.templates.empty()) return std::nullopt;
    const Template40& first = set.templates.front();
    const QList& entry = set.qList.at(static_cast<size_t>(questionIndex));  // out_of_range past the list
    if (first.vhNum.is_null()) throw std::runtime_error("the first template has no vhNum");
    Question q;
    q.text = first.text;
    q.tag = first.tag;
    q.audio = first.audio;
    q.operation = entry.topic;
    q.answer = entry.answer;
    if (entry.varVals.is_object())
        for (auto it = entry.varVals.begin(); it != entry.varVals.end(); ++it) q.varVals[it.key()] = TextOf(it.value());
    q.id = std::to_string(entry.id);
    std::string lower = q.operation;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    q.VHName = lower + TextOf(first.vhNum);
    Debug::LogError(lower);
    Debug::LogError(q.VHName);
    Debug::LogError(TextOf(first.vhNum));
    q.mathRep = entry.mathRep;
    q.subtopicId = entry.subtopicId;
    q.qText = entry.qtext;
    q.inputMethod = entry.inputMethod;
    q.categoryIdQuestion = entry.categoryIdQuestion;
    q.categoryIdVh = entry.categoryIdVh;
    q.options = entry.options;
    ++questionIndex;
    Debug::LogError("QuestionManager:: GetNextQuestion:: questionIndex is " + std::to_string(questionIndex));
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance()) facade->AskedQuestionFromSubtopic(questionIndex);
    return q;
}

std::optional<Question> QuestionInterface::AskQuestion() {
    Debug::Log("QuestionInterface:: AskQuestion()  ");
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    return M().GetNextQuestion(facade && facade->questionsData ? *facade->questionsData : Question40{});
}

std::optional<Question> QuestionInterface::AskQuestion(int, bool, bool, const std::string&, bool, bool) {
    return std::nullopt;
}

void QuestionInterface::AnswerQuestion(const Question& currentQuestion, bool correct, const std::string& sdkVersion,
                                       const std::optional<std::vector<int>>& subquestionAnswers,
                                       const std::vector<float>& answerTimes, int attempts,
                                       const std::string& sessionId) {
    const auto& held = PlayerManager::Instance().GetCurrentPlayer();
    if (!held) Debug::Log("AnswerQuestion: no older player is held; the statistic carries no player id");
    StatisticManager::Instance().SaveStatisticItem(this, held ? held->id : std::string(), sdkVersion, correct,
                                                   currentQuestion, subquestionAnswers, answerTimes, attempts,
                                                   sessionId);
    StartCoroutine(DelayFinishedQuestion(correct));
}
