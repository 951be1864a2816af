#pragma once
#include "platform_client/entities/LegacyRecords.h"
#include "platform_client/entities/ProgressionRecords.h"
#include "platform_client/entities/QuestionRecords.h"
#include "platform_client/transport/AManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Builder of the question service. Every request is a POST with "Content-Type: application/json" and
// "Authorization" = the caller's token unchanged; the query is the product query up to the session id
// (no "&appsgroup=", no "&did="), read when the request is built. Arguments are not checked.
class QuestionManager : public AManager<QuestionManager> {
public:
    using Request = std::shared_ptr<engine::net::Request>;
    using UpdatedPlayerHandler = std::function<void()>;

    engine::Event<> UpdatedPlayerEvent;            // raised by nothing
    std::string _subtopicIdFromTutorial;           // changed by nothing
    bool _firstTimeTutorial = false;               // changed by nothing
    std::optional<Question40> questionsData;       // the set read last by CachedQuestions
    std::optional<QuestiondataObject> mathTemplate;  // the batch read last by CachedMathTemplateQuestions
    int questionIndex = 0;                         // cursor of the older question selection
    std::optional<Question40> questionDataObject;  // the set given last to the older selection

    template <class T>
    Request GetQuestionFromSubtopic(const T& body, const std::string& Authorization) const {
        return Post("/productservice/v1/question", body, Authorization);
    }
    template <class T>
    Request GetMathTemplateData(const T& body, const std::string& Authorization) const {
        return Post("/productservice/v2/question", body, Authorization);
    }
    template <class T>
    Request FetchSubtopicsProgression(const T& body, const std::string& Authorization) const {
        return Post("/productservice/v1/question/progression", body, Authorization);
    }
    // The same request as FetchSubtopicsProgression; nothing sends it.
    template <class T>
    Request FetchQuestionProgression(const T& body, const std::string& Authorization) const {
        return Post("/productservice/v1/question/progression", body, Authorization);
    }
    template <class T>
    Request SubmitSolution(const T& body, const std::string& Authorization) const {
        return Post("/productservice/v2/solution", body, Authorization);
    }
    template <class T>
    Request SubmitPreschoolSolution(const T& body, const std::string& Authorization) const {
        return Post("/productservice/v1/toddler/solution", body, Authorization);
    }

    // Readers: each reads the whole text, keeps what its comment says and calls back once. A text it cannot
    // read throws JsonReadError; the kept member and the callback are then left alone.
    // Question40, keys ignoring case; kept as questionsData.
    void CachedQuestions(const std::string& jsonResponse, const std::function<void(const Question40&)>& QuestionData);
    // QuestiondataObject, keys ignoring case; kept as mathTemplate. A question of the batch that cannot be
    // read is left out with an error line naming its position and the rest of the batch still reads; a
    // batch whose questions all fail is rejected, so the caller is not handed a batch with nothing to ask.
    void CachedMathTemplateQuestions(const std::string& jsonResponse,
                                     const std::function<void(const QuestiondataObject&)>& QuestionData);
    // QuestionProgressionList, exact keys.
    void CachedSubtopicProgressionList(const std::string& jsonResponse,
                                       const std::function<void(const QuestionProgressionList&)>& QuestionData) const;
    // A list of TracingProgressionObject, keys ignoring case.
    void CachedTracingProgressionList(
        const std::string& jsonResponse,
        const std::function<void(const std::vector<TracingProgressionObject>&)>& ProgressionObject) const;

    // Reads a question batch as CachedMathTemplateQuestions does, without keeping it.
    static QuestiondataObject ReadQuestionBatch(const std::string& jsonResponse);

    void AddUpdatedPlayerEvent(UpdatedPlayerHandler action) { UpdatedPlayerEvent.Add(std::move(action)); }
    void ResetQuestionIndex() { questionIndex = 0; }

    // Tutorials of the programming subject.
    // The `tutorial` flag of questionDataObject; false before any set was given. The argument is not read.
    bool IsTutorialQuestion(const std::string& subtopicId) const;
    const std::string& SubtopicIdFromTutorial() const { return _subtopicIdFromTutorial; }
    bool FirstTimeShowingTutorial() const { return _firstTimeTutorial; }
    // None unless `subject` is Programming; for Programming the level picks the tutorial (None outside 1..20).
    static TutorialIds::TutorialId GetTutorialId(int level, Subject::SubjectType subject);
    // Appends the id, also when it is there already.
    static void MarkTutorialAsSeenByPlayer(TutorialIds::TutorialId tutorialId, Player& player);
    static bool HasPlayerSeenTutorial(TutorialIds::TutorialId tutorialId, const Player& player);
    // The same id whatever the level.
    static std::string GetSubtopicIdForProgrammingLevel(int level);

    // Older operations that do no work.
    void ResetFailedQuestions(const std::string& playerId) { (void)playerId; }
    void ResetFailedQuestions(const std::string& playerId, const std::string& subtopicId) {
        (void)playerId, (void)subtopicId;
    }
    // 0 of 0.
    int GetSubtopicUnansweredQuestionCount(const std::string& subtopic, const std::string& playerId,
                                           int& totalQuestionCount) const {
        (void)subtopic, (void)playerId;
        totalQuestionCount = 0;
        return 0;
    }
    int CountOFQuestionsINSUbtopic(const std::string& subtopicId) const { return (void)subtopicId, 0; }
    void SetPlayerSubtopic(Player& player, const std::string& subtopicId) { (void)player, (void)subtopicId; }
    void SetPlayerSubtopic(Player& player, const std::string& subtopicId, int sequence, const std::string& subtopic_ID) {
        (void)player, (void)subtopicId, (void)sequence, (void)subtopic_ID;
    }
    void MoveToNextSubtopic(Player& player, int grade, const std::string& currentSubtopic) {
        (void)player, (void)grade, (void)currentSubtopic;
    }
    // No request: the older subtopic download waits on nothing.
    Request DownloadQuestionsForSubtopic(const std::string& subtopicId) const { return (void)subtopicId, nullptr; }
    // Writes "Questions saved for the selected subtopic" to the client log at Debug level; keeps nothing.
    void SaveQuestionsForSubtopic(const std::string& wwwtext) const;
    // Logs "=====" and the player's three subtopic fields, one line each; returns no subtopic.
    std::optional<Subtopic> GetCurrentSubtopic(const Player& p) const;
    // Logs two marker lines; nothing calls it.
    void ClearPlayerIDSAttachToPlayer(const Player& p) const;

    // The older selection: the next question of the set at the cursor, built from the set's first template and
    // the cursor's entry; the cursor then moves on and its value goes to the facade's asked-question count.
    // The set is kept as questionDataObject either way. No templates: none, the cursor stays. A cursor past
    // the list (std::out_of_range) or a first template without vhNum (std::runtime_error) throws before
    // anything changes but questionDataObject.
    std::optional<Question> GetNextQuestion(const Question40& questionDataObject);

    static std::string Url(const std::string& path);

private:
    template <class T>
    static Request Post(const char* path, const T& body, const std::string& Authorization) {
        return TovanaBackend::QueryPost(Url(path), RecordJson::Write(body), true, {{"Authorization", Authorization}});
    }
};
