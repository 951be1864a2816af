/*
 * Writes an inline error message and switches its parent object on or off; setting the text does
 * not show the panel, so a caller does both.
 */
#include "app/seams/ErrorPopUpOnboardingStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {
// A component at the top of the hierarchy has no parent, so its own object is switched instead.
engine::GameObject* ParentOf(engine::Component* c) {
    engine::Transform* parent = c->GetGameObject()->GetTransform()->GetParent();
    return parent ? parent->GetGameObject() : c->GetGameObject();
}
}  // namespace

void ErrorPopUpOnboardingStandIn::SetText(const std::string& text) {
    if (engine::Text* t = errorText.Get()) t->SetText(text);
}

void ErrorPopUpOnboardingStandIn::ShowPanel() { ParentOf(this)->SetActive(true); }

void ErrorPopUpOnboardingStandIn::ClosePanel() { ParentOf(this)->SetActive(false); }
