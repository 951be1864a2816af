/*
 * Compares the item's height with selector marks held by DynamicOnBoardingManager on each physics
 * step. The result sets the font size and decides whether the item listens to the shared continue
 * button, so a press reaches the item at the centre. That press copies the age to the manager's
 * label and stores it through SaveAge, which the landscape wheel uses too.
 */
#include "accounts/onboarding/PositionFinder.h"

#include "accounts/onboarding/DynamicOnBoardingManager.h"
#include "accounts/onboarding/OnBoardingTile.h"
#include "platform_client/account/SdkGameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"

namespace {
float Height(const engine::Ref<engine::GameObject>& go) {
    engine::GameObject* g = go.Get();
    return g ? g->GetTransform()->GetPosition().y : 0.0f;
}
}  // namespace

void PositionFinder::Reflect(engine::Reflector<PositionFinder>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("myBtn", &PositionFinder::myBtn);
    r.Field("m_Text", &PositionFinder::m_Text);
    r.Field("initialFont", &PositionFinder::initialFont);
    r.Field("midFont", &PositionFinder::midFont);
    r.Field("selectedFont", &PositionFinder::selectedFont);
    r.Field("currentAge", &PositionFinder::currentAge);
    r.Method("OnAgeClick", &PositionFinder::OnAgeClick);
}

// The button belongs to the manager and is looked up on each use; callers must expect null while
// there is no manager.
engine::Button* PositionFinder::ContinueButton() const {
    DynamicOnBoardingManager* m = DynamicOnBoardingManager::Instance.Get();
    return m ? m->continueAge.Get() : nullptr;
}

void PositionFinder::OnEnable() {
    y = GetTransform()->GetPosition().y;
    if (!myBtn) myBtn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!m_Text) m_Text = engine::Ref<engine::Text>(GetGameObject()->GetComponentInChildren<engine::Text>(true));
    // The mark heights are read once per enabling, so marks that move later are not followed until
    // the item is enabled again.
    if (DynamicOnBoardingManager* m = DynamicOnBoardingManager::Instance.Get()) {
        selectorPos1 = Height(m->Selector1);
        selectorPos2 = Height(m->Selector2);
        selectorPos3 = Height(m->Selector3);
    }
}

void PositionFinder::OnDisable() {
    // The button outlives the item's time on screen, so a listener left on it would let a disabled
    // item store its age.
    if (listening_)
        if (engine::Button* b = ContinueButton()) b->GetOnClick().RemoveListener(this, &PositionFinder::OnAgeClick);
    listening_ = false;
}

void PositionFinder::FixedUpdate() { Place(GetTransform()->GetPosition().y); }

void PositionFinder::Place(float height) {
    engine::Text* text = m_Text.Get();
    engine::Button* next = ContinueButton();
    // The centre is tested first because the middle band may overlap it. With marks 1, 2 and 3 at
    // 500, 600 and 400, heights 460 to 540 are centred, the rest of 360 to 640 is middle, and
    // anything else is outside.
    if (height >= selectorPos1 - kCentreBand && height <= selectorPos1 + kCentreBand) {
        if (text) text->SetFontSize(initialFont);
        // listening_ makes the step act on entering the band only; without it a new listener would
        // be added on every physics step.
        if (!listening_ && next) {
            next->GetOnClick().AddListener(this, &PositionFinder::OnAgeClick);
            listening_ = true;
        }
    } else {
        const bool middle = height >= selectorPos3 - kCentreBand && height <= selectorPos2 + kCentreBand;
        // The names do not follow the use: initialFont is the size at the centre, and selectedFont
        // is the size furthest from it.
        if (text) text->SetFontSize(middle ? midFont : selectedFont);
        if (listening_ && next) next->GetOnClick().RemoveListener(this, &PositionFinder::OnAgeClick);
        listening_ = false;
    }
    y = height;
}

void PositionFinder::OnAgeClick() {
    const std::string age = m_Text ? m_Text->GetText() : std::string();
    if (DynamicOnBoardingManager* m = DynamicOnBoardingManager::Instance.Get())
        if (engine::Text* c = m->ageContainer.Get()) c->SetText(age);
    SaveAge(age);
}

void PositionFinder::SaveAge(const std::string& ageString) {
    // Without an SdkGameManager the grade stored is 4, whatever the age.
    const int grade = (SdkGameManager::Instance ? SdkGameManager::Instance->GetGrade(ageString) : 4);
    engine::Debug::LogError("Age  " + ageString);
    engine::PlayerPrefs::SetInt("SELECTEDGRADE", grade);
    // The key has to stay spelled as it is here, or an age already stored would no longer be
    // found.
    engine::PlayerPrefs::SetString("SELECTEAGE", ageString);
    // The plan names the age by the grade tile's label; the wheel has no tile toggles to store it.
    engine::PlayerPrefs::SetString(OnBoardingPageSpecific::SelectedGrade, ageString);
}

// Stores the age at once, without waiting for the item to be centred or the button to be pressed.
void PositionFinder::SetDefaultAge(const std::string& defaultAge) {
    if (engine::Text* t = m_Text.Get()) t->SetText(defaultAge);
    SaveAge(defaultAge);
}
