// The driver from a finished question on: submitting it, shop progress, the next question or the end of
// the set with its outro and reward, and leaving a set early.
#include "questions/driver/MathsTemplateMasterClass.h"

#include "questions/driver/FloatText.h"
#include "questions/screens/MascotUpperPanelScript.h"
#include "questions/screens/MathsTemplateSoundManager.h"
#include "questions/screens/TovanaIntroOutroManager.h"
#include "app/seams/ITovanaHomeGameScreen.h"
#include "app/seams/IHomeGameScreenTweens.h"
#include "services/audio/TovanaAudioManager.h"

#include "services/monitoring/TovanaObservabilityHandler.h"

#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/ITovanaPopUp.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/JsonRecord.h"
#include "platform_client/transport/TovanaBackend.h"

#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/device/Device.h"

using namespace engine;
using tween::Tween;

namespace {

// Events are dropped without a word when no analytics handler is registered, so callers need no
// check of their own. The map may be null for events that carry no values.
void Analytics(const std::string& name, AnalyticsValueMap* map = nullptr) {
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current()) hub->LogTovanaEvent(name, map);
}

SdkGameManager* Account() { return SdkGameManager::Instance.Get(); }

// Gives an empty string when there is no account. The requests then still go out, and an answer of
// 401 leads into the refresh path of SendSolution or SendFetch.
std::string Token() {
    SdkGameManager* account = Account();
    return account ? account->GetAuthTokenFromAppsGroup() : std::string();
}

void StopSounds() {
    if (MathsTemplateSoundManager* s = MathsTemplateSoundManager::m_instance.Get()) s->StopAllSounds();
}

// Serves as the failure callback of both token refreshes: when no new token can be had, the scenes
// are reset instead of the request being sent again. The string argument is there only to fit the
// callback's signature.
void RestartTheGame(const std::string&) {
    Debug::Log("Restart the game ");
    if (ITovanaSetupController* c = ITovanaSetupController::Instance()) c->ResetScenes();
}

}  // namespace

// Whole identifiers are compared, case included, so a new template gets the short pause only if it
// is listed here exactly as the question data spells it. An empty or unlisted id gives false.
bool MathsTemplateMasterClass::HasShortEndPause(const std::string& templateId) {
    static const char* const ids[] = {"2-4ColumnTemplate", "2-4RowTemplate", "4_Button_Grid",
                                      "5-10ButtonGrid",    "ButtonTap",      "Color_1C",
                                      "Color_3C",          "SBS",            "SliderTemplate"};
    for (const char* id : ids)
        if (templateId == id) return true;
    return false;
}

// ---------------------------------------------------------------- a finished question

void MathsTemplateMasterClass::TemplateComplete() {
    // currentQuestiondata doubles as the flag that a question is open: it is emptied below, so a
    // repeated completion event leaves here before it can submit, count or store progress twice.
    if (!currentQuestiondata) return;  // a second completion of the same question
    Debug::Log("onTemplateComplete");
    // Only scheduled here, so the rest of this method has taken the finished question off the list
    // before CallQuestion looks for the next one.
    Later(kNextQuestionSeconds, &MathsTemplateMasterClass::CallQuestion);
    // Shop progress moves on with each completed question, right or wrong, unlike questionCounter
    // at the end of this method.
    if (introOutroType == IntroOutroType::INTRO_SHOPS) OnShopQuestionComplete();
    else if (introOutroType == IntroOutroType::CUSTOM_SHOPS) OnCustomShopQuestionComplete();
    OnTemplateComplete.Invoke();
    if (MascotUpperPanelScript* panel = upperPanel.Get()) panel->SetMascotInteractable(false);
    record = false;
    // Moving the value out leaves the optional itself engaged, so the reset is what closes the
    // question for the check at the top. The local copy keeps the data alive for the submission.
    QuestionDataJson finished = std::move(*currentQuestiondata);
    currentQuestiondata.reset();
    SubmitSolutionAPI(finished);
    // The question just played is taken to be the front of the batch. It is removed whether or not
    // it was answered correctly; the empty check protects the erase when the list was already
    // cleared.
    if (!questiondata.empty()) questiondata.erase(questiondata.begin());
    // Compulsory sets count each finished question, the others only fully solved ones. With 3
    // correct options and 2 found, a compulsory set goes from 4 to 5 while a shop set stays at 4.
    if (correctAnswerGiven >= totalCorrectOptionsAvailable || introOutroType == IntroOutroType::INTRO_COMPULSORY)
        questionCounter += 1;
}

// Takes a snapshot of the live answer fields (attempt, time spent, correct answers), so it has to
// run before the driver sets up another question. A missing facade, account or controller doesn't
// stop it: the fields they would fill get zero, an empty string or their default.
TovanaSubmitSolutionAPIBody MathsTemplateMasterClass::BuildSolutionBody(const QuestionDataJson& q) const {
    // Without a batch object a default one stands in, so the topic fields are still filled from
    // something valid instead of reading an empty optional.
    const QuestiondataObject b = questionDataObject.value_or(QuestiondataObject{});
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    ITovanaSetupController* controller = ITovanaSetupController::Instance();
    SdkGameManager* account = Account();
    TovanaSubmitSolutionAPIBody body;
    body.player_id = std::to_string(facade ? facade->GetCurrentPlayerID() : 0);
    body.question_id = q.QuestionID;
    body.subtopic_id = b.SubTopicID;
    body.topic_id = b.TopicID;
    body.foundational_subtopic = b.FoundationalSubtopic;
    body.grade = facade ? facade->GetCurrentPlayerGrade() : 0;
    body.language = account ? account->ConvertedLang() : std::string();
    body.subject = facade ? facade->GetCurrentPlayerSubject() : std::string();
    body.subtopic_sequence = b.SubTopicSequence;
    body.difficulty_level = q.DifficultyLevel;
    body.mode = "practice";
    body.attempts = attempt;
    body.sdk_version = "6.0";
    body.session_id = controller ? controller->sessionId : std::string();
    body.category = "preschool";
    body.platform = device::Device::GetOperatingSystem();
    body.answer_time = m_questionTimeSpent;
    // The answer is all or nothing: 2 of 3 correct options is sent as 0, 3 of 3 as 1.
    // SubmitSolutionAPI applies the same test for isAnswerCorrect, so the two must be changed
    // together.
    body.answer = correctAnswerGiven >= totalCorrectOptionsAvailable ? 1 : 0;
    if (controller)
        if (auto settings = controller->GetTovanaSettings()) body.game = settings->TovanaGameName;
    body.task_count = b.TaskCount;
    body.question_sequence = q.QuestionSequence;
    return body;
}

void MathsTemplateMasterClass::SubmitSolutionAPI(QuestionDataJson question) {
    // This copy outlives the question: currentQuestiondata is already empty by now, and EndOfSet
    // reads the last template's identifier from here to choose its pause.
    currentQuestiondatatemp = question;
    isAnswerCorrect = correctAnswerGiven >= totalCorrectOptionsAvailable ? 1 : 0;
    // Held by a shared pointer because the failure callback and a possible resend after a token
    // refresh need the body long after this method has returned.
    auto body = std::make_shared<TovanaSubmitSolutionAPIBody>(BuildSolutionBody(question));
    AnalyticsValueMap map;
    map.Add("subtopic_id", body->subtopic_id);
    map.Add("question_id", body->question_id);
    map.Add("attempts", body->attempts);
    map.Add("answer_time", body->answer_time);
    map.Add("isAnswerCorrect", body->answer);
    const QuestiondataObject b = questionDataObject.value_or(QuestiondataObject{});
    map.Add("topic_name", b.Topic);
    map.Add("subtopic_name", b.SubTopicName);
    Analytics("QuestionScreen_attempt", &map);
    Debug::LogError("Answer Time: " + FloatText::Of(body->answer_time));
    SendSolution(std::move(body));
}

// Sends one body and keeps solutionsInFlight_ in step with the answers, which is what lets
// fetchQuestiondata wait for them. The missing client is handled before the count goes up, since
// no callback would ever bring it down again.
void MathsTemplateMasterClass::SendSolution(std::shared_ptr<TovanaSubmitSolutionAPIBody> body) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        Debug::LogError("SubmitSolutionAPI: no client");
        return;
    }
    // The callbacks hold a Ref instead of a plain this and ask it again when they run, because the
    // driver may be destroyed while the request is under way.
    Ref<MathsTemplateMasterClass> self(this);
    // Raised before the request is handed over, so an answer can't be counted off before it was
    // counted in.
    ++solutionsInFlight_;
    facade->SubmitSolution(
        *body, Token(),
        [self](const std::string& response) {
            Debug::Log("Solution submitted: " + response);
            if (MathsTemplateMasterClass* d = self.Get()) d->SolutionAnswered();
        },
        [self, body](const std::string& response, int status) {
            MathsTemplateMasterClass* d = self.Get();
            if (!d) return;
            // Every failure counts as an answer, a 401 too. The resend goes through SendSolution
            // and counts itself again, so each request has exactly one increment and one
            // decrement.
            d->SolutionAnswered();
            if (status != 401) {
                d->OnFailureSubmitSolution(response, status);
                return;
            }
            Debug::Log("Status " + std::to_string(status));
            SdkGameManager* account = Account();
            if (!account) return;
            // The retry sends the body of the first try: by now the driver may be on the next question.
            account->RefreshTokenExtenstion(
                [self, body](const std::string&) {
                    if (MathsTemplateMasterClass* again = self.Get()) again->SendSolution(body);
                },
                RestartTheGame);
        });
}

// Called once per answer, good or bad. With two solutions under way the first call only lowers the
// count to 1; the second brings it to 0 and releases the fetch that fetchQuestiondata has put
// aside.
void MathsTemplateMasterClass::SolutionAnswered() {
    if (solutionsInFlight_ > 0) --solutionsInFlight_;
    if (solutionsInFlight_ == 0 && fetchAfterSolutions_) {
        // The waiting fetch is taken out and the member cleared before the call, so it runs once,
        // and anything stored in the member during the call isn't wiped afterwards.
        std::function<void()> fetch = std::move(fetchAfterSolutions_);
        fetchAfterSolutions_ = nullptr;
        fetch();
    }
}

// Handles the failures other than 401. Nothing is sent again, and the game doesn't wait for the
// result, as TemplateComplete has already scheduled the next question.
void MathsTemplateMasterClass::OnFailureSubmitSolution(const std::string&, int status) {
    if (status == 400) Debug::Log("Status " + std::to_string(status));
}

// Counts one more question for the given shop and starts again at zero when the limit is reached:
// with a limit of 5, a stored 3 becomes 4, and a stored 4 becomes 0. The count comes from the key
// without the hyphen, and the result goes to the caller through the last parameter as well.
void MathsTemplateMasterClass::StoreShopProgress(const std::string& id, int limit, int& stored) {
    int progress = PlayerPrefs::GetInt("TovanaReward" + id, 0) + 1;
    if (progress >= limit) progress = 0;
    stored = progress;
    // Both spellings of the key: the shop panel reads the one with the hyphen, the custom set the other.
    PlayerPrefs::SetInt("TovanaReward" + id, progress);
    PlayerPrefs::SetInt("TovanaReward-" + id, progress);
}

void MathsTemplateMasterClass::OnShopQuestionComplete() {
    static const char* const ids[3] = {"goldsmall", "goldmedium", "goldlarge"};
    // A shopType without a button leaves the method before any progress is touched. The table
    // above has three ids in the order of the shop types, so it must grow together with
    // tovanaShopButtons.
    const size_t i = size_t(shopType);
    if (i >= tovanaShopButtons.size()) return;
    // The hyphenated key is the source here, while StoreShopProgress reads the plain one. Both
    // methods write both keys with the same value, which keeps the two in agreement.
    int progress = PlayerPrefs::GetInt(std::string("TovanaReward-") + ids[i], 0) + 1;
    if (progress >= tovanaShopButtons[i].totalQuestions) progress = 0;
    // Also kept in memory because the close popup of a shop set shows this number as the questions
    // done. After the last question it is 0, not the total.
    shopQuestionAttempted = progress;
    PlayerPrefs::SetInt(std::string("TovanaReward-") + ids[i], progress);
    PlayerPrefs::SetInt(std::string("TovanaReward") + ids[i], progress);
}

void MathsTemplateMasterClass::OnCustomShopQuestionComplete() {
    // The result is needed only to satisfy the out parameter. Custom sets show questionCounter in
    // the close popup, so shopQuestionAttempted stays untouched.
    int stored = 0;
    StoreShopProgress(customShopString, totalQuestionCount, stored);
}

// ---------------------------------------------------------------- the end of a set

void MathsTemplateMasterClass::EndOfSet() {
    const std::string lastId = currentQuestiondatatemp ? currentQuestiondatatemp->SdkTemplateIndentifier : "";
    const bool shortPause = HasShortEndPause(lastId);
    delayInOutroAndQuestionCompletion = shortPause ? kShortEndPause : 1.0f;
    Debug::LogError(shortPause ? "delay : 0.2f" : "delay : 1f");
    // From here the player can no longer open the close popup, so the set isn't left by the button
    // while the outro is waiting to start.
    if (Button* b = closeButton.Get()) b->GetOnClick().RemoveAllListeners();
    Later(delayInOutroAndQuestionCompletion, &MathsTemplateMasterClass::ShowOutro);
}

// Clears the question off the screen before the outro plays. The template's listeners go first, so
// that a late completion event can't reach the driver while the template is being taken down.
void MathsTemplateMasterClass::ShowOutro() {
    if (IMathsTemplate* templ = iMathsTemplate.Get()) templ->onTemplateComplete.RemoveAllListeners();
    ShowMascotPanel(false);
    DestroyTemplate();
    TovanaIntroOutroManager* manager = introOutroManager.Get();
    if (manager) manager->SetOutro(outroText, IntroOutroType::OUTRO, nullptr);
    Analytics("WellDoneScreen_Reached");
    TovanaObservabilityHandler::TovanaEndMoment("Compulsory_Question");
    if (!manager) return;
    Ref<MathsTemplateMasterClass> self(this);
    // Remembered so that an outro which ends after the set was closed or replaced gives no reward:
    // the callback compares it with the current generation.
    const uint64_t generation = generation_;
    manager->PlayOutroScreen([self, generation] {
        MathsTemplateMasterClass* d = self.Get();
        if (d && d->generation_ == generation) d->RewardStep();
    });
}

void MathsTemplateMasterClass::RewardStep() {
    // Must come first: callbacks that still carry the old generation, such as a close popup left
    // open or a pending fetch, find a different number and do nothing to the set that is now over.
    NewGeneration();  // the set is over
    if (TovanaRewardSystem* rewards = TovanaRewardSystem::INSTANCE.Get()) rewards->GiveReward(rewardID, rewardValue);
    if (GameObject* panel = questionPanel.Get()) panel->SetActive(false);
    // With no home screen at all the condition is true as well, so the UI is closed. It stays open
    // only when the home screen reports that the set was started from its learning button, and
    // then the mascot is resumed.
    if (!(ITovanaHomeGameScreen::Current() && ITovanaHomeGameScreen::Current()->IsLearningButtonCliked())) DisableTovanaUI();
    else if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) {
        tweens->ResumeMascot();
        tweens->HandleRayCast(false);
    }
}

void MathsTemplateMasterClass::DisableTovanaUI() {
    TovanaAudioManager::IN_UI = false;
    if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(false);
}

// ---------------------------------------------------------------- leaving a set early

void MathsTemplateMasterClass::UpdateCloseButtonData() {
    Debug::LogError("UpdateCloseButtonData");
    Button* button = closeButton.Get();
    if (!button) return;
    TOvanaMathsClosePopupType popUp = TOvanaMathsClosePopupType::NULL_;
    bool shopIntro = false;
    switch (introOutroType) {
        case IntroOutroType::INTRO_REVIVE: popUp = TOvanaMathsClosePopupType::HEART; break;
        case IntroOutroType::CUSTOM_SHOPS: popUp = TOvanaMathsClosePopupType::COIN; break;
        case IntroOutroType::INTRO_SHOPS:
            popUp = TOvanaMathsClosePopupType::COIN;
            shopIntro = true;
            break;
        default: return;  // compulsory sets have no close button
    }
    // Listeners add up, so without this a second call for the same button would open the popup
    // twice on one click. Kinds that return in the switch above never get here and keep whatever
    // is attached.
    button->GetOnClick().RemoveAllListeners();
    Ref<MathsTemplateMasterClass> self(this);
    button->GetOnClick().AddListener([self, popUp, shopIntro] {
        MathsTemplateMasterClass* d = self.Get();
        TovanaIntroOutroManager* manager = d ? d->introOutroManager.Get() : nullptr;
        if (!manager) return;
        const int done = shopIntro ? d->shopQuestionAttempted : d->questionCounter;
        const int total = shopIntro ? d->totalShopQuestion : d->totalQuestionCount;
        const uint64_t generation = d->generation_;
        manager->ShowMathsClosePopup(done, total, popUp, nullptr,
                                     [self, generation, shopIntro] {
                                         MathsTemplateMasterClass* again = self.Get();
                                         // The popup can stay open while the set ends by itself; a
                                         // confirmation that comes after that must not quit the
                                         // following set.
                                         if (again && again->generation_ == generation) again->QuitSet(shopIntro);
                                     },
                                     nullptr);
    });
}

// A regular shop set returns to its shop intro and leaves the UI open; revive and custom shop sets
// close the whole question UI. The flag is the one UpdateCloseButtonData derived from
// introOutroType.
void MathsTemplateMasterClass::QuitSet(bool shopIntroAgain) {
    if (shopIntroAgain) {
        ExitShopEvent.Raise();
        ShopQuestion();  // the shop intro comes back; a new set with a new generation
        DestroyTemplate();
        ShowMascotPanel(false);
        record = false;
        if (MascotUpperPanelScript* panel = upperPanel.Get()) panel->crossPressed = true;
        StopSounds();
        Debug::LogError("UpdateCloseButtonData 2");
        return;
    }
    ExitReviveEvent.Raise();
    CloseIntroOutro();
    DestroyTemplate();
    Debug::Log("revive close");
    ShowMascotPanel(false);
    TovanaAudioManager::IN_UI = false;
    if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(false);
    record = false;
    StopSounds();
}

// Closes the question UI and tells the game through the event that belongs to the kind of set. The
// generation moves on first, so that callbacks of the closed set are already outdated when the
// event handlers run.
void MathsTemplateMasterClass::CloseIntroOutro() {
    Debug::Log("Close intro outro: " + IntroOutroTypeName(introOutroType));
    NewGeneration();
    TovanaAudioManager::IN_UI = false;
    if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(false);
    StopSounds();
    if (GameObject* panel = questionPanel.Get()) panel->SetActive(false);
    switch (introOutroType) {
        case IntroOutroType::INTRO_REVIVE: ExitReviveEvent.Raise(); break;
        case IntroOutroType::INTRO_POWERUPS: ExitPowerUpsEvent.Raise(); break;
        case IntroOutroType::INTRO_SHOPS: ExitShopEvent.Raise(); break;
        default: break;
    }
    DestroyTemplate();
    record = false;
}

// ---------------------------------------------------------------- fetching a batch

void MathsTemplateMasterClass::fetchQuestiondata(std::function<void()> onComplete) {
    if (fetching_) return;  // the fetch under way calls back for this set
    SdkGameManager* account = Account();
    // Filled now and not when the request leaves, so a fetch that has to wait still asks for the
    // player, grade and language of this moment.
    auto body = std::make_shared<MathstemplateTempObj>();
    if (account) {
        body->subject = account->CurrentSubject();
        body->grade = account->CurrentPlayerGrade();
        body->language = account->ConvertedLang();
        body->player_id = std::to_string(account->CurrentPlayerID());
    } else {
        body->player_id = "0";
    }
    // Set before the wait below, so a fetch held back for solutions also turns away further calls.
    // It stays set through retries, until a batch arrives or the set ends.
    fetching_ = true;
    if (solutionsInFlight_ > 0) {
        Ref<MathsTemplateMasterClass> self(this);
        // The lambda is mutable because it moves its captures out; that is fine as
        // SolutionAnswered runs it a single time.
        fetchAfterSolutions_ = [self, body, onComplete = std::move(onComplete)]() mutable {
            if (MathsTemplateMasterClass* d = self.Get()) d->SendFetch(std::move(body), std::move(onComplete), 1);
        };
        return;
    }
    SendFetch(std::move(body), std::move(onComplete), 1);
}

// One try at the batch, counted from 1. Missing client, empty batch and error status all lead to
// OnFetchFailed, while answers for an older generation are ignored.
void MathsTemplateMasterClass::SendFetch(std::shared_ptr<MathstemplateTempObj> body, std::function<void()> onComplete,
                                         int tryNumber) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        OnFetchFailed(std::move(body), std::move(onComplete), tryNumber, 0);
        return;
    }
    Ref<MathsTemplateMasterClass> self(this);
    const uint64_t generation = generation_;
    facade->GetMathTemplateData(
        *body, Token(),
        [self, generation, body, onComplete, tryNumber](const std::string&) {
            MathsTemplateMasterClass* d = self.Get();
            TovanaDLLManager* f = TovanaDLLManager::GetInstance();
            if (!d || d->generation_ != generation) return;
            // A successful answer without questions would leave CallQuestion nothing to show, so
            // it is handled as a failed try with status 200.
            if (!f || !f->mathTemplateQuestionData || f->mathTemplateQuestionData->Question.empty()) {
                d->OnFetchFailed(body, onComplete, tryNumber, 200);
                return;
            }
            // Cleared before onComplete runs, because that callback may itself lead to another
            // fetch, which would otherwise be turned away.
            d->fetching_ = false;
            d->questionDataObject = f->mathTemplateQuestionData;
            d->questiondata = f->mathTemplateQuestionData->Question;
            if (onComplete) onComplete();
        },
        [self, generation, body, onComplete, tryNumber](const std::string&, int status) {
            MathsTemplateMasterClass* d = self.Get();
            if (!d || d->generation_ != generation) return;
            if (status != 401) {
                d->OnFetchFailed(body, onComplete, tryNumber, status);
                return;
            }
            Debug::Log("Status " + std::to_string(status));
            SdkGameManager* account = Account();
            if (!account) {
                d->OnFetchFailed(body, onComplete, tryNumber, status);
                return;
            }
            account->RefreshTokenExtenstion(
                [self, generation, body, onComplete, tryNumber](const std::string&) {
                    MathsTemplateMasterClass* again = self.Get();
                    // The resend keeps tryNumber: a token refresh doesn't use up one of the
                    // kMaxBatchFetches tries.
                    if (again && again->generation_ == generation) again->SendFetch(body, onComplete, tryNumber);
                },
                RestartTheGame);
        });
}

// Either plans the next try or gives up. If the limit were 3, failures of tries 1 and 2 would each
// schedule another, and the failure of try 3 would end the set.
void MathsTemplateMasterClass::OnFetchFailed(std::shared_ptr<MathstemplateTempObj> body,
                                             std::function<void()> onComplete, int tryNumber, int status) {
    Debug::LogWarning("Question fetch " + std::to_string(tryNumber) + " of " + std::to_string(kMaxBatchFetches) +
                      " failed (status " + std::to_string(status) + ")");
    if (tryNumber >= kMaxBatchFetches) {
        EndSetAfterFetchFailure();
        return;
    }
    Ref<MathsTemplateMasterClass> self(this);
    const uint64_t generation = generation_;
    // The tween's id goes into pending_ with the driver's other delayed work, and the generation
    // check inside covers a retry that fires after the set has changed.
    pending_.push_back(Tween::DelayedCall(this, kBatchRetrySeconds, [self, generation, body, onComplete, tryNumber] {
                           MathsTemplateMasterClass* d = self.Get();
                           if (d && d->generation_ == generation) d->SendFetch(body, onComplete, tryNumber + 1);
                       }).id);
}

// Takes the player out of a set that has no questions. State and screen are cleaned up first and
// the exit event or reward comes last, so a handler that starts a new set finds fetching_ already
// false and the old template gone.
void MathsTemplateMasterClass::EndSetAfterFetchFailure() {
    Debug::LogError("No questions could be fetched: the set ends");
    // Read before the cleanup, so the switch at the end goes by the kind of set that failed,
    // whatever the calls in between do to introOutroType.
    const IntroOutroType kind = introOutroType;
    NewGeneration();
    fetching_ = false;
    isLoadingScreen = false;
    record = false;
    DestroyTemplate();
    ShowMascotPanel(false);
    StopSounds();
    if (GameObject* panel = questionPanel.Get()) panel->SetActive(false);
    DisableTovanaUI();
    if (ITovanaPopUp* popUp = ITovanaPopUp::Current())
        popUp->ShowPopUp(kFetchFailedHeaderKey, kFetchFailedBodyKey, kFetchFailedButtonKey, [] {});
    // The freeze and the working screen are lifted here because no batch will arrive to do it, and
    // the player would be stuck behind the overlay.
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) {
        overlay->SetFreezeScreen(false);
        overlay->ToggleWorkingScreen(false);
    }
    switch (kind) {
        case IntroOutroType::INTRO_COMPULSORY:
            // Play must go on: the compulsory reward comes without questions.
            if (TovanaRewardSystem* rewards = TovanaRewardSystem::INSTANCE.Get()) rewards->GiveReward(rewardID, 0.0f);
            break;
        case IntroOutroType::INTRO_REVIVE:
        // Custom shop sets leave through the revive event, the same one QuitSet raises for them.
        case IntroOutroType::CUSTOM_SHOPS: ExitReviveEvent.Raise(); break;
        case IntroOutroType::INTRO_POWERUPS: ExitPowerUpsEvent.Raise(); break;
        case IntroOutroType::INTRO_SHOPS: ExitShopEvent.Raise(); break;
        default: break;
    }
}

// ---------------------------------------------------------------- a debugging post

void MathsTemplateMasterClass::postRequest(std::string url, std::string json, std::function<void()> onComplete) {
    auto request = TovanaBackend::QueryPost(url, json, true);
    Ref<MathsTemplateMasterClass> self(this);
    request->SetOnComplete([self, onComplete](net::Request& answer) {
        MathsTemplateMasterClass* d = self.Get();
        if (!d) return;
        if (answer.GetResult() == net::RequestResult::ConnectionError) {
            Debug::Log("Error While Sending: " + answer.GetError());
        } else {
            Debug::Log("Received: " + answer.GetText());
            try {
                // If reading throws, the assignment never happens and the earlier questions stay
                // as they were.
                d->questiondata = RecordJson::ReadMapped<QuestiondataObject>(answer.GetText()).Question;
            } catch (const std::exception& e) {
                Debug::LogWarning(e.what());
            }
        }
        if (onComplete) onComplete();
    });
    request->Send();
}
