#include "platform_client/requests/QuestionManager.h"

#include "platform_client/transport/TovanaLog.h"

std::string QuestionManager::Url(const std::string& path) {
    return TovanaBackend::TovanaBackendAddress + path + Constants::ProductQueryToSession("?l=");
}

void QuestionManager::CachedQuestions(const std::string& jsonResponse,
                                      const std::function<void(const Question40&)>& QuestionData) {
    Question40 set = RecordJson::ReadMapped<Question40>(jsonResponse);
    questionsData = set;
    if (QuestionData) QuestionData(set);
}

QuestiondataObject QuestionManager::ReadQuestionBatch(const std::string& jsonResponse) {
    const OrderedJson whole = json_detail::ParseText(jsonResponse);
    if (!whole.is_object()) return RecordJson::FromJson<QuestiondataObject>(whole, JsonMode::Mapping);  // throws

    // The batch's own fields first, without its questions; a question list of the wrong shape rejects it all.
    OrderedJson head = OrderedJson::object();
    const OrderedJson* questions = nullptr;
    for (auto it = whole.begin(); it != whole.end(); ++it) {
        if (json_detail::EqualsIgnoreCase(it.key(), "Question")) questions = &it.value();  // the last one wins
        else head[it.key()] = it.value();
    }
    QuestiondataObject batch = RecordJson::FromJson<QuestiondataObject>(head, JsonMode::Mapping);
    if (!questions || questions->is_null()) return batch;
    if (!questions->is_array()) json_detail::Fail("Question", "an array", *questions);

    batch.Question.reserve(questions->size());
    std::string firstError;
    for (size_t i = 0; i < questions->size(); ++i) {
        try {
            batch.Question.push_back(RecordJson::FromJson<QuestionDataJson>((*questions)[i], JsonMode::Mapping));
        } catch (const JsonReadError& e) {
            TovanaLog::write("Question " + std::to_string(i) + " of the batch left out: " + e.what(),
                             TovanaLogType::Error);
            if (firstError.empty()) firstError = e.what();
        }
    }
    if (!questions->empty() && batch.Question.empty())
        throw JsonReadError("no question of the batch could be read: " + firstError);
    return batch;
}

void QuestionManager::CachedMathTemplateQuestions(const std::string& jsonResponse,
                                                  const std::function<void(const QuestiondataObject&)>& QuestionData) {
    QuestiondataObject batch = ReadQuestionBatch(jsonResponse);
    mathTemplate = batch;
    if (QuestionData) QuestionData(batch);
}

void QuestionManager::CachedSubtopicProgressionList(
    const std::string& jsonResponse, const std::function<void(const QuestionProgressionList&)>& QuestionData) const {
    auto list = RecordJson::ReadExact<QuestionProgressionList>(jsonResponse);
    if (QuestionData) QuestionData(list);
}

void QuestionManager::CachedTracingProgressionList(
    const std::string& jsonResponse,
    const std::function<void(const std::vector<TracingProgressionObject>&)>& ProgressionObject) const {
    auto list = RecordJson::ReadMapped<std::vector<TracingProgressionObject>>(jsonResponse);
    if (ProgressionObject) ProgressionObject(list);
}

bool QuestionManager::IsTutorialQuestion(const std::string& subtopicId) const {
    (void)subtopicId;
    return questionDataObject && questionDataObject->tutorial;
}

TutorialIds::TutorialId QuestionManager::GetTutorialId(int level, Subject::SubjectType subject) {
    using T = TutorialIds::TutorialId;
    if (subject != Subject::SubjectType::Programming || level < 1 || level > 20) return T::None;
    static const T byLevel[20] = {
        T::BirdsEyeLevelOne, T::BirdsEyeLevelOne, T::BirdsEyeLevelOne, T::DeleteButton,    T::BirdsEyeLevelOne,
        T::BirdsEyeLevelOne, T::BirdsEyeLevelOne, T::BirdsEyeLevelOne, T::BirdsEyeHybrid,  T::TurnsHybrid,
        T::BirdsEyeHybrid,   T::TurnsHybrid,      T::BirdsEyeHybrid,   T::BirdsEyeText,    T::BirdsEyeTurns,
        T::BirdsEyeText,     T::BirdsEyeIndex,    T::BirdsEyeIndex,    T::BirdsEyeIndex,   T::BirdsEyeTurns};
    return byLevel[level - 1];
}

void QuestionManager::MarkTutorialAsSeenByPlayer(TutorialIds::TutorialId tutorialId, Player& player) {
    player.TutorialIds.push_back(tutorialId);
}

bool QuestionManager::HasPlayerSeenTutorial(TutorialIds::TutorialId tutorialId, const Player& player) {
    for (auto id : player.TutorialIds)
        if (id == tutorialId) return true;
    return false;
}

std::string QuestionManager::GetSubtopicIdForProgrammingLevel(int level) {
    (void)level;
    return "38cdaaee-3c0f-4b05-905a-ce3eb1146030";
}
