/*
 * Runs the terms panel in two modes, chosen by whether the caller hands over answers. With
 * answers, a button press closes the panel and calls the matching one. Without them, accepting
 * writes "tovana_termsAccepted" as 1, after which CheckTerms no longer opens the panel.
 */
#include "accounts/login/TovanaTerms.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"

void TovanaTerms::Reflect(engine::Reflector<TovanaTerms>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("termsPanel", &TovanaTerms::termsPanel);
    r.Field("acceptButton", &TovanaTerms::acceptButton);
    r.Field("declineButton", &TovanaTerms::declineButton);
    r.Method("AcceptTerms", &TovanaTerms::AcceptTerms);
    r.Method("DeclineTerms", &TovanaTerms::DeclineTerms);
}

void TovanaTerms::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Debug::LogWarning("TovanaTerms already exists!");
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<TovanaTerms>(this);
}

void TovanaTerms::OnDestroy() {
    // The comparison keeps a duplicate that Awake destroyed from clearing the reference to the
    // surviving instance.
    if (Instance.Get() == this) Instance = {};
}

void TovanaTerms::ShowTermsPanel(Action accept, Action decline) {
    // Both answers are replaced even by empty ones, so a call without answers cannot reach the
    // callbacks of an earlier call.
    acceptTerms = std::move(accept);
    declineTerms = std::move(decline);
    const bool buttons = bool(declineTerms);
    if (engine::GameObject* b = acceptButton.Get()) b->SetActive(buttons);
    if (engine::GameObject* b = declineButton.Get()) b->SetActive(buttons);
    if (engine::GameObject* p = termsPanel.Get()) p->SetActive(true);
}

void TovanaTerms::AcceptTerms() {
    if (engine::GameObject* p = termsPanel.Get()) p->SetActive(false);
    if (acceptTerms) {
        // A copy is called because the answer may itself reach ShowTermsPanel, which would replace
        // acceptTerms while it is still running.
        Action a = acceptTerms;
        a();
    } else {
        engine::PlayerPrefs::SetInt("tovana_termsAccepted", 1);
        engine::PlayerPrefs::Save();
    }
}

void TovanaTerms::DeclineTerms() {
    if (engine::GameObject* p = termsPanel.Get()) p->SetActive(false);
    if (declineTerms) {
        Action d = declineTerms;
        d();
    }
}

void TovanaTerms::CheckTerms() {
    TovanaTerms* terms = Instance.Get();
    if (!terms) return;
    if (engine::PlayerPrefs::GetInt("tovana_termsAccepted", 1) == 0 && engine::PlayerPrefs::GetInt("tovana_skippedSignup", 0) == 0)
        terms->ShowTermsPanel(nullptr, nullptr);
}
