/*
 * Decides whether a reward request leads to questions or to an immediate reward, and pays out when
 * a set ends. The Start methods check the player, hand the request to the question driver and then
 * show the interface through StartedSet. AnsweredQuestion counts the answers, GoToNextQuestion
 * asks again or fills the end panel, and AllQuestionsCompleted raises the reward event and hides
 * the interface. The flags _singleQuestions and _fixedReward tell the kinds of set apart along the
 * way, and the value per question times the right answers makes the payout.
 */
#include "questions/rewards/TovanaRewardSystemMath.h"

#include "questions/driver/FloatText.h"
#include "questions/driver/MathsTemplateMasterClass.h"
#include "questions/hints/TovanaVisualHintCreator.h"
#include "app/seams/ITovanaHomeGameScreen.h"
#include "app/seams/IZarorur.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "services/audio/TovanaAudioManager.h"

#include "services/localisation/LocalisationHandler.h"
#include "services/localisation/LocaliseText.h"
#include "services/monitoring/TovanaObservabilityHandler.h"

#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/ITovanaPopUp.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/account/TovanaScreenNames.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/QuestionManager.h"

#include "world/core/TovanaUI.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

SdkGameManager* Account() { return SdkGameManager::Instance.Get(); }

// Null when no driver is registered and also when the registered one is not the maths template.
// The Start methods then give a reward of 0 instead of asking.
MathsTemplateMasterClass* Driver() {
    return dynamic_cast<MathsTemplateMasterClass*>(TovanaQuestionsBase::Instance.Get());
}

bool MathPlayer() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    return Subject::GetSubjectType(facade ? facade->GetCurrentPlayerSubject() : std::string()) ==
           Subject::SubjectType::Math;
}

bool PreschoolPlayer() {
    SdkGameManager* account = Account();
    return account && account->IsPreschoolSelected();
}

// Events without values pass no map. Callers hand over the address of a local map, so the pointer
// is only sure to be valid during the call.
void Analytics(const std::string& name, AnalyticsValueMap* map = nullptr) {
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current()) hub->LogTovanaEvent(name, map);
}

void Overlay(bool shown) {
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) overlay->ToggleWorkingScreen(shown);
}

void ShowUi() {
    if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(true);
}

// The text component receives the finished translation, not the key.
void SetLocalised(const Ref<LocaliseText>& text, const std::string& key) {
    if (LocaliseText* t = text.Get()) t->SetText(LocalisationHandler::Localise(key));
}

}  // namespace

void TovanaRewardSystemMath::Reflect(Reflector<TovanaRewardSystemMath>& r) {
    r.Base<TovanaRewardSystem>();
    r.Field("_rewardPanel", &TovanaRewardSystemMath::_rewardPanel);
    r.Field("_startPanel", &TovanaRewardSystemMath::_startPanel);
    r.Field("_noButton", &TovanaRewardSystemMath::_noButton);
    r.Field("_yesButton", &TovanaRewardSystemMath::_yesButton);
    r.Field("_zarorurButtonOne", &TovanaRewardSystemMath::_zarorurButtonOne);
    r.Field("_zarorurButtonTwo", &TovanaRewardSystemMath::_zarorurButtonTwo);
    r.Field("_startText", &TovanaRewardSystemMath::_startText);
    r.Field("_speechbubbleText", &TovanaRewardSystemMath::_speechbubbleText);
    r.Field("_titleText", &TovanaRewardSystemMath::_titleText);
    r.Field("_avatarImageStartPanel", &TovanaRewardSystemMath::_avatarImageStartPanel);
    r.Field("_questionIconImage", &TovanaRewardSystemMath::_questionIconImage);
    r.Field("_startTextIconImage", &TovanaRewardSystemMath::_startTextIconImage);
    r.Field("CompulsoryIconImage", &TovanaRewardSystemMath::CompulsoryIconImage);
    r.Field("ReviveIconImage", &TovanaRewardSystemMath::ReviveIconImage);
    r.Field("ShopIconImage", &TovanaRewardSystemMath::ShopIconImage);
    r.Field("_singleQuestions", &TovanaRewardSystemMath::_singleQuestions);
    r.Field("_fixedReward", &TovanaRewardSystemMath::_fixedReward);
    r.Field("_reviveQuestions", &TovanaRewardSystemMath::_reviveQuestions);
    r.Field("_canceledQuestions", &TovanaRewardSystemMath::_canceledQuestions);
    r.Field("_rewardId", &TovanaRewardSystemMath::_rewardId);
    r.Field("questionCategory", &TovanaRewardSystemMath::questionCategory);
    r.Field("_endPanel", &TovanaRewardSystemMath::_endPanel);
    r.Field("_questionIconImageEndPanel", &TovanaRewardSystemMath::_questionIconImageEndPanel);
    r.Field("_startTextEndPanel", &TovanaRewardSystemMath::_startTextEndPanel);
    r.Field("_speechbubbleTextEndPanel", &TovanaRewardSystemMath::_speechbubbleTextEndPanel);
    r.Field("_titleTextEndPanel", &TovanaRewardSystemMath::_titleTextEndPanel);
    r.Field("_iconLockOpen", &TovanaRewardSystemMath::_iconLockOpen);
    r.Field("_avatarImageEndPanel", &TovanaRewardSystemMath::_avatarImageEndPanel);
    r.Field("shouldReward", &TovanaRewardSystemMath::shouldReward);
    r.Field("particleSystem", &TovanaRewardSystemMath::particleSystem);
    r.Field("yesButton", &TovanaRewardSystemMath::yesButton);
    r.Method("StartQuestions", &TovanaRewardSystemMath::StartQuestions);
    r.Method("AskNextQuestion", &TovanaRewardSystemMath::AskNextQuestion);
    r.Method("GoToZarorur", &TovanaRewardSystemMath::GoToZarorur);
    r.Method("ContinueQuestions", &TovanaRewardSystemMath::ContinueQuestions);
    r.Method("GiveUp", &TovanaRewardSystemMath::GiveUp);
    r.Method("CancelFromReviveScreen", &TovanaRewardSystemMath::CancelFromReviveScreen);
    r.Method("ConfirmCancelButton", &TovanaRewardSystemMath::ConfirmCancelButton);
    r.Method("GoToNextQuestion", &TovanaRewardSystemMath::GoToNextQuestion);
    r.Method("AllQuestionsCompleted", &TovanaRewardSystemMath::AllQuestionsCompleted);
    r.Method("SetupYesNoButtons", &TovanaRewardSystemMath::SetupYesNoButtons);
    r.Method("YesButtonCorutine", &TovanaRewardSystemMath::YesButtonCorutine);
}

void TovanaRewardSystemMath::Awake() {
    // The first instance wins: a later one destroys itself and leaves INSTANCE alone. The
    // comparison with this lets the registered object pass.
    if (TovanaRewardSystem* other = INSTANCE.Get(); other && other != this) {
        Debug::LogWarning("TovanaRewardSystemMath already exists!");
        Destroy(this);
        return;
    }
    INSTANCE = this;
}

void TovanaRewardSystemMath::Start() {}

void TovanaRewardSystemMath::OnDestroy() {
    // A duplicate removed by Awake also comes through here; without the test it would unregister
    // the instance that is still in use.
    if (INSTANCE.Get() == this) INSTANCE = nullptr;
}

// Called once the driver has accepted a request. The category is kept for AllQuestionsCompleted,
// which picks its analytics event by it, and GiveUp sets IN_UI back to false.
void TovanaRewardSystemMath::StartedSet(SelectedQuestionCategory category) {
    questionCategory = category;
    TovanaAudioManager::IN_UI = true;
    ShowUi();
}

// ---------------------------------------------------------------- starting question sets

void TovanaRewardSystemMath::StartCompulsoryQuestions(std::string rewardId, int numberOfQuestions,
                                                      float questionCurrencyValue) {
    TovanaObservabilityHandler::TovanaStartMoment("Compulsory_Question");
    // The count is stored in the player prefs, so it goes on after a restart. With a frequency of
    // 2, the first two calls reach 1 and 2 and pay 0 at once; the third reaches 3, resets the
    // count and asks. With a frequency of 0 every call asks.
    const int count = PlayerPrefs::GetInt(TovanaPlayerPrefs::COM_FREQ, 0) + 1;
    PlayerPrefs::SetInt(TovanaPlayerPrefs::COM_FREQ, count);
    SdkGameManager* account = Account();
    const int frequency = account ? account->GameQuestionFrequency() : 0;
    // A click on the learning button overrides the count, so the player who asked for questions
    // gets them at once.
    if (count <= frequency && !(ITovanaHomeGameScreen::Current() && ITovanaHomeGameScreen::Current()->IsLearningButtonCliked())) {
        // The event is raised even though nothing was earned, because the requester learns only
        // through it that it can go on.
        GiveReward(rewardId, 0.0f);
        return;
    }
    // Reset before the player is looked at, so the tracing page and the fallback without a driver
    // also start a new round of counting.
    PlayerPrefs::SetInt(TovanaPlayerPrefs::COM_FREQ, 0);
    if (PreschoolPlayer()) {
        // On this path the tracing page takes the place of the questions, and this method raises
        // no reward event itself.
        ShowUi();
        Overlay(true);
        if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->RaiseWebTracingContent();
        else Debug::LogError("StartCompulsoryQuestions: no tracing page to open");
        return;
    }
    MathsTemplateMasterClass* driver = Driver();
    if (!MathPlayer() || !driver) {
        // Nothing would ever answer the request: the caller gets its reward without questions.
        Debug::LogError("StartCompulsoryQuestions: no question set can start for " + rewardId);
        GiveReward(rewardId, 0.0f);
        return;
    }
    // The value goes in before the request, so it is in place should the driver begin at once.
    driver->rewardValue = questionCurrencyValue;
    driver->CompulsaryQuestion(rewardId, numberOfQuestions);
    StartedSet(SelectedQuestionCategory::Compulsary);
}

// Shared by the revive and shop requests: the player sees a message, no set starts and no reward
// event is raised.
void TovanaRewardSystemMath::PreschoolShopPopUp() {
    if (ITovanaPopUp* popUp = ITovanaPopUp::Current())
        popUp->ShowPopUp("ShopScreen_ShopQuestion_Header", "ShopScreen_ShopQuestion_Body", "Generic_Generic_KEY_OK", [] {
            if (ITovanaPopUp* p = ITovanaPopUp::Current()) p->HandlePopUp(false);
        });
}

void TovanaRewardSystemMath::StartReviveQuestions(std::string rewardId, float, float, float questionCurrencyValue) {
    // The connection check answers through a callback, and this object may be destroyed before
    // that. The Ref then gives null, where a captured this would dangle.
    Ref<TovanaRewardSystemMath> self(this);
    TovanaDownloadHandler::IsInternetAvailable([self, rewardId, questionCurrencyValue](bool connected) {
        TovanaRewardSystemMath* rewards = self.Get();
        // Without a connection the request ends silently: no questions and no reward event.
        if (!rewards || !connected) return;
        // Tested inside the callback, so the player selected when the answer arrives counts, not
        // the one at the time of the request.
        if (PreschoolPlayer()) {
            rewards->PreschoolShopPopUp();
            return;
        }
        MathsTemplateMasterClass* driver = Driver();
        if (!MathPlayer() || !driver) {
            Debug::LogError("StartReviveQuestions: no question set can start for " + rewardId);
            rewards->GiveReward(rewardId, 0.0f);
            return;
        }
        driver->rewardValue = questionCurrencyValue;
        driver->ReviveQuestion(rewardId, 2);
        rewards->StartedSet(SelectedQuestionCategory::Revive);
    });
}

void TovanaRewardSystemMath::StartShopQuestions(std::string rewardId, int numberOfQuestions, float rewardValue) {
    if (PreschoolPlayer()) {
        PreschoolShopPopUp();
        return;
    }
    // Covers the screen while the connection check runs. Preschool players have already left by
    // now, so their popup is not hidden behind it.
    Overlay(true);
    Ref<TovanaRewardSystemMath> self(this);
    TovanaDownloadHandler::IsInternetAvailable([self, rewardId, numberOfQuestions, rewardValue](bool connected) {
        TovanaRewardSystemMath* rewards = self.Get();
        if (rewards && connected) {
            Debug::LogError("Shop reward id: " + rewardId);
            Debug::LogError("Shop numberOfQuestions: " + std::to_string(numberOfQuestions));
            Debug::LogError("Shop rewardValue: " + FloatText::Of(rewardValue));
            MathsTemplateMasterClass* driver = Driver();
            if (MathPlayer() && driver) {
                rewards->_rewardId = rewardId;
                // These flags select the shop branch in GoToNextQuestion and the payout that
                // depends on shouldReward in AllQuestionsCompleted.
                rewards->_singleQuestions = false;
                rewards->_reviveQuestions = false;
                rewards->_fixedReward = true;
                // Splits the total over the questions: 10 for 4 questions gives 2.5 each, and 4
                // right answers add up to 10 again. numberOfQuestions must be above 0.
                _questionCurrencyValue = rewardValue / float(numberOfQuestions);
                _questionsToAnswer = numberOfQuestions;
                driver->CustomShop(rewardId, numberOfQuestions, rewardValue);
                rewards->StartedSet(SelectedQuestionCategory::Shop);
            } else {
                Debug::LogError("StartShopQuestions: no question set can start for " + rewardId);
                rewards->GiveReward(rewardId, 0.0f);
            }
        }
        // Placed outside the test so that the overlay also goes away when offline or when this
        // object is gone. Overlay is a free function and needs no instance.
        Overlay(false);
    });
}

void TovanaRewardSystemMath::GiveReward(std::string rewardId, float totalRewardAmount) {
    // With no subscriber the reward is dropped; it is not kept for one that subscribes later.
    if (!RewardEvent.IsEmpty()) RewardEvent.Raise(rewardId, totalRewardAmount);
}

// ---------------------------------------------------------------- the older reward panels

std::string TovanaRewardSystemMath::OneOrMoreQuestions(int n) {
    // Only exactly 1 takes the singular text; 0 takes the plural.
    return LocalisationHandler::Localise(n == 1 ? "Learning_Ingame_KEY_ONEQUESTION" : "Learning_Ingame_KEY_MULTIQUESTION");
}

void TovanaRewardSystemMath::SetupYesNoButtons(bool showNoButton) {
    if (GameObject* b = _noButton.Get()) b->SetActive(showNoButton);
    if (GameObject* b = _yesButton.Get()) b->SetActive(showNoButton);
}

void TovanaRewardSystemMath::GoToZarorur() {
    TovanaAudioManager::PlayMusic = true;
    if (IZarorur* dashboard = IZarorur::Current()) dashboard->DisableAllowEditPlayer();
    if (IZarorur* dashboard = IZarorur::Current()) dashboard->ShowZarorurPanel();
}

void TovanaRewardSystemMath::StartQuestions() {
    if (GameObject* p = _startPanel.Get()) p->SetActive(false);
    SdkGameManager* account = Account();
    AnalyticsValueMap map;
    // Without an account the event is still sent, with grade 0 and an empty subject.
    map.Add("current_grade", account ? account->CurrentPlayerGrade() : 0);
    map.Add("current_subject", account ? account->CurrentSubject() : std::string());
    Analytics("StartQuestionBtn_Clk", &map);
    AskNextQuestion();
}

void TovanaRewardSystemMath::AskNextQuestion() {
    // Asking needs only the base driver, so this works with drivers other than the maths template.
    if (TovanaQuestionsBase* driver = TovanaQuestionsBase::Instance.Get()) driver->AskQuestion();
}

// Strictly more than needed: with 3 to answer, the third right answer is no overflow but the
// fourth is. Sets of single questions never overflow.
bool TovanaRewardSystemMath::QuestionOverFlow() const { return _rigthAnswers > _questionsToAnswer && !_singleQuestions; }

std::string TovanaRewardSystemMath::GetQuestionCounterText() const {
    // A single question set shows just the count, such as "1"; the others show it against the
    // goal, such as "1 / 3".
    if (_singleQuestions) return std::to_string(_rigthAnswers);
    return std::to_string(_rigthAnswers) + " / " + std::to_string(_questionsToAnswer);
}

float TovanaRewardSystemMath::GetQuestionCounterProgress() const {
    // Both sides are cast first, as 1 / 3 in integers would be 0. The result is not clamped, so 4
    // right answers of 3 give more than 1, and _questionsToAnswer must not be 0.
    return float(_rigthAnswers) / float(_questionsToAnswer);
}

std::string TovanaRewardSystemMath::GetRewardText() const { return "+" + FloatText::Of(_questionCurrencyValue); }

// The end panel is not considered, so this is false while only that panel is open.
bool TovanaRewardSystemMath::IsShowing() const {
    GameObject* start = _startPanel.Get();
    GameObject* reward = _rewardPanel.Get();
    return (start && start->IsActiveInHierarchy()) || (reward && reward->IsActiveInHierarchy());
}

int TovanaRewardSystemMath::GetQuestionsAnswered(const std::string& rewardId) const {
    // Reads the progress that AnsweredQuestion stores for fixed reward sets. It is 0 for an id
    // never stored and again after AllQuestionsCompleted has paid out.
    return PlayerPrefs::GetInt("TovanaReward-" + rewardId, 0);
}

void TovanaRewardSystemMath::SendEvent(const std::string& eventName, const std::string& questionType) {
    AnalyticsValueMap map;
    map.Add("questionType", questionType);
    Analytics(eventName, &map);
}

void TovanaRewardSystemMath::SendEvent(const std::string& eventName, const Question& question) {
    AnalyticsValueMap map;
    map.Add("question_id", question.id);
    map.Add("subtopic_id", question.subtopicId);
    map.Add("question_operation", question.operation);
    Analytics(eventName, &map);
}

void TovanaRewardSystemMath::DeleteQuestionIDS(bool skip) {
    // Stored ahead of the guard, so a call made while another is in progress still decides whether
    // CallBackkkk asks a question. The guard itself keeps the ids from being cleared twice, and
    // CallBackkkk lifts it.
    hasQuestionSkip = skip;
    if (alreadyCall) return;
    alreadyCall = true;
    const Player player;
    QuestionManager::Instance().ClearPlayerIDSAttachToPlayer(player);
    CallBackkkk();
}

void TovanaRewardSystemMath::CallBackkkk() {
    Debug::Log("Event name is void CallBackkkk");
    alreadyCall = false;
    Overlay(false);
    if (TovanaQuestionsBase* driver = TovanaQuestionsBase::Instance.Get()) {
        // The subtopic flags and the temporary list are cleared before AskQuestion, so the next
        // question is not chosen with leftovers of the last subtopic.
        driver->lastQuestionFromLastSubtopic = false;
        driver->sequenceWrongAnsFromLastSubtopic = false;
        driver->ClearTempListOFQuestions();
        if (!hasQuestionSkip) driver->AskQuestion();
    }
    // The wish to skip holds for one call only.
    hasQuestionSkip = false;
}

void TovanaRewardSystemMath::ContinueQuestions() {
    if (GameObject* p = _endPanel.Get()) p->SetActive(false);
    AskNextQuestion();
}

void TovanaRewardSystemMath::GiveUp() {
    TovanaAudioManager::IN_UI = false;
    GameObject* start = _startPanel.Get();
    // Must be read before the panel is hidden, as it would be false afterwards.
    // CancelFromReviveScreen and AllQuestionsCompleted use it to tell whether the player left from
    // the start panel.
    startPanelWasActive = start && start->IsActiveInHierarchy();
    if (start) start->SetActive(false);
    if (GameObject* p = _endPanel.Get()) p->SetActive(false);
    // Giving up runs the normal ending. A set without a fixed reward pays for the right answers so
    // far, while a shop set pays only if GoToNextQuestion had already marked it as earned.
    AllQuestionsCompleted();
}

void TovanaRewardSystemMath::CancelFromReviveScreen() {
    // Clearing the flag below makes this log at most once for each time the player gave up from
    // the start panel.
    if (!startPanelWasActive) return;
    Analytics("CancelBtnFromReviveScreen");
    startPanelWasActive = false;
}

void TovanaRewardSystemMath::ConfirmCancelButton() {
    // Has to be set before GiveUp: AllQuestionsCompleted runs inside that call, uses the flag to
    // hold back the revive unlock event and then clears it.
    confirmCancelButtonClick = true;
    Analytics("ConfirmCancelQuestionBtn_Clk");
    GiveUp();
    if (TovanaQuestionsBase* driver = TovanaQuestionsBase::Instance.Get()) {
        if (GameObject* panel = driver->QuestionPanel.Get()) panel->SetActive(false);
        if (TovanaVisualHintCreator* hints = driver->VisualHintCreator.Get()) hints->ResetPanel();
    }
    if (ITovanaSetupController* c = ITovanaSetupController::Instance()) c->previousScreen = TovanaScreenNames::In_GameScreen;
}

void TovanaRewardSystemMath::ChangeSubtopicSuccess(const std::string& text) { Debug::Log("ChangeSubtopicSuccess " + text); }

void TovanaRewardSystemMath::ChangeSubtopicFailure(const std::string& text, int code) {
    Debug::Log("ChangeSubtopicFailure " + text + " " + std::to_string(code));
}

Sequence TovanaRewardSystemMath::YesButtonCorutine() { co_await WaitForSeconds{1.0f}; }

void TovanaRewardSystemMath::AnsweredQuestion(bool correct, bool finished) {
    if (correct) {
        _rigthAnswers += 1;
        PlayerPrefs::SetInt("tovana_correctanswers", PlayerPrefs::GetInt("tovana_correctanswers", 0) + 1);
    } else {
        _wrongAnswers += 1;
    }
    // The win sound needs a finished set with enough right answers. A wrong last answer silences
    // it in a single question set but not in a longer one.
    if (_rigthAnswers >= _questionsToAnswer && finished && !(!correct && _singleQuestions))
        if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("highscore_win");
    // Only right answers of a fixed reward set are stored, under the reward id, where
    // GetQuestionsAnswered finds them.
    if (correct && _fixedReward) {
        PlayerPrefs::SetInt("TovanaReward-" + _rewardId, _rigthAnswers);
        Debug::Log("TovanaReward-" + _rewardId + " " + std::to_string(PlayerPrefs::GetInt("TovanaReward-" + _rewardId, 0)));
    }
    QuestionAnswered(_rewardId, correct);
}

void TovanaRewardSystemMath::GoToNextQuestion() {
    // Only right answers bring the end nearer: with 3 needed and 2 right, another question follows
    // however many were wrong. A cancelled set goes on to the end panel regardless of the count.
    if (_rigthAnswers < _questionsToAnswer && !_canceledQuestions) {
        AskNextQuestion();
        return;
    }
    GameObject* end = _endPanel.Get();
    if (end) {
        Transform* container = end->GetTransform()->Find("AvatarPanel/ProgressContainer");
        Transform* progress = container ? container->Find("Progress") : nullptr;
        Transform* progressText = container ? container->Find("ProgressText") : nullptr;
        const float p = GetQuestionCounterProgress();
        if (progressText)
            if (Text* t = progressText->GetGameObject()->GetComponent<Text>()) t->SetText(FloatText::Of(p * 100.0f) + "%");
        if (progress && progress->GetChildCount() > 0) {
            Transform* full = progress->GetChild(0);
            auto* bar = dynamic_cast<RectTransform*>(progress);
            auto* fullRect = dynamic_cast<RectTransform*>(full);
            // The full picture's width is the scale: 300 wide at a progress of 0.5 makes the bar
            // 150. At 0 the bar keeps its size and the picture is switched off instead.
            if (p != 0.0f && bar && fullRect) {
                bar->SetSizeDelta({p * fullRect->GetRect().width, bar->GetSizeDelta().y});
                if (RectMask2D* mask = progress->GetGameObject()->GetComponent<RectMask2D>()) mask->SetEnabled(true);
            }
            if (Image* image = full->GetGameObject()->GetComponent<Image>()) image->SetEnabled(p != 0.0f);
        }
    }
    std::shared_ptr<Sprite> icon;
    // The order of the tests matters: a single question set counts as compulsory even if
    // _fixedReward is set, and a set with neither flag is treated as a revive.
    if (_singleQuestions) {
        if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("compulsory");
        icon = _iconLockOpen;
        SetLocalised(_speechbubbleTextEndPanel, "Learning_Ingame_KEY_GAME_UNLOCK");
        SetLocalised(_titleTextEndPanel, "Learning_Ingame_KEY_GAME_UNLOCK");
    } else if (_fixedReward) {
        if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("shop");
        icon = ShopIconImage;
        if (TovanaQuestionsBase* driver = TovanaQuestionsBase::Instance.Get())
            if (GameObject* panel = driver->QuestionPanel.Get()) panel->SetActive(false);
        SetLocalised(_speechbubbleTextEndPanel, "Learning_Ingame_KEY_WELL_DONE");
        if (LocaliseText* t = _titleTextEndPanel.Get())
            t->SetText("+ " + LocalisationHandler::Localise("Learning_Ingame_KEY_COINS"));
        // Marks the shop set as earned. AllQuestionsCompleted pays nothing for a fixed reward
        // without it, so leaving before this point gives no coins.
        shouldReward = true;
    } else {
        if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("revive");
        icon = ReviveIconImage;
        SetLocalised(_speechbubbleTextEndPanel, "Learning_Ingame_KEY_AMAZING");
        SetLocalised(_titleTextEndPanel, "Learning_Ingame_KEY_AMAZING");
    }
    if (Image* image = _questionIconImageEndPanel.Get()) {
        image->SetSprite(icon);
        // Only fixed reward sets touch the icon's visibility; it is hidden when the learning
        // button was clicked.
        if (_fixedReward) image->GetGameObject()->SetActive(!(ITovanaHomeGameScreen::Current() && ITovanaHomeGameScreen::Current()->IsLearningButtonCliked()));
    }
    if (end) end->SetActive(true);
    if (ITovanaSetupController* c = ITovanaSetupController::Instance()) c->previousScreen = TovanaScreenNames::In_GameScreen;
}

void TovanaRewardSystemMath::AllQuestionsCompleted() {
    Debug::Log(std::string("Questions are completed  _fixedReward  ") + (_fixedReward ? "True" : "False"));
    Debug::Log(std::string("Questions are completed  shouldReward  ") + (shouldReward ? "True" : "False"));
    // Wrong answers cost nothing: at 2.5 for each question, 3 right answers make 7.5.
    const float total = _questionCurrencyValue * float(_rigthAnswers);
    if (!_fixedReward) {
        if (questionCategory == SelectedQuestionCategory::Revive) {
            if (!startPanelWasActive && !confirmCancelButtonClick) Analytics("ReviveScreenGameUnlocked");
        } else if (questionCategory == SelectedQuestionCategory::Compulsary) {
            Analytics("GameUnlocked");
        }
        // Raised even when the total is 0, so the requester also hears of a set that was given up
        // without a right answer.
        GiveReward(_rewardId, total);
    } else if (shouldReward) {
        // The flag and the stored progress are cleared before the event is raised, so a handler
        // that calls back into this object finds the set already settled and cannot be paid twice.
        shouldReward = false;
        PlayerPrefs::SetInt("TovanaReward-" + _rewardId, 0);
        GiveReward(_rewardId, total);
        Analytics("ShopScreenGameUnlocked");
    }
    if (ITovanaSetupController* c = ITovanaSetupController::Instance()) c->previousScreen = TovanaScreenNames::In_GameScreen;
    Debug::Log("QuestionsCompleted toggling TovanaUI");
    IZarorur* dashboard = IZarorur::Current();
    engine::GameObject* homeGames = dashboard ? dashboard->HomeGamesPanel() : nullptr;
    const bool dashboardInFront = homeGames && homeGames->IsActiveInHierarchy();
    // The interface stays open while the dashboard's home games panel is visible; otherwise it
    // closes here.
    if (!dashboardInFront)
        if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(false);
    confirmCancelButtonClick = false;
    TovanaAudioManager::PlayMusic = true;
}

std::string TovanaRewardSystemMath::GetCollectedText(bool largeFont) {
    // The same product that AllQuestionsCompleted pays, so the text and the reward agree as long
    // as it is read before the counters change.
    return std::string("+") + (largeFont ? "    " : "      ") + FloatText::Of(_questionCurrencyValue * float(_rigthAnswers));
}

void TovanaRewardSystemMath::ResetStatics() {
    // A default above 0 also keeps GetQuestionCounterProgress from dividing by zero before a set
    // has chosen its own number.
    _questionsToAnswer = 3;
    _rigthAnswers = 0;
    _wrongAnswers = 0;
    _questionCurrencyValue = 0.0f;
}
