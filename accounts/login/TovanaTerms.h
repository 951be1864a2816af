#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>

// The terms panel: shown with accept and decline answers by the onboarding's e-mail panel, and without them
// (no buttons) whenever the stored state says the terms were not accepted.
class TovanaTerms : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;
    static inline engine::Ref<TovanaTerms> Instance;

    engine::Ref<engine::GameObject> termsPanel;
    engine::Ref<engine::GameObject> acceptButton;
    engine::Ref<engine::GameObject> declineButton;
    Action acceptTerms;
    Action declineTerms;

    static void Reflect(engine::Reflector<TovanaTerms>& r);

    // Both buttons are shown when a decline answer is given, both hidden when none is.
    void ShowTermsPanel(Action accept, Action decline);
    void AcceptTerms();
    void DeclineTerms();
    // Shows the panel without answers when "tovana_termsAccepted" (default 1) and "tovana_skippedSignup"
    // (default 0) both read 0.
    static void CheckTerms();

    static void ResetStatics() { Instance = {}; }

protected:
    void Awake() override;
    void OnDestroy() override;
};
