/*
 * Shows, hides and fills a small text panel. ShowPanel and ClosePanel both go through HandlePanel,
 * which switches the root object, while SetText changes the label alone, so the two can be called
 * in either order.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

// The small inline error panel of the onboarding screens.
class TovanaErrorPopUpOnboarding : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> parent;  // the panel's root
    engine::Ref<engine::Text> errortext;

    static void Reflect(engine::Reflector<TovanaErrorPopUpOnboarding>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("parent", &TovanaErrorPopUpOnboarding::parent);
        r.Field("errortext", &TovanaErrorPopUpOnboarding::errortext);
        r.Method("ShowPanel", &TovanaErrorPopUpOnboarding::ShowPanel);
        r.Method("ClosePanel", &TovanaErrorPopUpOnboarding::ClosePanel);
        r.Method("HandlePanel", &TovanaErrorPopUpOnboarding::HandlePanel);
    }

    void ShowPanel() { HandlePanel(true); }
    void ClosePanel() { HandlePanel(false); }
    // With no parent assigned this does nothing, and so do ShowPanel and ClosePanel.
    void HandlePanel(bool value) {
        if (engine::GameObject* p = parent.Get()) p->SetActive(value);
    }
    // The text as given (no lookup).
    void SetText(const std::string& text) {
        // Without a label the text is dropped, not kept for later.
        if (engine::Text* t = errortext.Get()) t->SetText(text);
    }
};
