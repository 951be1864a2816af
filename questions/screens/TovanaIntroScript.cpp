/*
 * Fills the intro panel that precedes a set of questions and ties its markers to sound and touch
 * handling. A SetIntro... call stores the type, writes the header, switches the panels and hooks
 * the markers or shop tiers it turns on. Each hooked object's TovanaIntroTweener then raises
 * TweenCompleted, which reaches MarkerDone through one of three small handlers and is unhooked
 * there. introType is the shared state: OnEnable picks the duck's pose by it and MarkerDone picks
 * the list by it, so it has to be set before either runs.
 */
#include "questions/screens/TovanaIntroScript.h"

#include "questions/screens/MascotAnimationHandler.h"
#include "questions/screens/MathsTemplateSoundManager.h"
#include "questions/screens/TovanaIntroTweener.h"
#include "questions/shop/TovanaShopButtonScript.h"

#include "engine/core/Transform.h"

using namespace engine;

namespace {

using Handler = void (TovanaIntroScript::*)();
// Entry i serves marker or tier i. Hook adds and MarkerDone removes through this same table, so
// the pointer taken off is the one that was put on.
constexpr Handler kHandlers[3] = {&TovanaIntroScript::TovanaIntroScript_TweenCompleted,
                                  &TovanaIntroScript::TovanaIntroScript_TweenCompleted1,
                                  &TovanaIntroScript::TovanaIntroScript_TweenCompleted2};

// Gives null for an index outside the list as well as for an empty reference, so callers need a
// single null test.
GameObject* At(const std::vector<Ref<GameObject>>& list, int i) {
    return i >= 0 && i < int(list.size()) ? list[size_t(i)].Get() : nullptr;
}

}  // namespace

void TovanaIntroScript::Reflect(Reflector<TovanaIntroScript>& r) {
    r.Base<MonoBehaviour>();
    r.Field("introType", &TovanaIntroScript::introType);
    r.Field("questionLimit", &TovanaIntroScript::questionLimit);
    r.Field("introHeaderText", &TovanaIntroScript::introHeaderText);
    r.Field("mascotAnimator", &TovanaIntroScript::mascotAnimator);
    r.Field("CloseButton", &TovanaIntroScript::CloseButton);
    r.Field("ShopPanelTouchBlocker", &TovanaIntroScript::ShopPanelTouchBlocker);
    r.Field("panelIntro_Compulsory", &TovanaIntroScript::panelIntro_Compulsory);
    r.Field("panelIntro_Shop", &TovanaIntroScript::panelIntro_Shop);
    r.Field("containers_1", &TovanaIntroScript::containers_1);
    r.Field("containers_2", &TovanaIntroScript::containers_2);
    r.Field("mascotVolume", &TovanaIntroScript::mascotVolume);
    // Both lists are used at indexes 0 to 2, in step with the three entries of kHandlers.
    r.RequireField("containers_1", &TovanaIntroScript::containers_1, 3);
    r.RequireField("containers_2", &TovanaIntroScript::containers_2, 3);
    r.RequireField("CloseButton", &TovanaIntroScript::CloseButton);
    r.RequireField("panelIntro_Compulsory", &TovanaIntroScript::panelIntro_Compulsory);
    r.RequireField("panelIntro_Shop", &TovanaIntroScript::panelIntro_Shop);
}

// Undoes the effect of the last tap: the close listener leaves the button not interactable, and
// this makes it usable again each time the screen comes up.
void TovanaIntroScript::OnEnable() {
    AddButtonListener();
    if (Button* b = CloseButton.Get()) b->SetInteractable(true);
    MascotAnimationHandler::SetMascotName("Duck");
    std::string state;
    switch (introType) {
        case IntroOutroType::INTRO_COMPULSORY:
        case IntroOutroType::INTRO_REVIVE:
        case IntroOutroType::INTRO_POWERUPS: state = "Intro3"; break;
        case IntroOutroType::Intro_PreSchool_Learning:
        case IntroOutroType::Intro_PreSchool_PowerUps: state = "Learning_Time_Tracing_Game"; break;
        // INTRO_SHOPS and NULL_ end here, so the animator keeps the state it has.
        default: return;
    }
    MascotAnimationHandler::ChangeAnimationState(1, state, mascotAnimator.Get(), nullptr);
}

// Runs on every enable, so the old listeners go first; otherwise one tap would call onClose once
// per enable so far.
void TovanaIntroScript::AddButtonListener() {
    Button* b = CloseButton.Get();
    if (!b) return;
    b->GetOnClick().RemoveAllListeners();
    // The listener holds a Ref instead of a bare pointer, because the button may outlive this
    // script.
    Ref<TovanaIntroScript> self(this);
    b->GetOnClick().AddListener([self] {
        TovanaIntroScript* s = self.Get();
        if (!s) return;
        if (Button* button = s->CloseButton.Get(); button && !button->IsInteractable()) return;
        // Calls a copy, so the callback may assign a new onClose while it runs. It may also
        // destroy this script, which is why the reference is looked up again before the button is
        // touched.
        if (Action close = s->onClose) close();
        if (TovanaIntroScript* again = self.Get())
            if (Button* button = again->CloseButton.Get()) button->SetInteractable(false);
    });
}

// Shared set-up for the three intros with numbered markers; they differ in type, in whether the
// close button shows, and in when the sound plays.
void TovanaIntroScript::SetIntroMarkers(IntroOutroType type, int questionsLimit, const std::string& str,
                                        bool closeShown) {
    introType = type;
    // SetIntroPreSchool switches this parent off, and markers under an inactive parent would stay
    // hidden however they are set themselves.
    if (GameObject* first = At(containers_1, 0))
        if (Transform* parent = first->GetTransform()->GetParent()) parent->GetGameObject()->SetActive(true);
    // Covers the whole list, whereas SetNumbersInContainer clears just the first three entries.
    for (const auto& marker : containers_1)
        if (GameObject* m = marker.Get()) m->SetActive(false);
    questionLimit = questionsLimit;
    SetNumbersInContainer(questionsLimit);
    if (Button* b = CloseButton.Get()) b->GetGameObject()->SetActive(closeShown);
    if (Text* t = introHeaderText.Get()) t->SetText(str);
    if (GameObject* p = panelIntro_Shop.Get()) p->SetActive(false);
    if (GameObject* p = panelIntro_Compulsory.Get()) p->SetActive(true);
}

void TovanaIntroScript::SetIntroCompulsory(int questionsLimit, const std::string& str, Action) {
    SetIntroMarkers(IntroOutroType::INTRO_COMPULSORY, questionsLimit, str, false);
    if (MathsTemplateSoundManager* s = MathsTemplateSoundManager::m_instance.Get()) s->PlayIntroScreenSound(mascotVolume);
}

void TovanaIntroScript::SetIntroRevive(int questionsLimit, const std::string& str, Action) {
    SetIntroMarkers(IntroOutroType::INTRO_REVIVE, questionsLimit, str, true);
    if (MathsTemplateSoundManager* s = MathsTemplateSoundManager::m_instance.Get()) s->PlayIntroScreenSound(mascotVolume);
}

// Unlike the compulsory and revive intros, this one stays silent while its object is inactive in
// the hierarchy.
void TovanaIntroScript::SetIntroPowerUps(int questionsLimit, const std::string& str, Action) {
    SetIntroMarkers(IntroOutroType::INTRO_POWERUPS, questionsLimit, str, true);
    if (GetGameObject()->IsActiveInHierarchy())
        if (MathsTemplateSoundManager* s = MathsTemplateSoundManager::m_instance.Get())
            s->PlayIntroScreenSound(mascotVolume);
}

void TovanaIntroScript::SetIntroShop(const std::string& str, Action) {
    // Set before the tiers are hooked, since MarkerDone reads it to choose containers_2 and to
    // lift the touch blocker.
    introType = IntroOutroType::INTRO_SHOPS;
    if (Button* b = CloseButton.Get()) b->GetGameObject()->SetActive(true);
    if (Text* t = introHeaderText.Get()) t->SetText(str);
    if (GameObject* p = panelIntro_Compulsory.Get()) p->SetActive(false);
    if (GameObject* p = panelIntro_Shop.Get()) p->SetActive(true);
    // Blocks touches while the tiers come in; MarkerDone turns it off when the third tier, index
    // 2, reports.
    if (GameObject* b = ShopPanelTouchBlocker.Get()) b->SetActive(true);
    for (int i = 0; i < 3; ++i) Hook(containers_2, i);
}

// Shows the compulsory panel without numbers: the parent of the markers is switched off, and no
// marker is filled or hooked.
void TovanaIntroScript::SetIntroPreSchool(const std::string& str, Action) {
    if (GameObject* first = At(containers_1, 0))
        if (Transform* parent = first->GetTransform()->GetParent()) parent->GetGameObject()->SetActive(false);
    if (GameObject* p = panelIntro_Shop.Get()) p->SetActive(false);
    introType = IntroOutroType::Intro_PreSchool_Learning;
    if (Button* b = CloseButton.Get()) b->GetGameObject()->SetActive(true);
    if (Text* t = introHeaderText.Get()) t->SetText(str);
    if (GameObject* p = panelIntro_Compulsory.Get()) p->SetActive(true);
}

void TovanaIntroScript::SetIntroPreSchoolPowerUps(const std::string& str, Action action) {
    SetIntroPreSchool(str, std::move(action));
    // Has to follow the call, which stores Intro_PreSchool_Learning as the type.
    introType = IntroOutroType::Intro_PreSchool_PowerUps;
}

// Writes the text before the marker is switched on, so it never appears with the number of an
// earlier set. A missing marker is skipped and the others are still filled.
void TovanaIntroScript::FillMarker(int i, const std::string& text) {
    GameObject* m = At(containers_1, i);
    if (!m) return;
    if (Text* t = m->GetComponentInChildren<Text>(true)) t->SetText(text);
    m->SetActive(true);
    Hook(containers_1, i);
}

void TovanaIntroScript::SetNumbersInContainer(int n) {
    // Clears what an earlier call left: going from 3 questions to 2, the middle marker would
    // otherwise stay between the outer two.
    for (int i = 0; i < 3; ++i)
        if (GameObject* m = At(containers_1, i)) m->SetActive(false);
    if (n <= 0) return;
    if (n == 1) {
        FillMarker(1, "1");
    } else if (n == 2) {
        FillMarker(0, "1");
        FillMarker(2, "2");
    } else if (n == 3) {
        FillMarker(0, "1");
        FillMarker(1, "2");
        FillMarker(2, "3");
    } else {
        // The middle marker stands for the numbers left out: 7 questions read "1", "-", "7".
        FillMarker(0, "1");
        FillMarker(1, "-");
        FillMarker(2, std::to_string(n));
    }
}

// Subscribes to one TweenCompleted; an object without a tweener is passed over, and so gives no
// sound. The index must be 0 to 2, as kHandlers is read without a check of its own.
void TovanaIntroScript::Hook(const std::vector<Ref<GameObject>>& list, int i) {
    GameObject* m = At(list, i);
    if (!m) return;
    if (TovanaIntroTweener* tweener = m->GetComponent<TovanaIntroTweener>())
        tweener->TweenCompleted.Add(Ref<TovanaIntroScript>(this), kHandlers[i]);
}

// Matches data, tier and action by position. With two entries in the list the third tier keeps its
// old values and b3 goes unused.
void TovanaIntroScript::SetShopQuestionsButtonsValues(const std::vector<TovanaShopDataClass>& list, Action b1,
                                                      Action b2, Action b3) {
    Action actions[3] = {std::move(b1), std::move(b2), std::move(b3)};
    for (int i = 0; i < 3 && i < int(list.size()); ++i) {
        GameObject* tier = At(containers_2, i);
        TovanaShopButtonScript* button = tier ? tier->GetComponent<TovanaShopButtonScript>() : nullptr;
        if (button)
            button->SetButtonValue(list[size_t(i)].totalQuestions, list[size_t(i)].totalAttemptedQuestions,
                                   list[size_t(i)].rewardValue, actions[i]);
    }
}

// Plays the counter sound if the screen is active, then unhooks itself, so a later show of the
// same marker is silent until a set-up hooks it again.
void TovanaIntroScript::MarkerDone(int i) {
    if (GetGameObject()->IsActiveInHierarchy())
        if (MathsTemplateSoundManager* s = MathsTemplateSoundManager::m_instance.Get()) s->PlayCounterSound(mascotVolume);
    if (i == 2 && introType == IntroOutroType::INTRO_SHOPS)
        if (GameObject* b = ShopPanelTouchBlocker.Get()) b->SetActive(false);
    // Must name the list the handler was added from, which holds as long as introType has not
    // changed since Hook.
    const auto& list = introType == IntroOutroType::INTRO_SHOPS ? containers_2 : containers_1;
    if (GameObject* m = At(list, i))
        if (TovanaIntroTweener* tweener = m->GetComponent<TovanaIntroTweener>())
            tweener->TweenCompleted.Remove(Ref<TovanaIntroScript>(this), kHandlers[i]);
}

// The event passes no arguments, so each handler carries its index in its own body.
void TovanaIntroScript::TovanaIntroScript_TweenCompleted() { MarkerDone(0); }
void TovanaIntroScript::TovanaIntroScript_TweenCompleted1() { MarkerDone(1); }
void TovanaIntroScript::TovanaIntroScript_TweenCompleted2() { MarkerDone(2); }
