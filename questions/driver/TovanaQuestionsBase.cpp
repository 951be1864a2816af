/*
 * Takes the player from one question to the next and, when the cached set is used up or a run of
 * wrong answers reaches its limit, on to the next subtopic. AskQuestion has two routes: one waits
 * for the prefetch slot and hands its batch to ShowQuestion through CurrentQuestion, the other
 * chains three backend calls (change the subtopic, read it back, fetch its questions), where the
 * success of one step starts the next. A failed step goes through OnStatus, which can repeat it.
 * The member callbacks hold a Ref and resolve it on arrival, so an answer that outlives the
 * component is dropped.
 */
#include "questions/driver/TovanaQuestionsBase.h"

#include "questions/hints/TovanaVisualHintCreator.h"
#include "app/seams/ITovanaHomeGameScreen.h"

#include "platform_client/account/ITovanaPopUp.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaScreenNames.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/QuestionInterface.h"

#include "engine/core/Debug.h"

#include <sstream>

using namespace engine;

namespace {

SdkGameManager* Account() { return SdkGameManager::Instance.Get(); }

// Asked for anew by each request, so a step repeated after a token repair picks up the token the
// account holds by then. Without an account the request goes out with an empty token.
std::string Token() {
    SdkGameManager* account = Account();
    return account ? account->GetAuthTokenFromAppsGroup() : std::string();
}

// Showing with freeze false leaves the freeze flag as it was, while hiding lifts it, so a frozen
// screen ends with Overlay(false, ...) whoever froze it.
void Overlay(bool shown, bool freeze) {
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) {
        if (freeze) overlay->SetFreezeScreen(true);
        if (!shown) overlay->SetFreezeScreen(false);
        overlay->ToggleWorkingScreen(shown);
    }
}

// A 401 goes through one token repair that repeats `retry`; a repair that fails starts the app anew.
void OnStatus(int status, std::function<void()> retry) {
    if (status == 401) {
        Debug::Log("Status " + std::to_string(status));
        SdkGameManager* account = Account();
        // Without an account there is nothing to repair the token with, so the failed step is not
        // repeated.
        if (!account) return;
        account->RefreshTokenExtenstion([retry](const std::string&) { if (retry) retry(); },
                                        [](const std::string&) {
                                            Debug::Log("Restart the game ");
                                            if (ITovanaSetupController* c = ITovanaSetupController::Instance())
                                                c->ResetScenes();
                                        });
    } else if (status == 400) {
        // A rejected request is logged and not repeated; the chain ends here.
        Debug::Log("Status " + std::to_string(status));
    }
}

}  // namespace

void TovanaQuestionsBase::Reflect(Reflector<TovanaQuestionsBase>& r) {
    r.Base<MonoBehaviour>();
    r.Field("questionPanelObj", &TovanaQuestionsBase::questionPanelObj);
    r.Field("consecutiveWrongAnswer", &TovanaQuestionsBase::consecutiveWrongAnswer);
    r.Field("subtopicName", &TovanaQuestionsBase::subtopicName);
}

// Fills QuestionPanel, which AreQuestionsShowing reads, from the reflected questionPanelObj. The
// hint creator is looked up unless preschool is selected, and a missing account counts as not
// preschool; in preschool the reference is not set here.
void TovanaQuestionsBase::BaseAwake() {
    QuestionPanel = questionPanelObj;
    SdkGameManager* account = Account();
    if (!account || !account->IsPreschoolSelected()) VisualHintCreator = GetComponent<TovanaVisualHintCreator>();
}

void TovanaQuestionsBase::Start() {
    // Instance has to be set before Start runs: a component that is not the held one subscribes to
    // nothing, so a duplicate does not react to the same events a second time.
    if (Instance.Get() != this) return;
    if (QuestionInterface* questions = QuestionInterface::GetInstance()) {
        questions->FinishedQuestion.Add(Ref<TovanaQuestionsBase>(this), &TovanaQuestionsBase::ResetPanel);
        Ref<TovanaQuestionsBase> self(this);
        questions->AddUpdatedPlayerEvent([self] {
            if (TovanaQuestionsBase* b = self.Get()) b->UpdatedPlayer();
        });
    }
}

void TovanaQuestionsBase::OnDestroy() {
    // Mirrors the test in Start: a duplicate that goes away must neither clear the Instance of the
    // live driver nor touch its subscription.
    if (Instance.Get() != this) return;
    Instance = nullptr;
    if (QuestionInterface* questions = QuestionInterface::GetInstance())
        questions->FinishedQuestion.Remove(Ref<TovanaQuestionsBase>(this), &TovanaQuestionsBase::ResetPanel);
}

void TovanaQuestionsBase::ResetPanel(bool) {
    if (GetGameObject()->IsActiveInHierarchy()) StartCoroutine(Reset());
}

Sequence TovanaQuestionsBase::Reset() { co_await NextFrame{}; }

Sequence TovanaQuestionsBase::LoadNextQuestion(bool) {
    co_await WaitForEndOfFrame{};
    // A batch that is already waiting is kept, not loaded over.
    if (NextQuestion) co_return;
    // Nothing fills the slot: the load only reports itself.
    _questionLoading = true;
    Debug::Log("<color=red>Question getting Asked </color>");
    _questionLoading = false;
}

// Compares the number of questions asked with the size of the cached set: 9 asked of 10 gives
// false, 10 of 10 gives true. An empty set gives true at once (0 >= 0), while no set at all gives
// false whatever the count.
bool TovanaQuestionsBase::CheckForSubtopic() {
    bool change = false;
    int asked = 0, count = 0;
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance()) {
        asked = facade->noOfAskedQuest;
        count = facade->questionsData ? int(facade->questionsData->qList.size()) : 0;
        change = facade->questionsData && asked >= count;
    }
    Debug::Log("ChangeSubtopic asked " + std::to_string(asked) + " of " + std::to_string(count));
    Debug::Log(std::string("CheckForSubtopic ") + (change ? "True" : "False"));
    return change;
}

void TovanaQuestionsBase::UpdateSubtopic() { UpdateSubtopicNow(); }

void TovanaQuestionsBase::AskQuestion() {
    if (CheckForSubtopic()) {
        UpdateSubtopic();
        // Comes after UpdateSubtopic and passes freeze as false, so a freeze that
        // UpdateSubtopicNow has just set stays on. The return matters too: the question wait must
        // not start while the subtopic is changing.
        Overlay(true, false);
        return;
    }
    bool showLoadScreen = false;
    // The flag travels through WaitForQuestion to ShowQuestion, which learns from it that the
    // overlay was raised here.
    if (!NextQuestion) {
        Overlay(true, false);
        showLoadScreen = true;
    }
    if (GetGameObject()->IsActiveInHierarchy()) StartCoroutine(WaitForQuestion(showLoadScreen));
}

// With a batch in the slot this goes straight through without a wait. Otherwise it looks at the
// slot every 0.1 s and starts a load when none is marked as running.
Sequence TovanaQuestionsBase::WaitForQuestion(bool showLoadScreen) {
    if (showLoadScreen) {
        co_await WaitForSeconds{0.1f};
        while (!NextQuestion) {
            if (!_questionLoading) {
                Debug::Log("WaitForQuestion: LoadNextQuestion");
                StartCoroutine(LoadNextQuestion(false));
            }
            co_await WaitForSeconds{0.1f};
        }
        co_await WaitForSeconds{0.1f};
    }
    if (ITovanaSetupController* c = ITovanaSetupController::Instance())
        c->previousScreen = TovanaScreenNames::TovanaQuestionScreen;
    CurrentQuestion = std::move(NextQuestion);
    // A moved-from optional still counts as holding a value. Without this reset the next
    // AskQuestion would take the emptied batch for a prefetched one.
    NextQuestion.reset();
    StartCoroutine(ShowQuestion(showLoadScreen));
}

// Finds the current subtopic by its place in the list, then picks the entry whose sequence equals
// the wanted place, so it relies on sequence counting from 0 in list order. Returns an empty
// string when there is no progression or no entry has that sequence.
std::string TovanaQuestionsBase::NextSubtopicId() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade || !facade->progressionList) return {};
    const auto& list = facade->progressionList->questionprogressionlist;
    std::string current;
    // When the facade throws, current stays empty; with no entry of that id the search falls back
    // to sequence 0.
    try {
        current = facade->GetCurrentPlayerSubtopicID();
    } catch (const std::exception&) {
    }
    int position = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].subtopic_id == current) position = int(i);
    // With five entries, a current place of 2 wants sequence 3. Place 4 is the last (4 + 1 < 5
    // fails) and wraps to 0, as does a subtopic that was not found (-1).
    const int wanted = position >= 0 && position + 1 < int(list.size()) ? position + 1 : 0;
    for (const auto& item : list)
        if (item.sequence == wanted) return item.subtopic_id;
    return {};
}

// First step of the chain, also run again by ChangeSubtopicFailure. The body is built from the
// facade's state on each run, so a repeat works out the next subtopic afresh.
void TovanaQuestionsBase::UpdateSubtopicNow() {
    if ((ITovanaHomeGameScreen::Current() && ITovanaHomeGameScreen::Current()->IsLearningButtonCliked())) Overlay(true, true);
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    TovanaPlayerChangeSubtopicAPIBody body;
    body.id = facade->GetCurrentPlayerID();
    body.subtopic_id = NextSubtopicId();
    Debug::LogError("NEW SUBTOPIC  :  " + body.subtopic_id);
    Ref<TovanaQuestionsBase> self(this);
    facade->PlayerChangeSubtopic(
        body, Token(),
        [self](const std::string& t) {
            if (TovanaQuestionsBase* b = self.Get()) b->ChangeSubtopicSuccess(t);
        },
        [self](const std::string& t, int s) {
            if (TovanaQuestionsBase* b = self.Get()) b->ChangeSubtopicFailure(t, s);
        });
}

// Second step: asks the backend for the player's subtopic after the change. The text is merely
// logged, which is why OnFailurePlayerSubtopic can repeat the step with an empty string.
void TovanaQuestionsBase::ChangeSubtopicSuccess(const std::string& text) {
    Debug::Log("ChangeSubtopicSuccess " + text);
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    Ref<TovanaQuestionsBase> self(this);
    facade->GetPlayerCurrentSubtopic(
        Token(), std::to_string(facade->GetCurrentPlayerID()),
        [self](const std::string& t) {
            if (TovanaQuestionsBase* b = self.Get()) b->OnSuccessPlayerSubtopic(t);
        },
        [self](const std::string& t, int s) {
            if (TovanaQuestionsBase* b = self.Get()) b->OnFailurePlayerSubtopic(t, s);
        });
}

void TovanaQuestionsBase::ChangeSubtopicFailure(const std::string&, int status) {
    Ref<TovanaQuestionsBase> self(this);
    OnStatus(status, [self] {
        if (TovanaQuestionsBase* b = self.Get()) b->UpdateSubtopicNow();
    });
}

// Third step: fetches the questions of the subtopic the facade now reports, so it has to follow
// the read-back. Its text is merely logged as well, and OnFailureFetchQuestion repeats it with an
// empty string.
void TovanaQuestionsBase::OnSuccessPlayerSubtopic(const std::string& text) {
    Debug::Log("OnSuccessPlayerSubtopic " + text);
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    TovanaFetchQuestAPIBody body;
    try {
        body.subtopic_id = facade->GetCurrentPlayerSubtopicID();
    } catch (const std::exception&) {
    }
    Ref<TovanaQuestionsBase> self(this);
    facade->GetQuestFromCurrSubtopic(
        body, Token(),
        [self](const std::string& t) {
            if (TovanaQuestionsBase* b = self.Get()) b->OnSuccessFetchQuestion(t);
        },
        [self](const std::string& t, int s) {
            if (TovanaQuestionsBase* b = self.Get()) b->OnFailureFetchQuestion(t, s);
        });
}

void TovanaQuestionsBase::OnFailurePlayerSubtopic(const std::string&, int status) {
    Ref<TovanaQuestionsBase> self(this);
    OnStatus(status, [self] {
        if (TovanaQuestionsBase* b = self.Get()) b->ChangeSubtopicSuccess("");
    });
}

void TovanaQuestionsBase::OnSuccessFetchQuestion(const std::string& text) {
    Debug::Log("OnSuccessFetchQuestion " + text);
    if (GetGameObject()->IsActiveInHierarchy()) StartCoroutine(ShowQuestionsNow());
}

void TovanaQuestionsBase::OnFailureFetchQuestion(const std::string&, int status) {
    Ref<TovanaQuestionsBase> self(this);
    OnStatus(status, [self] {
        if (TovanaQuestionsBase* b = self.Get()) b->OnSuccessPlayerSubtopic("");
    });
}

// End of the chain: lifts the overlay together with any freeze, then resets the question index on
// the account so that it does not carry over from the previous set.
Sequence TovanaQuestionsBase::ShowQuestionsNow() {
    co_await WaitForSeconds{0.1f};
    Overlay(false, false);
    if (SdkGameManager* account = Account()) account->ResetQuestionIndex();
}

// Has no test for correctness, so it must be called for wrong answers and nothing else. A
// non-empty subtopicID that differs from the question's starts a new run at 1, as this answer is
// the first of that run; an equal or empty one lengthens the run.
void TovanaQuestionsBase::HandleConsecutiveNumber(const std::string& subtopicID, const Question& currentQuestion) {
    updateGrade = false;
    if (subtopicID.empty() || subtopicID == currentQuestion.subtopicId) consecutiveWrongAnswer += 1;
    else consecutiveWrongAnswer = 1;
    subtopicName = currentQuestion.subtopicId;
    Debug::Log("consecutiveWrongAnswer " + std::to_string(consecutiveWrongAnswer));
    moveNextSubtopic_ = false;
    HaveToChangeSubtopicOrGrade(consecutiveWrongAnswer);
}

// Takes the given number as the run length and acts once it reaches the limit. subtopicWillChange
// is cleared first, so after a call below the limit it reads false.
void TovanaQuestionsBase::HaveToChangeSubtopicOrGrade(int noOfwrongAnswer) {
    subtopicWillChange = false;
    consecutiveWrongAnswer = noOfwrongAnswer;
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    int limit = 0;
    try {
        if (facade) limit = facade->ConsecutiveWrongAns();
    } catch (const std::exception&) {
    }
    // No facade, an exception and a configured 0 all end up here and get the default of 2: the
    // first wrong answer returns below, the second goes on.
    if (limit == 0) {
        Debug::Log("numOfConsWrongAnsi is 0");
        limit = kDefaultConsecutiveWrongLimit;
    }
    if (consecutiveWrongAnswer < limit) return;

    if (facade) {
        TovanaSubmitSolutionAPIBody body;
        body.player_id = std::to_string(facade->GetCurrentPlayerID());
        body.answer = 0;
        if (ITovanaSetupController* c = ITovanaSetupController::Instance())
            if (auto settings = c->GetTovanaSettings()) body.game = settings->TovanaGameName;
        body.grade = facade->GetCurrentPlayerGrade();
        // Nothing waits for this submission: the subtopic change goes ahead whatever its outcome,
        // and a 401 is logged here without the token repair the chain steps use.
        facade->SubmitSolution(
            body, Token(), [](const std::string& t) { Debug::Log("Wrong answer submitted " + t); },
            [](const std::string&, int status) {
                if (status == 401 || status == 400) Debug::Log("Status " + std::to_string(status));
            });
    }
    // Cleared before the subject test, so the next run starts from zero in every subject.
    consecutiveWrongAnswer = 0;
    subtopicWillChange = true;
    Debug::LogError("CHANGE SUBTOPIC  ");
    // Subjects other than maths stop here: their run is cleared and WillSubtopicChange reports
    // true, but this method starts no move for them.
    if (!facade || Subject::GetSubjectType(facade->GetCurrentPlayerSubject()) != Subject::SubjectType::Math) return;
    if (SdkGameManager* account = Account()) account->ResetQuestionIndex();
    ITovanaSetupController* c = ITovanaSetupController::Instance();
    auto settings = c ? c->GetTovanaSettings() : nullptr;
    // On the test server the move waits for the pop-up's button; elsewhere it starts by itself
    // after half a second.
    if (settings && settings->TestServerEnabled) {
        if (ITovanaPopUp* popUp = ITovanaPopUp::Current()) {
            Ref<TovanaQuestionsBase> self(this);
            popUp->ShowPopUp("NEXTSUBTOPIC", "2 consecutive wrong answer, so moving for next subtopic", "OKAY", [self] {
                if (ITovanaPopUp* p = ITovanaPopUp::Current()) p->HandlePopUp(false);
                if (TovanaQuestionsBase* b = self.Get()) b->UpdateSubtopic();
                Overlay(true, true);
            });
        }
    } else if (GetGameObject()->IsActiveInHierarchy()) {
        StartCoroutine(BuySomeTimeToUpdateTopic());
    }
}

Sequence TovanaQuestionsBase::BuySomeTimeToUpdateTopic() {
    co_await WaitForSeconds{0.5f};
    // The request goes out before the frozen overlay is raised; on the success path
    // ShowQuestionsNow takes the overlay down again.
    UpdateSubtopic();
    Overlay(true, true);
}

void TovanaQuestionsBase::OnFinishedDownloadingSubtopics() {
    Debug::Log("OnFinishedDownloadingSubtopics");
    // Stays set until the next HandleConsecutiveNumber clears it.
    updateGrade = true;
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    TovanaSubtopicProgressAPIBody body;
    body.grade = facade->GetCurrentPlayerGrade();
    body.subject = "maths";
    body.language = facade->ConvertedCurrLang();
    // These callbacks capture nothing of the component, so unlike those of the chain they need no
    // Ref.
    facade->FetchSubtopicsProgression(
        body, Token(),
        [](const std::string& t) {
            if (ITovanaWorkingScreen* o = ITovanaWorkingScreen::Current()) o->ToggleWorkingScreen(false);
            Debug::Log("SubtopicIDsCallback " + t);
        },
        [](const std::string& t, int) { Debug::Log("OnSubtopicError(string str)::::  " + t); });
}

// Divides a fixed width by the longest text plus 5; the 5 also keeps the divisor above zero.
// Longest 3 gives 600 / 8 = 75, or 500 / 8 = 62 in wide resolution, and an empty list gives 120 or
// 100. Lengths are in bytes, so a multi-byte character counts more than once.
int TovanaQuestionsBase::AnswerTextSize(const std::vector<std::string>& texts, bool wideRes) {
    auto words = [](const std::string& s) {
        std::vector<std::string> out;
        std::istringstream in(s);
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    };
    auto longestWord = [&](const std::string& s) {
        size_t longest = 0;
        for (const auto& w : words(s)) longest = std::max(longest, w.size());
        return longest;
    };
    bool byWord = false;
    // One long text of several words switches the measure for all texts from whole text to longest
    // word. "isosceles triangle" has 18 characters and a longest word of 9, so it gives 600 / 14 =
    // 42 rather than 600 / 23 = 26.
    for (const auto& t : texts)
        if (longestWord(t) > 6 && words(t).size() > 1 && t.size() > 10) {
            byWord = true;
            break;
        }
    size_t largest = 0;
    for (const auto& t : texts) largest = std::max(largest, byWord ? longestWord(t) : t.size());
    return int((wideRes ? 500.0 : 600.0) / double(largest + 5));
}

// Two passes, because the common size is known only after every label has been read. References
// that no longer resolve are skipped in both. The list is taken by value so that the coroutine
// owns it.
Sequence TovanaQuestionsBase::SetAnswerTextSize(std::vector<Ref<Text>> texts) {
    std::vector<std::string> labels;
    for (const auto& t : texts)
        if (Text* text = t.Get()) labels.push_back(text->GetText());
    const int size = AnswerTextSize(labels, ITovanaSetupController::WideRes);
    for (const auto& t : texts)
        if (Text* text = t.Get()) text->SetFontSize(size);
    co_await WaitForEndOfFrame{};
}

// The lists are static, so this empties them for every user of the class, not just for this
// component.
void TovanaQuestionsBase::ClearAllLists() {
    for (auto* list : {&_questionEntityCharacters, &_questionEntityCharactersHeight, &_questionEntityPowerUps,
                       &_questionEntityObstacles, &_questionEntityObstaclesHeight, &_questionEntityPathways,
                       &_questionEntityLocations})
        list->clear();
}

// False as long as no panel is set, so also before BaseAwake has filled QuestionPanel.
bool TovanaQuestionsBase::AreQuestionsShowing() const {
    GameObject* panel = QuestionPanel.Get();
    return panel && panel->IsActiveInHierarchy();
}

// Static, so it works without a live component and cannot call the member ClearAllLists. A new
// entity list therefore has to be added to both places.
void TovanaQuestionsBase::ResetStatics() {
    Instance = nullptr;
    RandomTopics = false;
    for (auto* list : {&_questionEntityCharacters, &_questionEntityCharactersHeight, &_questionEntityPowerUps,
                       &_questionEntityObstacles, &_questionEntityObstaclesHeight, &_questionEntityPathways,
                       &_questionEntityLocations})
        list->clear();
}
