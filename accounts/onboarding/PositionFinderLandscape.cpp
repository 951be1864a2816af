/*
 * Runs the same centre test as the portrait wheel, with the marks, the button and the age label
 * held by the item itself instead of a manager. Start reads the marks' heights and then lets the
 * physics step begin placing the item. Entering the centre band updates the age label and attaches
 * the button listener, leaving it detaches the listener, and a press stores the age through
 * PositionFinder.
 */
#include "accounts/onboarding/PositionFinderLandscape.h"

#include "accounts/onboarding/PositionFinder.h"

#include "engine/core/Transform.h"

namespace {
float Height(const engine::Ref<engine::GameObject>& go) {
    engine::GameObject* g = go.Get();
    return g ? g->GetTransform()->GetPosition().y : 0.0f;
}
}  // namespace

void PositionFinderLandscape::Reflect(engine::Reflector<PositionFinderLandscape>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("myBtn", &PositionFinderLandscape::myBtn);
    r.Field("m_Text", &PositionFinderLandscape::m_Text);
    r.Field("currentAge", &PositionFinderLandscape::currentAge);
    r.Field("Selector1", &PositionFinderLandscape::Selector1);
    r.Field("Selector2", &PositionFinderLandscape::Selector2);
    r.Field("Selector3", &PositionFinderLandscape::Selector3);
    r.Field("continueAge", &PositionFinderLandscape::continueAge);
    r.Field("ageContainer", &PositionFinderLandscape::ageContainer);
    r.Method("OnAgeClick", &PositionFinderLandscape::OnAgeClick);
}

void PositionFinderLandscape::Start() {
    y = GetTransform()->GetPosition().y;
    // References set beforehand are kept; only missing ones are looked up on the item or below it.
    if (!myBtn) myBtn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!m_Text) m_Text = engine::Ref<engine::Text>(GetGameObject()->GetComponentInChildren<engine::Text>(true));
    // Read once, so the marks are expected to stay where they are for as long as the item lives.
    selectorPos1 = Height(Selector1);
    selectorPos2 = Height(Selector2);
    selectorPos3 = Height(Selector3);
    // Set last, because Place compares against the heights read above.
    started_ = true;
}

void PositionFinderLandscape::FixedUpdate() {
    // Before Start has run the marks' heights are not known, and a placement could take an item
    // for centred that is not.
    if (started_) Place(GetTransform()->GetPosition().y);
}

void PositionFinderLandscape::Place(float height) {
    engine::Text* text = m_Text.Get();
    engine::Button* next = continueAge.Get();
    // The band is shared with the portrait wheel, so changing kCentreBand changes both. A mark at
    // 300 makes heights from 260 to 340 count as centred, both ends included.
    if (height >= selectorPos1 - PositionFinder::kCentreBand && height <= selectorPos1 + PositionFinder::kCentreBand) {
        if (text) text->SetFontSize(48);
        // Passes on entering the band and not again until the item has left it, so the listener is
        // added once and the label is written once per visit.
        if (!listening_ && next) {
            next->GetOnClick().AddListener(this, &PositionFinderLandscape::OnAgeClick);
            listening_ = true;
            // The age under the wheel follows the centre, so it never names another age than the wheel.
            if (engine::Text* c = ageContainer.Get(); c && text) c->SetText(text->GetText());
        }
    } else {
        // Reaches from 40 below the third mark to 40 above the second, so it is meant for a third
        // mark that lies lower than the second.
        const bool middle = height >= selectorPos3 - PositionFinder::kCentreBand &&
                            height <= selectorPos2 + PositionFinder::kCentreBand;
        if (text) text->SetFontSize(middle ? 38 : 32);
        if (listening_ && next) next->GetOnClick().RemoveListener(this, &PositionFinderLandscape::OnAgeClick);
        listening_ = false;
    }
    y = height;
}

// Showing the age without storing it would let the continue after it store "4" and grade 100 instead.
void PositionFinderLandscape::OnAgeClick() {
    // The text is read at the press, so the age stored is the one the item shows at that moment.
    const std::string age = m_Text ? m_Text->GetText() : std::string();
    if (engine::Text* c = ageContainer.Get()) c->SetText(age);
    PositionFinder::SaveAge(age);
}
