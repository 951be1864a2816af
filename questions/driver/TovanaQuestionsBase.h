#pragma once

#include "platform_client/account/TovanaSettings.h"
#include "platform_client/entities/LegacyRecords.h"
#include "platform_client/entities/QuestionRecords.h"
#include "platform_client/entities/Subject.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

class TovanaVisualHintCreator;

// The base of the question set driver and the one way to reach it (Instance). It also keeps the older
// per-question flow: a prefetch slot, moving the player to the next subtopic after a run of wrong answers,
// and the answer-button font fitter. A driver that leaves ShowQuestion unimplemented cannot finish that
// flow; it stops where ShowQuestion would start.
class TovanaQuestionsBase : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TovanaQuestionsBase> Instance;
    // The dashboard's "start here" flag; the base never reads it.
    static inline bool RandomTopics = false;
    // The entities of the question texts' entity tokens; only ClearAllLists touches them.
    static inline std::vector<TovanaSettings::QuestionEntity> _questionEntityCharacters, _questionEntityCharactersHeight,
        _questionEntityPowerUps, _questionEntityObstacles, _questionEntityObstaclesHeight, _questionEntityPathways,
        _questionEntityLocations;

    std::optional<QuestiondataObject> CurrentQuestion;
    std::optional<QuestiondataObject> NextQuestion;  // none: nothing prefetched
    bool _questionLoading = false;
    engine::Ref<TovanaVisualHintCreator> VisualHintCreator;
    engine::Ref<engine::GameObject> QuestionPanel;
    engine::Ref<engine::GameObject> questionPanelObj;
    int consecutiveWrongAnswer = 0;
    std::string subtopicName;
    bool subtopicWillChange = false;
    bool lastQuestionFromLastSubtopic = false;
    bool sequenceWrongAnsFromLastSubtopic = false;
    std::vector<Question> lastSubtopicQuestions;

    static constexpr int kDefaultConsecutiveWrongLimit = 2;

    static void Reflect(engine::Reflector<TovanaQuestionsBase>& r);

    // --- virtual operations after the component's own, in their slot order
    virtual Subject::SubjectType GetSubjectType() = 0;
    virtual engine::Sequence ShowQuestion(bool showLoadScreen) = 0;
    virtual void SetupQuestion(Question questionToAnswer) = 0;
    virtual engine::Sequence LoadVisualHintTemplate() = 0;
    virtual void PrepareTemplate(Question question) = 0;
    // Waits one frame.
    virtual engine::Sequence Reset();
    // Whether the facade's question count of the cached set has reached its size; logged.
    virtual bool CheckForSubtopic();
    virtual void UpdateSubtopic();
    // Moves to the next subtopic first when due; otherwise waits for the prefetched batch and shows it.
    virtual void AskQuestion();

    // The answer-finished handler: starts Reset whatever the answer.
    void ResetPanel(bool correct);
    void UpdatedPlayer() { _updatedPlayer = true; }
    void ResetNextQuestion() { NextQuestion.reset(); }
    // Waits for the end of the frame; with nothing prefetched it marks a load, logs and clears the mark.
    engine::Sequence LoadNextQuestion(bool changeSubtopic);
    engine::Sequence WaitForQuestion(bool showLoadScreen);
    void UpdateSubtopicNow();
    void ChangeSubtopicSuccess(const std::string& text);
    void ChangeSubtopicFailure(const std::string& text, int status);
    void OnSuccessPlayerSubtopic(const std::string& text);
    void OnFailurePlayerSubtopic(const std::string& text, int status);
    void OnSuccessFetchQuestion(const std::string& text);
    void OnFailureFetchQuestion(const std::string& text, int status);
    engine::Sequence ShowQuestionsNow();
    void HandleConsecutiveNumber(const std::string& subtopicID, const Question& currentQuestion);
    void HaveToChangeSubtopicOrGrade(int noOfwrongAnswer);
    engine::Sequence BuySomeTimeToUpdateTopic();
    void OnFinishedDownloadingSubtopics();
    // One font size for every answer text: 600 (500 with the root's wide resolution) / (longest + 5).
    engine::Sequence SetAnswerTextSize(std::vector<engine::Ref<engine::Text>> texts);
    static int AnswerTextSize(const std::vector<std::string>& texts, bool wideRes);
    void ClearAllLists();
    void ClearTempListOFQuestions() { lastSubtopicQuestions.clear(); }
    bool AreQuestionsShowing() const;
    bool IsLastQuestionFromLastSubtopic() const { return lastQuestionFromLastSubtopic; }
    bool IsSequenceWrongAnsFromLastSubtopic() const { return sequenceWrongAnsFromLastSubtopic; }
    void SetLastQuestionToFalse() { lastQuestionFromLastSubtopic = false; }
    void SetSequenceWrongAnsFromLastSubtopic() { sequenceWrongAnsFromLastSubtopic = false; }
    bool WillSubtopicChange() const { return subtopicWillChange; }
    void SetWillSubtopicChange(bool v) { subtopicWillChange = v; }
    void UpdatePlayerSuccess() {}
    // The next subtopic of the cached progression after the current one (the first after the last).
    static std::string NextSubtopicId();

    static void ResetStatics();

protected:
    // The base's own when-created step; the driver runs it once it holds Instance.
    void BaseAwake();
    void Start() override;
    void OnDestroy() override;

    bool _updatedPlayer = false;
    bool updateGrade = false;
    // The player-interface flag the wrong-answer run sets.
    bool moveNextSubtopic_ = false;
};
