/*
 * Runs a question set from its start call to its answers. The public start methods choose texts,
 * count and reward and meet in StartLearningTime, which resets the state and plays the intro;
 * CallQuestion then takes a question from the batch, GenerateQuestion loads or reuses its
 * template, and SetupQuestion fills it after a delay. The template reports back through events
 * that update the answer counts, the mascot and the analytics. questionCounter against
 * totalQuestionCount decides whether the set goes on, and generation_ ties delayed work to the set
 * that asked for it.
 */
#include "questions/driver/MathsTemplateMasterClass.h"

#include "questions/driver/MathsTemplateLookup.h"
#include "questions/screens/MascotUpperPanelScript.h"
#include "questions/screens/MathsTemplateSoundManager.h"
#include "questions/screens/TovanaIntroOutroManager.h"
#include "services/audio/AudioUtility.h"

#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaDynamicJsonKeys.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <stdexcept>

using namespace engine;
using tween::Tween;

namespace {

// Without a current analytics handler the event is dropped. A null map means an event without
// values.
void Analytics(const std::string& name, AnalyticsValueMap* map = nullptr) {
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current()) hub->LogTovanaEvent(name, map);
}

// The empty string is blank too, since the search then finds nothing.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void MathsTemplateMasterClass::Reflect(Reflector<MathsTemplateMasterClass>& r) {
    r.Base<TovanaQuestionsBase>();
    r.Field("OnTemplateComplete", &MathsTemplateMasterClass::OnTemplateComplete);
    r.Field("OnCorrectAnswer", &MathsTemplateMasterClass::OnCorrectAnswer);
    r.Field("OnWrongAnswer", &MathsTemplateMasterClass::OnWrongAnswer);
    r.Field("questionPanel", &MathsTemplateMasterClass::questionPanel);
    r.Field("m_parentCanvas", &MathsTemplateMasterClass::m_parentCanvas);
    r.Field("introOutroManager", &MathsTemplateMasterClass::introOutroManager);
    r.Field("closeButton", &MathsTemplateMasterClass::closeButton);
    r.Field("upperPanel", &MathsTemplateMasterClass::upperPanel);
    r.Field("tovanaShopButtons", &MathsTemplateMasterClass::tovanaShopButtons);
    r.Field("questionIndex", &MathsTemplateMasterClass::questionIndex);
    r.Field("previousTemplateType", &MathsTemplateMasterClass::previousTemplateType);
    r.Field("totalQuestionCount", &MathsTemplateMasterClass::totalQuestionCount);
    r.Field("introOutroType", &MathsTemplateMasterClass::introOutroType);
    r.Field("shopType", &MathsTemplateMasterClass::shopType);
    r.Field("totalShopQuestion", &MathsTemplateMasterClass::totalShopQuestion);
    r.Field("shopQuestionAttempted", &MathsTemplateMasterClass::shopQuestionAttempted);
    r.Field("questionCounter", &MathsTemplateMasterClass::questionCounter);
    r.Field("isLoadingScreen", &MathsTemplateMasterClass::isLoadingScreen);
    r.Field("totalCompulsaryQuestion", &MathsTemplateMasterClass::totalCompulsaryQuestion);
    r.Field("totalReviveQuestion", &MathsTemplateMasterClass::totalReviveQuestion);
    r.Field("record", &MathsTemplateMasterClass::record);
    r.Field("rewardID", &MathsTemplateMasterClass::rewardID);
    r.Field("rewardValue", &MathsTemplateMasterClass::rewardValue);
    r.Field("impatientTime", &MathsTemplateMasterClass::impatientTime);
    r.Field("delayInOutroAndQuestionCompletion", &MathsTemplateMasterClass::delayInOutroAndQuestionCompletion);
    r.Field("correctAnswerGiven", &MathsTemplateMasterClass::correctAnswerGiven);
    r.Field("attempt", &MathsTemplateMasterClass::attempt);
    r.Field("isAnswerCorrect", &MathsTemplateMasterClass::isAnswerCorrect);
    r.Field("totalCorrectOptionsAvailable", &MathsTemplateMasterClass::totalCorrectOptionsAvailable);
    r.Field("voiceOverVolume", &MathsTemplateMasterClass::voiceOverVolume);
    r.Field("delayinVOStart", &MathsTemplateMasterClass::delayinVOStart);
    r.Field("customShopString", &MathsTemplateMasterClass::customShopString);
    r.Method("CallQuestion", &MathsTemplateMasterClass::CallQuestion);
    // SetupQuestion is overloaded, so the cast picks the version without arguments.
    r.Method("SetupQuestion", static_cast<void (MathsTemplateMasterClass::*)()>(&MathsTemplateMasterClass::SetupQuestion));
    r.Method("ShopButton_GoldSmall", &MathsTemplateMasterClass::ShopButton_GoldSmall);
    r.Method("ShopButton_GoldMedium", &MathsTemplateMasterClass::ShopButton_GoldMedium);
    r.Method("ShopButton_GoldLarge", &MathsTemplateMasterClass::ShopButton_GoldLarge);
    r.Method("ExitMathstemplate", &MathsTemplateMasterClass::ExitMathstemplate);
    r.Method("CloseIntroOutro", &MathsTemplateMasterClass::CloseIntroOutro);
    r.Method("DisableTovanaUI", &MathsTemplateMasterClass::DisableTovanaUI);
    r.RequireField("questionPanel", &MathsTemplateMasterClass::questionPanel);
    r.RequireField("m_parentCanvas", &MathsTemplateMasterClass::m_parentCanvas);
    r.RequireField("introOutroManager", &MathsTemplateMasterClass::introOutroManager);
    r.RequireField("closeButton", &MathsTemplateMasterClass::closeButton);
    r.RequireField("upperPanel", &MathsTemplateMasterClass::upperPanel);
    r.RequireField("tovanaShopButtons", &MathsTemplateMasterClass::tovanaShopButtons, 3);
}

// ---------------------------------------------------------------- creation

void MathsTemplateMasterClass::Awake() {
    // A panel rebuilt in the frame its old one was destroyed in takes over from the dying driver.
    TovanaQuestionsBase* current = Instance.Get();
    // Either the component or its whole object may be waiting for destruction; both count as
    // dying.
    const bool dying = current && (current->IsDestroyPending() || current->GetGameObject()->IsDestroyPending());
    // A second copy removes only its own component and returns before SetCurrent, so the first
    // driver stays the current one.
    if (current && !dying) {
        Debug::LogWarning("MathsTemplateMasterClass already exists!");
        Destroy(this);
        return;
    }
    Instance = this;
    IQuestionDriver::SetCurrent(this);
    BaseAwake();
    // Only an object without a parent is marked to survive scene loads; under a parent it shares
    // the parent's lifetime.
    if (!GetTransform()->GetParent()) DontDestroyOnLoad(GetGameObject());
}

void MathsTemplateMasterClass::OnDestroy() {
    // A rejected duplicate, or an old driver already replaced in Awake, is destroyed while another
    // one is current; the comparison keeps it from clearing that one.
    if (IQuestionDriver::Current() == this) IQuestionDriver::SetCurrent(nullptr);
    TovanaQuestionsBase::OnDestroy();
}

void MathsTemplateMasterClass::OnDisable() {
    // The conditions mirror those in StartLearningTime, so introOutroType must still hold the type
    // the listeners were added for.
    if (TovanaIntroOutroManager* m = introOutroManager.Get()) {
        Ref<MathsTemplateMasterClass> self(this);
        if (introOutroType == IntroOutroType::Intro_PreSchool_Learning ||
            introOutroType == IntroOutroType::Intro_PreSchool_PowerUps) {
            m->Preschool_ABC.Remove(self, &MathsTemplateMasterClass::PreSchool_ABC);
            m->Preschool_123.Remove(self, &MathsTemplateMasterClass::PreSchool_123);
        }
        if (introOutroType != IntroOutroType::INTRO_COMPULSORY)
            m->close_Bt.Remove(self, &MathsTemplateMasterClass::CloseIntroOutro);
    }
}

std::string MathsTemplateMasterClass::Localized(const std::string& key) const {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    // Without the facade the key itself becomes the text.
    return facade ? facade->LocalizeText(key) : key;
}

void MathsTemplateMasterClass::NewGeneration() {
    // The two steps cover different work: Cancel stops the delayed calls listed in pending_, while
    // the new number turns away intro and fetch callbacks, which have no id to cancel.
    ++generation_;
    for (tween::TweenId id : pending_) Tween::Cancel(id);
    pending_.clear();
}

// The generation is copied when the call is made. A step made in generation 4 runs only while
// generation_ is still 4, and the Ref covers a driver destroyed in the meantime.
tween::TweenId MathsTemplateMasterClass::Later(float seconds, void (MathsTemplateMasterClass::*step)()) {
    Ref<MathsTemplateMasterClass> self(this);
    const uint64_t generation = generation_;
    tween::TweenId id = Tween::DelayedCall(this, seconds, [self, generation, step] {
                            MathsTemplateMasterClass* d = self.Get();
                            if (d && d->generation_ == generation) (d->*step)();
                        }).id;
    pending_.push_back(id);
    return id;
}

void MathsTemplateMasterClass::ShowMascotPanel(bool shown) {
    if (MascotUpperPanelScript* panel = upperPanel.Get()) panel->GetGameObject()->SetActive(shown);
}

void MathsTemplateMasterClass::SetQuestionBatch(const QuestiondataObject& batch) {
    // The batch replaces what was left of the old one. The whole record is kept beside its
    // questions because the answer events read topic and subtopic from it.
    questionDataObject = batch;
    questiondata = batch.Question;
}

// ---------------------------------------------------------------- starting a set

void MathsTemplateMasterClass::CompulsaryQuestion(std::string rewardId, int numberOfQuestions) {
    // Stored before the start, because StartLearningTime does not touch rewardID.
    rewardID = std::move(rewardId);
    StartLearningTime(numberOfQuestions, Localized(TovanaDynamicJsonKeys::PreSchool_Compulsory_Intro),
                      Localized(TovanaDynamicJsonKeys::PreSchool_Compulsory_Outro), IntroOutroType::INTRO_COMPULSORY,
                      true);
}

void MathsTemplateMasterClass::CompulsaryQuestion() {
    // This form leaves rewardID as it was and takes its count from the totalCompulsaryQuestion
    // field.
    StartLearningTime(totalCompulsaryQuestion, Localized(TovanaDynamicJsonKeys::PreSchool_Compulsory_Intro),
                      Localized(TovanaDynamicJsonKeys::PreSchool_Compulsory_Outro), IntroOutroType::INTRO_COMPULSORY,
                      true);
}

void MathsTemplateMasterClass::ReviveQuestion(std::string rewardId, int) {
    rewardID = std::move(rewardId);
    ReviveQuestion();
}

void MathsTemplateMasterClass::ReviveQuestion() {
    StartLearningTime(totalReviveQuestion, Localized(TovanaDynamicJsonKeys::PreSchool_Revive_Intro),
                      Localized(TovanaDynamicJsonKeys::PreSchool_Revive_Outro), IntroOutroType::INTRO_REVIVE, true);
}

void MathsTemplateMasterClass::ShopQuestion() {
    // The order of the keys must match the order of tovanaShopButtons and the ShopType values,
    // since all three are used with the same index.
    static const char* const keys[3] = {"TovanaReward-goldsmall", "TovanaReward-goldmedium", "TovanaReward-goldlarge"};
    // Read before the list is handed to the intro below, so the tiers go there with their stored
    // progress; a tier without a stored value starts at 0.
    for (size_t i = 0; i < tovanaShopButtons.size() && i < 3; ++i)
        tovanaShopButtons[i].totalAttemptedQuestions = PlayerPrefs::GetInt(keys[i], 0);
    // The intro's screen is made when the panel is first shown: the tiers need it.
    if (GameObject* panel = questionPanel.Get()) panel->SetActive(true);
    if (TovanaIntroOutroManager* m = introOutroManager.Get()) {
        Ref<MathsTemplateMasterClass> self(this);
        // Wraps a tier method for a button. The Ref makes a press after the driver is gone do
        // nothing.
        auto tier = [self](void (MathsTemplateMasterClass::*action)()) {
            return [self, action] {
                if (MathsTemplateMasterClass* d = self.Get()) (d->*action)();
            };
        };
        m->SetIntroShopValuesToList(tovanaShopButtons, tier(&MathsTemplateMasterClass::ShopButton_GoldSmall),
                                    tier(&MathsTemplateMasterClass::ShopButton_GoldMedium),
                                    tier(&MathsTemplateMasterClass::ShopButton_GoldLarge));
    }
    // The count of 0 holds only until a tier is chosen: StartShopTier then sets the real one.
    // Calling CallQuestion before that would end the set at once, as 0 >= 0.
    StartLearningTime(0, Localized(TovanaDynamicJsonKeys::PreSchool_Shop_Intro),
                      Localized(TovanaDynamicJsonKeys::PreSchool_Shop_Outro), IntroOutroType::INTRO_SHOPS, true);
    // Hidden here and shown again by GenerateQuestion with the first question.
    ShowMascotPanel(false);
}

void MathsTemplateMasterClass::CustomShop(std::string rewardId, int numberOfQuestions, float rewardVal) {
    rewardID = rewardId;
    rewardValue = rewardVal;
    customShopString = rewardId;
    StartLearningTime(numberOfQuestions, Localized(TovanaDynamicJsonKeys::PreSchool_Shop_Intro),
                      Localized(TovanaDynamicJsonKeys::PreSchool_Shop_Outro), IntroOutroType::CUSTOM_SHOPS, true);
    // Must follow StartLearningTime, which sets the counter to 0. With 4 stored and 10 asked for,
    // CallQuestion compares 4 with 10 and goes on; with 10 stored it ends the set.
    questionCounter = PlayerPrefs::GetInt("TovanaReward" + rewardId, 0);
    ShowMascotPanel(false);
}

void MathsTemplateMasterClass::StartQuestionWithoutIntroScreen(std::string rewardId, int numberOfQuestions) {
    rewardID = std::move(rewardId);
    // The texts are fixed, not localized. With no intro to wait for, StartLearningTime calls
    // CallQuestion itself before it returns.
    StartLearningTime(numberOfQuestions, "Intro Text", "Well Done !", IntroOutroType::INTRO_COMPULSORY, false);
}

void MathsTemplateMasterClass::StartLearningTime(int questionCount, std::string introScreenText,
                                                 std::string outroScreenText, IntroOutroType introType,
                                                 bool isIntroScreen) {
    // Comes first, so that callbacks of the previous set already find a newer number while the
    // state below is rebuilt.
    NewGeneration();
    fetching_ = false;
    fetchAfterSolutions_ = nullptr;  // a fetch the last set left waiting is the new set's to make
    isLoadingScreen = false;
    questionCounter = 0;
    totalQuestionCount = questionCount;
    introText = std::move(introScreenText);
    outroText = std::move(outroScreenText);
    introOutroType = introType;
    Debug::Log("introOutroType: " + IntroOutroTypeName(introType));
    Debug::Log("questionCounter: " + std::to_string(questionCounter));
    if (GameObject* panel = questionPanel.Get()) panel->SetActive(true);
    // Forces GenerateQuestion to make a fresh template for the first question, even when its id
    // equals the last one of the previous set.
    previousTemplateType.clear();
    TovanaIntroOutroManager* manager = introOutroManager.Get();
    if (manager) manager->SetIntroQuestion(totalQuestionCount, introText, introType, nullptr);
    if (isIntroScreen && manager) {
        // The shop intro gets no end callback, because there a tier button, not the end of the
        // intro, starts the questions.
        if (introType == IntroOutroType::INTRO_SHOPS) {
            manager->PlayIntroScreen(nullptr);
        } else {
            Ref<MathsTemplateMasterClass> self(this);
            const uint64_t generation = generation_;
            // An intro that ends after another set has started finds a different generation and
            // does not call for a question.
            manager->PlayIntroScreen([self, generation] {
                MathsTemplateMasterClass* d = self.Get();
                if (d && d->generation_ == generation) d->CallQuestion();
            });
        }
    }
    AnalyticsValueMap map;
    map.Add("questionType", IntroOutroTypeName(introType));
    Analytics("LearningTimeScreen_Reached", &map);
    Ref<MathsTemplateMasterClass> self(this);
    if (manager && (introType == IntroOutroType::Intro_PreSchool_Learning ||
                    introType == IntroOutroType::Intro_PreSchool_PowerUps)) {
        manager->Preschool_ABC.Add(self, &MathsTemplateMasterClass::PreSchool_ABC);
        manager->Preschool_123.Add(self, &MathsTemplateMasterClass::PreSchool_123);
    }
    if (manager && introType != IntroOutroType::INTRO_COMPULSORY) {
        // Removing first keeps a single listener when several such sets start without an OnDisable
        // between them; otherwise one press would close more than once.
        manager->close_Bt.Remove(self, &MathsTemplateMasterClass::CloseIntroOutro);
        manager->close_Bt.Add(self, &MathsTemplateMasterClass::CloseIntroOutro);
    }
    currentQuestiondata.reset();
    currentQuestionAudioClip = nullptr;
    // Must stay below the two resets: CallQuestion can fill currentQuestiondata at once, and
    // clearing it afterwards would leave SetupQuestion with nothing to show.
    if (!isIntroScreen) CallQuestion();
    impatientTimer = impatientTime;
}

void MathsTemplateMasterClass::CallQuestion() {
    // Clears the answer state of the last question, then takes one of three ways: end the set,
    // show the next question, or wait for a batch.
    AnalyticsValueMap map;
    map.Add("questionType", IntroOutroTypeName(introOutroType));
    Analytics("QuestionScreen_Reached", &map);
    Debug::Log("Call Question");
    currentQuestiondata.reset();
    if (MascotUpperPanelScript* panel = upperPanel.Get()) panel->crossPressed = false;
    correctAnswerGiven = 0;
    attempt = 0;
    isAnswerCorrect = 1;
    totalCorrectOptionsAvailable = 0;
    // Uses >= because the counter may start from stored progress: 7 stored for a set of 5 ends
    // here as well.
    if (questionCounter >= totalQuestionCount) {
        EndOfSet();
        return;
    }
    GetNextQuestion();
    if (nextQuestiondata) {
        currentQuestiondata = std::move(nextQuestiondata);
        // A moved-from optional still counts as holding a value. Without the reset, a later call
        // that finds the batch empty would take this leftover for a question.
        nextQuestiondata.reset();
        GenerateQuestion();
    } else {
        // No question was ready, so GetNextQuestion has asked for a batch; this flag tells its
        // completion to call CallQuestion again.
        isLoadingScreen = true;
        Debug::Log("isLoadingScreen true");
    }
}

// A tier pays its own id and coins, not those of the set before it.
void MathsTemplateMasterClass::StartShopTier(ShopType type, const char* id) {
    shopType = type;
    // The enum value doubles as the index into tovanaShopButtons; a list shorter than the tier
    // leaves the running count and reward untouched.
    const size_t i = size_t(shopType);
    if (i >= tovanaShopButtons.size()) return;
    totalShopQuestion = tovanaShopButtons[i].totalQuestions;
    shopQuestionAttempted = tovanaShopButtons[i].totalAttemptedQuestions;
    totalQuestionCount = totalShopQuestion;
    // Resumes the tier where it stopped: with 2 attempted of 5, CallQuestion compares 2 with 5. A
    // tier already used up goes straight to the end of the set.
    questionCounter = shopQuestionAttempted;
    rewardID = id;
    rewardValue = float(tovanaShopButtons[i].rewardValue);
    CallQuestion();
}

void MathsTemplateMasterClass::ShopButton_GoldSmall() { StartShopTier(ShopType::GoldSmall, "goldsmall"); }
void MathsTemplateMasterClass::ShopButton_GoldMedium() { StartShopTier(ShopType::GoldMedium, "goldmedium"); }
void MathsTemplateMasterClass::ShopButton_GoldLarge() { StartShopTier(ShopType::GoldLarge, "goldlarge"); }

// The argument is ignored; this is the small gold tier under another name.
void MathsTemplateMasterClass::ShopButton_Game(std::string) { ShopButton_GoldSmall(); }

void MathsTemplateMasterClass::ExitMathstemplate() {
    // Update does nothing while record is false, so the answer time and the impatience countdown
    // both stop. The set is not ended: its generation stays and its delayed calls remain due.
    record = false;
    if (MathsTemplateSoundManager* s = MathsTemplateSoundManager::m_instance.Get()) s->StopAllSounds();
}

void MathsTemplateMasterClass::PreSchool_ABC() {
    // Drops the template at once but leaves the generation and the counters alone.
    DestroyTemplate();
    ShowMascotPanel(false);
}

void MathsTemplateMasterClass::PreSchool_123() {
    DestroyTemplate();
    ShowMascotPanel(false);
}

void MathsTemplateMasterClass::DestroyTemplate() {
    // The references are cleared here as well, since a destroyed object can linger as pending and
    // must not be reached through them. The cleared type makes the next GenerateQuestion load
    // anew.
    if (GameObject* t = m_templateGameobject.Get()) Destroy(t);
    m_templateGameobject = nullptr;
    iMathsTemplate = nullptr;
    iCorrectAnswer = nullptr;
    previousTemplateType.clear();
}

// ---------------------------------------------------------------- taking and showing a question

void MathsTemplateMasterClass::GetNextQuestion() {
    // An empty batch leaves nextQuestiondata unset, which is how CallQuestion sees that it must
    // wait.
    if (questiondata.empty()) {
        Ref<MathsTemplateMasterClass> self(this);
        const uint64_t generation = generation_;
        fetchQuestiondata([self, generation] {
            MathsTemplateMasterClass* d = self.Get();
            if (!d || d->generation_ != generation) return;
            Debug::LogError("Next set of question fetch completed");
            // Goes on only when the set is waiting for the batch; the flag is cleared first
            // because CallQuestion may set it again.
            if (d->isLoadingScreen) {
                d->isLoadingScreen = false;
                d->CallQuestion();
            }
        });
        return;
    }
    // Copies the first question without removing it, so the batch still holds it after this call.
    nextQuestiondata = questiondata.front();
    const QuestionDataJson& q = *nextQuestiondata;
    // The clip is fetched only for a question with a sound button and a non-blank sound address,
    // and only while the object is active, since it hosts the coroutine.
    if (q.IsSoundButton && !Blank(q.QuestionSound) && GetGameObject()->IsActiveInHierarchy()) {
        Ref<MathsTemplateMasterClass> self(this);
        // The download runs beside the set-up delay: the clip waits in nextQuestionAudioClip until
        // SetupQuestion takes it over, 3 s after GenerateQuestion.
        StartCoroutine(AudioUtility::DownloadAudioClip(q.QuestionSound, [self](std::shared_ptr<AudioClip> clip) {
            if (MathsTemplateMasterClass* d = self.Get()) d->nextQuestionAudioClip = std::move(clip);
        }));
    }
}

void MathsTemplateMasterClass::GenerateQuestion() {
    Debug::Log("GenerateQuestion");
    const QuestionDataJson& q = *currentQuestiondata;
    // Neighbouring questions with the same template id share one object: three "SBS" questions in
    // a row load it once. The second test covers an object destroyed from outside.
    if (q.SdkTemplateIndentifier != previousTemplateType || !m_templateGameobject) {
        DestroyTemplate();
        std::optional<std::string> name = MathsTemplateLookup::Find(q.SdkTemplateIndentifier);
        // Happens only for an unregistered id while no fallback is set.
        if (!name) {
            CompleteWithoutTemplate("no template for id \"" + q.SdkTemplateIndentifier + "\"");
            return;
        }
        ITovanaSetupController* controller = ITovanaSetupController::Instance();
        // Without a setup controller the landscape templates are used.
        const bool portraitMode = controller && controller->IsPortraitMode;
        const std::string path =
            std::string(portraitMode ? "TemplatePrefabs/Portrait/" : "TemplatePrefabs/Landscape/") + *name;
        Debug::Log(path);
        GameObject* loaded = Resources::Load(path);
        GameObject* parent = m_parentCanvas.Get();
        if (!loaded) {
            CompleteWithoutTemplate("no template object at " + path);
            return;
        }
        GameObject* made = Instantiate(loaded, parent ? parent->GetTransform() : nullptr);
        m_templateGameobject = made;
        iMathsTemplate = made->GetComponent<IMathsTemplate>();
        // May stay null: the spoken hint is optional, whereas a missing IMathsTemplate skips the
        // question.
        iCorrectAnswer = made->GetComponent<ICorrectAnswer>();
        if (!iMathsTemplate) {
            CompleteWithoutTemplate("template object without its contract at " + path);
            return;
        }
        iMathsTemplate->onTemplateComplete.RemoveAllListeners();
        // Added once for each template object, unlike the listeners further down, which are
        // renewed for every question.
        iMathsTemplate->onTemplateComplete.AddListener(this, &MathsTemplateMasterClass::TemplateComplete);
        // Kept hidden until the question has passed the options check below.
        made->SetActive(false);
        // Recorded only after a complete load, so a failed one is never taken for a template that
        // can be reused.
        previousTemplateType = q.SdkTemplateIndentifier;
    }
    // Checked for reused templates too. Skipping also destroys the template, so the next question
    // loads its own.
    if (q.OptionData.empty()) {
        CompleteWithoutTemplate("question \"" + q.QuestionID + "\" has no options");
        return;
    }
    Debug::LogError("GenerateQuestion: " + std::to_string(questionIndex));
    if (GameObject* t = m_templateGameobject.Get()) t->SetActive(true);
    ShowMascotPanel(true);
    IMathsTemplate* templ = iMathsTemplate.Get();
    if (!templ) return;
    // A reused template still carries the listeners of the last question; without the removal its
    // second question would count each right answer twice.
    templ->onCorrectAnswer.RemoveAllListeners();
    templ->onWrongAnswer.RemoveAllListeners();
    templ->totalCorrectOptions.RemoveAllListeners();
    templ->onHintShow.RemoveAllListeners();
    templ->onCorrectAnswer.AddListener(this, &MathsTemplateMasterClass::CorrectAnswer);
    templ->onWrongAnswer.AddListener(this, &MathsTemplateMasterClass::WrongAnswer);
    // Has to be in place before the template's SetupQuestion runs, because the number of right
    // options is raised from inside it.
    templ->totalCorrectOptions.AddListener(this, &MathsTemplateMasterClass::TotalCorrectOptionsAvailable);
    templ->onHintShow.AddListener(this, &MathsTemplateMasterClass::ShowHint);
    if (ICorrectAnswer* hint = iCorrectAnswer.Get()) {
        hint->correctAnswerHintVO.RemoveAllListeners();
        hint->correctAnswerHintVO.AddListener(this, &MathsTemplateMasterClass::CorrectAnswerHintVO);
    }
    templ->ResetTemplate();
    if (MascotUpperPanelScript* panel = upperPanel.Get()) panel->SetQuestionBubbleData(q, questionCounter);
    // A compulsory set offers no close button.
    if (Button* b = closeButton.Get()) b->GetGameObject()->SetActive(introOutroType != IntroOutroType::INTRO_COMPULSORY);
    // Goes through Later, so leaving the set within the 3 s drops the set-up. The cast again picks
    // the overload without arguments.
    Later(kSetupDelaySeconds, static_cast<void (MathsTemplateMasterClass::*)()>(&MathsTemplateMasterClass::SetupQuestion));
    UpdateCloseButtonData();
}

void MathsTemplateMasterClass::CompleteWithoutTemplate(const std::string& reason) {
    // The set goes on: the question counts as answered wrong.
    Debug::LogError("GenerateQuestion: " + reason + "; the question is skipped");
    DestroyTemplate();
    correctAnswerGiven = 0;
    // Records 0 found of 1. With 0 of 0 the >= test used in CorrectAnswer would read as everything
    // found.
    totalCorrectOptionsAvailable = 1;
    record = false;
    // Called directly, since no template is left to raise onTemplateComplete.
    TemplateComplete();
}

void MathsTemplateMasterClass::SetupQuestion() {
    // CallQuestion empties currentQuestiondata and leaves it so at the end of a set or while a
    // batch is fetched; there is nothing to set up then.
    if (!currentQuestiondata) return;
    const QuestionDataJson& q = *currentQuestiondata;
    if (q.IsSoundButton) {
        // Hands the clip over and empties the slot, so it is not played again for a later
        // question.
        currentQuestionAudioClip = nextQuestionAudioClip;
        nextQuestionAudioClip = nullptr;
    } else {
        currentQuestionAudioClip = nullptr;
    }
    if (MascotUpperPanelScript* panel = upperPanel.Get()) panel->SetQuestionAudio(currentQuestionAudioClip);
    // The template raises totalCorrectOptions during this call, replacing the 0 that CallQuestion
    // had put there.
    if (IMathsTemplate* templ = iMathsTemplate.Get()) templ->SetupQuestion(q);
    if (Button* b = closeButton.Get()) b->SetInteractable(true);
    // The time starts here, so the 3 s between GenerateQuestion and this step are not charged to
    // the child.
    m_questionTimeSpent = 0.0f;
    record = true;
    // This one kind gets a longer first wait: with impatientTime at 6 that is 16 s instead of 6. A
    // touch, or the mascot's reminder, puts the timer back to the plain 6.
    impatientTimer = q.SdkTemplateIndentifier == "ButtonTap" && q.SdkSubTemplateIndentifier == "Type5"
                         ? impatientTime + 10.0f
                         : impatientTime;
}

void MathsTemplateMasterClass::Update() {
    if (!record) return;
    // Added before the touch check, so frames with a touch count towards the answer time too.
    m_questionTimeSpent += Time::GetDeltaTime();
    if (Input::GetTouchCount() > 0 || Input::GetMouseButtonDown(0)) {
        // Any touch or click restarts the full wait, whether or not it hits an answer.
        impatientTimer = impatientTime;
        Debug::LogError("Touch on screen");
        return;
    }
    impatientTimer -= Time::GetDeltaTime();
    if (impatientTimer <= 0.0f) {
        // Rearmed each time, so with a value of 6 an idle child sees the mascot again about every
        // 6 s.
        impatientTimer = impatientTime;
        if (MascotUpperPanelScript* panel = upperPanel.Get()) panel->PlayMascotImpatient();
    }
}

// ---------------------------------------------------------------- answers

void MathsTemplateMasterClass::CorrectAnswer() {
    if (MascotUpperPanelScript* panel = upperPanel.Get()) panel->PlayMascotCorrectAnswer();
    // Raised before the comparison at the end, which must include this answer.
    correctAnswerGiven += 1;
    OnCorrectAnswer.Invoke();
    AnalyticsValueMap map;
    // With no batch record at hand an empty one is used, so the event is still sent.
    const QuestiondataObject b = questionDataObject.value_or(QuestiondataObject{});
    map.Add("topic_name", b.Topic);
    map.Add("subtopic_name", b.SubTopicName);
    map.Add("question_id", b.TopicID);
    map.Add("subtopic_id", b.SubTopicID);
    Analytics("QuestionScreen_RightAnswer_Sel", &map);
    // Once the last right option is found the set can no longer be closed by the button; with 2
    // options the first answer leaves it usable and the second disables it. SetupQuestion enables
    // it again.
    if (correctAnswerGiven >= totalCorrectOptionsAvailable)
        if (Button* button = closeButton.Get()) button->SetInteractable(false);
}

void MathsTemplateMasterClass::WrongAnswer(int wrong) {
    // The mascot gets the template's own running count, while attempt below is the driver's count,
    // reset in CallQuestion.
    if (MascotUpperPanelScript* panel = upperPanel.Get()) panel->PlayMascotWrongAnswer(wrong);
    AnalyticsValueMap map;
    const QuestiondataObject b = questionDataObject.value_or(QuestiondataObject{});
    map.Add("topic_name", b.Topic);
    map.Add("subtopic_name", b.SubTopicName);
    map.Add("question_id", b.TopicID);
    map.Add("subtopic_id", b.SubTopicID);
    Analytics("QuestionScreen_WrongAnswer_Sel", &map);
    OnWrongAnswer.Invoke();
    attempt += 1;
}

void MathsTemplateMasterClass::TotalCorrectOptionsAvailable(int i) { totalCorrectOptionsAvailable = i; }

void MathsTemplateMasterClass::ShowHint() { Analytics("QuestionScreen_Hint"); }

void MathsTemplateMasterClass::CorrectAnswerHintVO() {
    Ref<MathsTemplateMasterClass> self(this);
    // Scheduled without Later, so a new generation does not cancel it; it checks only that the
    // driver still exists. The delay is read now, the volume when the hint plays.
    Tween::DelayedCall(this, delayinVOStart, [self] {
        MathsTemplateMasterClass* d = self.Get();
        if (!d) return;
        if (MathsTemplateSoundManager* s = MathsTemplateSoundManager::m_instance.Get())
            s->PlayCorrectAnswerHintVO(d->voiceOverVolume);
    });
}

// ---------------------------------------------------------------- the older flow has no place here

Sequence MathsTemplateMasterClass::ShowQuestion(bool) {
    // These four overrides belong to the older per-question flow and throw, so a caller going
    // through the base class gets an exception instead of a silent no-op. The overload of
    // SetupQuestion without arguments is the one this driver uses.
    throw std::logic_error("MathsTemplateMasterClass::ShowQuestion is not implemented");
}
void MathsTemplateMasterClass::SetupQuestion(Question) {
    throw std::logic_error("MathsTemplateMasterClass::SetupQuestion(Question) is not implemented");
}
Sequence MathsTemplateMasterClass::LoadVisualHintTemplate() {
    throw std::logic_error("MathsTemplateMasterClass::LoadVisualHintTemplate is not implemented");
}
void MathsTemplateMasterClass::PrepareTemplate(Question) {
    throw std::logic_error("MathsTemplateMasterClass::PrepareTemplate is not implemented");
}
