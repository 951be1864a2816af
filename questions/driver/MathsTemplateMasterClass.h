#pragma once

#include "app/seams/IQuestionDriver.h"

#include "questions/driver/ICorrectAnswer.h"
#include "questions/driver/IMathsTemplate.h"
#include "questions/driver/IntroOutroType.h"
#include "questions/driver/TovanaQuestionsBase.h"
#include "questions/shop/TovanaShopDataClass.h"

#include "platform_client/entities/QuestionRecords.h"
#include "platform_client/entities/RequestBodies.h"

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToolkitEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MascotUpperPanelScript;
class TovanaIntroOutroManager;

// The coin tier of a shop set started from the shop intro.
enum class ShopType { GoldSmall = 0, GoldMedium = 1, GoldLarge = 2 };

// The question set driver: starts a set, shows its intro, takes questions from the batch it holds or fetches
// one, loads each question's template (only through MathsTemplateLookup), times the answer, submits it, and
// ends the set with the outro and the reward. Kept across scene loads.
//
// Every set has a generation: leaving or ending a set cancels its pending set-up, next-question and end
// calls, and each of them checks the generation it was made for, so nothing of a finished set reaches a later
// one or a destroyed template.
class MathsTemplateMasterClass : public TovanaQuestionsBase, public IQuestionDriver {
public:
    using ExitHandler = void();

    engine::ToolkitEvent<> OnTemplateComplete;
    engine::ToolkitEvent<> OnCorrectAnswer;
    engine::ToolkitEvent<> OnWrongAnswer;
    engine::Ref<engine::GameObject> questionPanel;
    engine::Ref<engine::GameObject> m_parentCanvas;
    engine::Ref<TovanaIntroOutroManager> introOutroManager;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<MascotUpperPanelScript> upperPanel;
    engine::Ref<IMathsTemplate> iMathsTemplate;
    engine::Ref<ICorrectAnswer> iCorrectAnswer;
    std::vector<TovanaShopDataClass> tovanaShopButtons;  // small, medium, large
    std::vector<QuestionDataJson> questiondata;          // the questions left in the batch
    std::optional<QuestiondataObject> questionDataObject;
    engine::Event<> ExitShopEvent;
    engine::Event<> ExitReviveEvent;
    engine::Event<> ExitPowerUpsEvent;
    engine::Ref<engine::GameObject> m_templateGameobject;
    int questionIndex = 0;
    std::string previousTemplateType;
    std::optional<QuestionDataJson> currentQuestiondata;
    std::optional<QuestionDataJson> nextQuestiondata;
    int totalQuestionCount = 0;
    std::shared_ptr<engine::AudioClip> currentQuestionAudioClip;
    std::shared_ptr<engine::AudioClip> nextQuestionAudioClip;
    std::string introText;
    std::string outroText;
    IntroOutroType introOutroType = IntroOutroType::NULL_;
    ShopType shopType = ShopType::GoldSmall;
    int totalShopQuestion = 0;
    int shopQuestionAttempted = 0;
    int questionCounter = 0;
    bool isLoadingScreen = false;
    int totalCompulsaryQuestion = 3;
    int totalReviveQuestion = 2;
    float m_questionTimeSpent = 0.0f;
    bool record = false;
    std::string rewardID;
    float rewardValue = 1.0f;
    float impatientTime = 6.0f;
    float impatientTimer = 0.0f;
    float delayInOutroAndQuestionCompletion = 1.0f;
    int correctAnswerGiven = 0;
    int attempt = 0;
    int isAnswerCorrect = 1;
    int totalCorrectOptionsAvailable = 0;
    float voiceOverVolume = 1.0f;
    float delayinVOStart = 0.1f;
    std::string customShopString;
    std::optional<QuestionDataJson> currentQuestiondatatemp;

    // Tries of one batch fetch that fails for another reason than 401 (or brings no question), 1 s apart;
    // then the set ends with the error pop-up.
    static constexpr int kMaxBatchFetches = 3;
    static constexpr float kBatchRetrySeconds = 1.0f;
    static constexpr float kSetupDelaySeconds = 3.0f;
    static constexpr float kNextQuestionSeconds = 0.6f;
    static constexpr float kShortEndPause = 0.2f;
    // Remote-text keys of the pop-up shown when no batch could be fetched.
    static inline const std::string kFetchFailedHeaderKey = "ERROR";
    static inline const std::string kFetchFailedBodyKey = "Learning_Ingame_KEY_QUESTIONS_FAILED";
    static inline const std::string kFetchFailedButtonKey = "Generic_Generic_KEY_OK";

    static void Reflect(engine::Reflector<MathsTemplateMasterClass>& r);

    // --- starting a set
    void CompulsaryQuestion(std::string rewardId, int numberOfQuestions);
    void CompulsaryQuestion();
    // Always totalReviveQuestion questions; the count is not read.
    void ReviveQuestion(std::string rewardId, int numberOfQuestions);
    void ReviveQuestion();
    // The shop intro with its three tiers; a tier button starts the questions.
    void ShopQuestion();
    // Resumes at the tier's stored progress ("TovanaReward" + id).
    void CustomShop(std::string rewardId, int numberOfQuestions, float rewardVal);
    void StartQuestionWithoutIntroScreen(std::string rewardId, int numberOfQuestions);
    void StartLearningTime(int questionCount, std::string introScreenText, std::string outroScreenText,
                           IntroOutroType introType, bool isIntroScreen);
    // The next question, or the end of the set once questionCounter reaches totalQuestionCount.
    void CallQuestion();
    void ShopButton_GoldSmall();
    void ShopButton_GoldMedium();
    void ShopButton_GoldLarge();
    void ShopButton_Game(std::string rewardId);
    // Stops the answer time and every question set sound (the dashboard opens).
    void ExitMathstemplate();
    void SetRecordState(bool value) { record = value; }
    void PreSchool_ABC();
    void PreSchool_123();
    // Keeps a batch fetched elsewhere (the home screen's balloon): the next set takes its questions first.
    // The home screen's balloon hands its batch over here before it asks for a set.
    void SetQuestionBatch(const QuestiondataObject& batch) override;

    // --- template events
    void CorrectAnswer();
    void WrongAnswer(int wrong);
    void TotalCorrectOptionsAvailable(int i);
    void ShowHint();
    void CorrectAnswerHintVO();
    void TemplateComplete();

    // --- submitting and ending
    void SubmitSolutionAPI(QuestionDataJson question);
    // The body of a question's solution from the driver's state now.
    TovanaSubmitSolutionAPIBody BuildSolutionBody(const QuestionDataJson& question) const;
    void OnFailureSubmitSolution(const std::string& response, int status);
    void OnShopQuestionComplete();
    void OnCustomShopQuestionComplete();
    void CloseIntroOutro();
    void DisableTovanaUI();
    void postRequest(std::string url, std::string json, std::function<void()> onComplete);
    // The short end pause applies to these template ids.
    static bool HasShortEndPause(const std::string& templateId);

    // --- the older per-question flow cannot run on this driver
    Subject::SubjectType GetSubjectType() override { return Subject::SubjectType::Math; }
    Subject::SubjectType GetSubjectType() const override { return Subject::SubjectType::Math; }
    engine::Sequence ShowQuestion(bool showLoadScreen) override;
    void SetupQuestion(Question questionToAnswer) override;
    engine::Sequence LoadVisualHintTemplate() override;
    void PrepareTemplate(Question question) override;

    // Set-up of the question shown 3 s earlier.
    void SetupQuestion();

    // The set now running (bumped at every start, end and quit).
    uint64_t Generation() const { return generation_; }

protected:
    // The driver's Singleton step: the first copy becomes Instance and survives scene loads.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartShopTier(ShopType type, const char* id);
    void GetNextQuestion();
    void fetchQuestiondata(std::function<void()> onComplete);
    void SendFetch(std::shared_ptr<MathstemplateTempObj> body, std::function<void()> onComplete, int tryNumber);
    void OnFetchFailed(std::shared_ptr<MathstemplateTempObj> body, std::function<void()> onComplete, int tryNumber,
                       int status);
    void EndSetAfterFetchFailure();
    void GenerateQuestion();
    void CompleteWithoutTemplate(const std::string& reason);
    void UpdateCloseButtonData();
    void QuitSet(bool shopIntroAgain);
    void EndOfSet();
    void ShowOutro();
    void RewardStep();
    void SendSolution(std::shared_ptr<TovanaSubmitSolutionAPIBody> body);
    void DestroyTemplate();
    // Ends the running set's pending calls; later calls of it find a newer generation.
    void NewGeneration();
    // A delayed call of this set: dropped when the set is over by then or the driver is gone.
    engine::tween::TweenId Later(float seconds, void (MathsTemplateMasterClass::*step)());
    void ShowMascotPanel(bool shown);
    void StoreShopProgress(const std::string& id, int limit, int& stored);
    std::string Localized(const std::string& key) const;

    uint64_t generation_ = 0;
    std::vector<engine::tween::TweenId> pending_;
    bool fetching_ = false;
    // Solutions sent and not answered yet; a batch is fetched only after them, since the server starts each
    // batch after the answers it holds (else the question just answered may come again).
    int solutionsInFlight_ = 0;
    std::function<void()> fetchAfterSolutions_;
    void SolutionAnswered();
};
