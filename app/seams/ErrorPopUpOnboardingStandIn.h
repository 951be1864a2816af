#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The onboarding's inline error panel until the platform services offer it: a text and its parent
// object, shown and hidden.
class ErrorPopUpOnboardingStandIn : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> errorText;

    static void Reflect(engine::Reflector<ErrorPopUpOnboardingStandIn>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("errorText", &ErrorPopUpOnboardingStandIn::errorText);
        r.Method("ClosePanel", &ErrorPopUpOnboardingStandIn::ClosePanel);
    }

    void SetText(const std::string& text);
    void ShowPanel();   // shows the parent object
    void ClosePanel();  // hides the parent object
};
