/*
 * Connects the coin shop's buttons to the question driver and the reward system, and keeps its
 * three tiers up to date. Awake claims the single Instance and finds the tier parts by path; Start
 * subscribes to answers, rewards and early exits, all of which lead to UpdateShop. OpenShop asks
 * the driver for the shop questions, a Gold... method starts one tier, and CloseShop undoes the
 * interface state. Progress is read from PlayerPrefs on each update, so the shop holds no count of
 * its own.
 */
#include "questions/shop/TovanaShop.h"

#include "questions/driver/MathsTemplateMasterClass.h"
#include "questions/rewards/TovanaRewardSystemMath.h"
#include "questions/screens/TovanaProgressBar.h"
#include "app/seams/IZarorur.h"
#include "services/audio/TovanaAudioManager.h"

#include "services/localisation/LocalisationHandler.h"
#include "services/localisation/LocaliseText.h"

#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/ITovanaPopUp.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaDynamicJsonKeys.h"
#include "platform_client/account/TovanaScreenNames.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "world/core/TovanaUI.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Null stands for a missing root, path or component alike, and the code that uses the parts tests
// for it.
template <class T>
T* Part(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->GetGameObject()->GetComponent<T>() : nullptr;
}

// Without an account manager the player counts as not preschool, and the shop works as usual.
bool PreschoolPlayer() {
    SdkGameManager* account = SdkGameManager::Instance.Get();
    return account && account->IsPreschoolSelected();
}

// Also null when the current reward system is of another type than the maths one.
TovanaRewardSystemMath* Rewards() { return dynamic_cast<TovanaRewardSystemMath*>(TovanaRewardSystem::INSTANCE.Get()); }

}  // namespace

void TovanaShop::Reflect(Reflector<TovanaShop>& r) {
    r.Base<MonoBehaviour>();
    r.Field("DoNotDestroyOnLoad", &TovanaShop::DoNotDestroyOnLoad);
    r.Field("extraCoinText", &TovanaShop::extraCoinText);
    r.Field("_smallQuestionCount", &TovanaShop::_smallQuestionCount);
    r.Field("_mediumQuestionCount", &TovanaShop::_mediumQuestionCount);
    r.Field("_largeQuestionCount", &TovanaShop::_largeQuestionCount);
    r.Method("OpenShop", &TovanaShop::OpenShop);
    r.Method("CloseShop", &TovanaShop::CloseShop);
    r.Method("GoldSmall", &TovanaShop::GoldSmall);
    r.Method("GoldMedium", &TovanaShop::GoldMedium);
    r.Method("GoldLarge", &TovanaShop::GoldLarge);
    r.Method("GoToZarorur", &TovanaShop::GoToZarorur);
    r.Method("UpdateShop", &TovanaShop::UpdateShop);
    r.Method("SendEvent", &TovanaShop::SendEvent);
    // The same paths that Awake looks up, so renaming a tier in the scene means changing both
    // places.
    for (const char* tier : {"small", "medium", "large"}) {
        r.RequireChild(std::string("ShopPanel/ItemPanel/") + tier);
        r.RequireChild(std::string("ShopPanel/ItemPanel/") + tier + "/QuestionCountText");
    }
}

void TovanaShop::Awake() {
    // The first shop keeps the place. A later one removes itself and returns before it looks up
    // any parts.
    if (TovanaShop* other = Instance.Get(); other && other != this) {
        Debug::LogWarning("Multiple instances of TovanaShop detected. Removing this one.");
        Destroy(this);
        return;
    }
    Instance = this;
    // Only a root object can be kept across scene loads, so a shop with a parent is left to its
    // scene.
    if (DoNotDestroyOnLoad && !GetTransform()->GetParent()) DontDestroyOnLoad(GetGameObject());
    Transform* root = GetTransform();
    if (Transform* panel = root->Find("ShopPanel")) _shopPanel = panel->GetGameObject();
    _smallProgress = Part<TovanaProgressBar>(root, "ShopPanel/ItemPanel/small");
    _mediumProgress = Part<TovanaProgressBar>(root, "ShopPanel/ItemPanel/medium");
    _largeProgress = Part<TovanaProgressBar>(root, "ShopPanel/ItemPanel/large");
    _smallQuestionCountText = Part<LocaliseText>(root, "ShopPanel/ItemPanel/small/QuestionCountText");
    _mediumQuestionCountText = Part<LocaliseText>(root, "ShopPanel/ItemPanel/medium/QuestionCountText");
    _largeQuestionCountText = Part<LocaliseText>(root, "ShopPanel/ItemPanel/large/QuestionCountText");
    _avatarImageShopPanel = Part<Image>(root, "ShopPanel/Avatar/Image");
}

void TovanaShop::Start() {
    // A duplicate must not subscribe, or each answer would refresh the shop twice.
    if (Instance.Get() != this) return;
    Ref<TovanaShop> self(this);
    TovanaRewardSystem::QuestionAnsweredEvent.Add(self, &TovanaShop::QuestionAnswered);
    TovanaRewardSystem::RewardEvent.Add(self, &TovanaShop::Reward);
    HookDriver();
}

// Moves the two exit subscriptions to the current driver. It can be called at any time: with an
// unchanged driver it returns at once, so nothing is added twice, and a driver that still exists
// is unhooked before the next one is taken.
void TovanaShop::HookDriver() {
    auto* driver = dynamic_cast<MathsTemplateMasterClass*>(TovanaQuestionsBase::Instance.Get());
    if (driver == hooked_.Get()) return;
    Ref<TovanaShop> self(this);
    if (MathsTemplateMasterClass* old = hooked_.Get()) {
        old->ExitReviveEvent.Remove(self, &TovanaShop::SetLeftEarly);
        old->ExitShopEvent.Remove(self, &TovanaShop::SetLeftEarly);
    }
    hooked_ = driver;
    if (!driver) return;
    driver->ExitReviveEvent.Add(self, &TovanaShop::SetLeftEarly);
    driver->ExitShopEvent.Add(self, &TovanaShop::SetLeftEarly);
}

void TovanaShop::OnDisable() {
    TovanaRewardSystem::QuestionAnsweredEvent.Remove(Ref<TovanaShop>(this), &TovanaShop::QuestionAnswered);
}

void TovanaShop::OnDestroy() {
    // A duplicate stops here; going on would clear the Instance that belongs to the shop in use.
    if (Instance.Get() != this) return;
    Instance = nullptr;
    TovanaRewardSystem::RewardEvent.Remove(Ref<TovanaShop>(this), &TovanaShop::Reward);
    if (MathsTemplateMasterClass* driver = hooked_.Get()) {
        driver->ExitReviveEvent.Remove(Ref<TovanaShop>(this), &TovanaShop::SetLeftEarly);
        driver->ExitShopEvent.Remove(Ref<TovanaShop>(this), &TovanaShop::SetLeftEarly);
    }
}

// Shows one tier from the count stored under "TovanaReward-" plus its id. With 10 questions and
// nothing stored the text starts with "10" and the bar is hidden; with 4 stored it starts with
// "4/10" and the bar stands at 4. Either widget may be missing.
void TovanaShop::UpdateTier(TovanaProgressBar* bar, LocaliseText* count, int questions, const std::string& id) {
    const int stored = PlayerPrefs::GetInt("TovanaReward-" + id, 0);
    const int remaining = questions - stored;
    const std::string word = LocalisationHandler::Localise(TovanaDynamicJsonKeys::Learning_Ingame_KEY_MULTIQUESTION);
    // True exactly when the stored count is 0, that is when the tier has not been started.
    if (remaining == questions) {
        if (bar) bar->HideProgressBar();
        if (count) count->SetText(std::to_string(remaining) + " " + word);
    } else {
        // The bar divides by its own MaxQuestions, which has to equal `questions` for bar and text
        // to agree.
        if (bar) bar->SetProgressBar(stored);
        if (count) count->SetText(std::to_string(stored) + "/" + std::to_string(questions) + " " + word);
    }
}

void TovanaShop::UpdateShop() {
    UpdateTier(_smallProgress.Get(), _smallQuestionCountText.Get(), _smallQuestionCount, "goldsmall");
    UpdateTier(_mediumProgress.Get(), _mediumQuestionCountText.Get(), _mediumQuestionCount, "goldmedium");
    UpdateTier(_largeProgress.Get(), _largeQuestionCountText.Get(), _largeQuestionCount, "goldlarge");
    if (Text* t = extraCoinText.Get())
        t->SetText(LocalisationHandler::Localise(TovanaDynamicJsonKeys::Generic_Generic_ExtraCoins));
}

void TovanaShop::PreschoolPopUp() {
    if (ITovanaPopUp* popUp = ITovanaPopUp::Current())
        popUp->ShowPopUp("Generic_Generic_KEY_WARN_UPDATE_HEADER", "PreSchool_Shop_ShopQuestionPopUp",
                         "Generic_Generic_KEY_OK", [] {
                             // Looks the pop-up up again at the tap, since the one that was
                             // current at the showing may be gone.
                             if (ITovanaPopUp* p = ITovanaPopUp::Current()) p->HandlePopUp(false);
                         });
}

// Preschool players get the notice instead, and any subject other than maths returns without a
// message. The interface state changes only after a driver is found, so a failed opening leaves
// nothing to undo.
void TovanaShop::OpenShop() {
    if (PreschoolPlayer()) {
        PreschoolPopUp();
        return;
    }
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (Subject::GetSubjectType(facade ? facade->GetCurrentPlayerSubject() : std::string()) != Subject::SubjectType::Math)
        return;
    auto* driver = dynamic_cast<MathsTemplateMasterClass*>(TovanaQuestionsBase::Instance.Get());
    if (!driver) {
        Debug::LogError("OpenShop: no question set driver");
        return;
    }
    driver->ShopQuestion();
    if (TovanaRewardSystemMath* rewards = Rewards()) rewards->questionCategory = TovanaRewardSystem::SelectedQuestionCategory::Shop;
    // This flag and the Toggle below are set back by CloseShop.
    TovanaAudioManager::IN_UI = true;
    if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(true);
}

// The three Gold... methods share one order: hook the driver, turn preschool players away, log the
// tap, start the questions. The id is the one UpdateShop reads this tier's progress by, so the two
// must stay the same.
void TovanaShop::GoldSmall() {
    HookDriver();
    if (PreschoolPlayer()) return PreschoolPopUp();
    SendEvent("SmallRewardBtn_Clk");
    if (TovanaRewardSystemMath* rewards = Rewards()) rewards->StartShopQuestions("goldsmall", _smallQuestionCount, 30);
}

void TovanaShop::GoldMedium() {
    // The driver may have been replaced since Start, and an early exit from the new one has to
    // refresh the shop as well.
    HookDriver();
    if (PreschoolPlayer()) return PreschoolPopUp();
    SendEvent("MediumRewardBtn_Clk");
    if (TovanaRewardSystemMath* rewards = Rewards()) rewards->StartShopQuestions("goldmedium", _mediumQuestionCount, 120);
}

void TovanaShop::GoldLarge() {
    HookDriver();
    // Comes before SendEvent, so a preschool player's tap is not logged as a tier tap.
    if (PreschoolPlayer()) return PreschoolPopUp();
    SendEvent("LargeRewardBtn_Clk");
    if (TovanaRewardSystemMath* rewards = Rewards()) rewards->StartShopQuestions("goldlarge", _largeQuestionCount, 300);
}

void TovanaShop::CloseShop() {
    TovanaAudioManager::IN_UI = false;
    if (GameObject* panel = _shopPanel.Get()) panel->SetActive(false);
    if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(false);
    // Raised after the panel and the interface are switched off, so listeners find the shop
    // already closed.
    ExitShopEvent.Raise();
    SendEvent("ShopScreenCancel_Clk");
    if (ITovanaSetupController* c = ITovanaSetupController::Instance()) c->previousScreen = TovanaScreenNames::In_GameScreen;
}

void TovanaShop::GoToZarorur() {
    if (IZarorur* dashboard = IZarorur::Current()) dashboard->ShowZarorurPanel();
}

// These three drop their arguments, as UpdateShop reads the stored counts afresh; they exist to
// fit the signatures of the events.
void TovanaShop::QuestionAnswered(std::string, bool) { UpdateShop(); }
void TovanaShop::Reward(std::string, float) { UpdateShop(); }
void TovanaShop::SetLeftEarly() { UpdateShop(); }

// Without an analytics handler the event is dropped, and the caller goes on as normal.
void TovanaShop::SendEvent(const std::string& eventName) {
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current()) hub->LogTovanaEvent(eventName, nullptr);
}
