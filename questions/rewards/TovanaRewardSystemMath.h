#pragma once

#include "world/core/TovanaRewardSystem.h"

#include "platform_client/entities/LegacyRecords.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

class LocaliseText;

// The reward system of the app: it decides whether a compulsory request needs questions (a stored counter
// against the server's question frequency), routes requests by the player's subject (preschool players to
// the tracing page, Math players to the question set driver) and pays rewards through RewardEvent. It also
// keeps the older reward panels' flow (start, end and progress panels), which scenes may bind.
//
// The older panels' fields and counters live here rather than on the world's base, which cannot name the
// interface kit's text types.
class TovanaRewardSystemMath : public TovanaRewardSystem {
public:
    // --- the older flow's counters, for the whole app
    static inline int _questionsToAnswer = 3;
    static inline int _rigthAnswers = 0;
    static inline int _wrongAnswers = 0;
    static inline float _questionCurrencyValue = 0.0f;

    engine::Ref<engine::GameObject> _rewardPanel, _startPanel;
    engine::Ref<engine::GameObject> _noButton, _yesButton;
    engine::Ref<engine::GameObject> _zarorurButtonOne, _zarorurButtonTwo;
    engine::Ref<engine::Text> _startText;
    engine::Ref<LocaliseText> _speechbubbleText, _titleText;
    engine::Ref<engine::Image> _avatarImageStartPanel, _questionIconImage, _startTextIconImage;
    std::shared_ptr<engine::Sprite> CompulsoryIconImage, ReviveIconImage, ShopIconImage;
    bool _singleQuestions = false;
    bool _fixedReward = false;
    bool _reviveQuestions = false;
    bool _canceledQuestions = false;
    std::string _rewardId;
    SelectedQuestionCategory questionCategory = SelectedQuestionCategory::Compulsary;
    bool alreadyCall = false;
    bool hasQuestionSkip = false;

    engine::Ref<engine::GameObject> _endPanel;
    engine::Ref<engine::Image> _questionIconImageEndPanel;
    engine::Ref<engine::Text> _startTextEndPanel;
    engine::Ref<LocaliseText> _speechbubbleTextEndPanel, _titleTextEndPanel;
    std::shared_ptr<engine::Sprite> _iconLockOpen;
    engine::Ref<engine::Image> _avatarImageEndPanel;
    bool shouldReward = false;
    engine::Ref<engine::GameObject> particleSystem;
    engine::Ref<engine::Button> yesButton;
    bool startPanelWasActive = false;
    bool confirmCancelButtonClick = false;

    static void Reflect(engine::Reflector<TovanaRewardSystemMath>& r);

    // --- starting question sets
    // Counts the request in "COM_FREQ": while the count stays within the server's question frequency the
    // reward is paid at once (before returning) with 0, else the counter restarts and a set starts. A pressed
    // learning balloon always starts a set. A request that can start no set is paid at once with 0.
    void StartCompulsoryQuestions(std::string rewardId, int numberOfQuestions, float questionCurrencyValue) override;
    // After the connection check: preschool players get a pop-up, Math players a revive set.
    void StartReviveQuestions(std::string rewardId, float currencyGoal, float currentCurrency,
                              float questionCurrencyValue);
    // Preschool players get a pop-up; others, once connected, a custom shop set of that size and reward.
    void StartShopQuestions(std::string rewardId, int numberOfQuestions, float rewardValue);
    // Raises RewardEvent; nothing without handlers.
    void GiveReward(std::string rewardId, float totalRewardAmount) override;

    // --- the older reward panels
    std::string OneOrMoreQuestions(int n);
    void SetupYesNoButtons(bool showNoButton);
    void GoToZarorur();
    void StartQuestions();
    void AskNextQuestion();
    bool QuestionOverFlow() const;
    std::string GetQuestionCounterText() const;
    float GetQuestionCounterProgress() const;
    std::string GetRewardText() const;
    bool IsShowing() const;
    bool IsSingleQuestions() const { return _singleQuestions; }
    bool IsReviveQuestions() const { return _reviveQuestions; }
    bool IsFixedRewardQuestions() const { return _fixedReward; }
    int GetQuestionsAnswered(const std::string& rewardId) const;
    void SendEvent(const std::string& eventName, const std::string& questionType);
    void SendEvent(const std::string& eventName, const Question& question);
    void DeleteQuestionIDS(bool hasQuestionSkip);
    void CallBackkkk();
    void ContinueQuestions() override;
    void GiveUp() override;
    void CancelFromReviveScreen();
    void ConfirmCancelButton();
    void ChangeSubtopicSuccess(const std::string& text);
    void ChangeSubtopicFailure(const std::string& text, int code);
    engine::Sequence YesButtonCorutine();
    void AnsweredQuestion(bool correct, bool finished) override;
    void GoToNextQuestion() override;
    void AllQuestionsCompleted() override;
    std::string GetCollectedText(bool largeFont) override;

    static void ResetStatics();

protected:
    // A later copy logs and destroys itself.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PreschoolShopPopUp();
    void StartedSet(SelectedQuestionCategory category);
};
