/*
 * Fills and shows one reusable dialog. Each ShowPopUp overload packs its arguments into a list of
 * labels and actions for Show, which activates the root, sets the texts, switches the three button
 * slots on or off and rewires their clicks. A click runs the caller's action and then Close, which
 * hides the root through HandlePopUp. Awake registers the component with ITovanaPopUp and Start
 * hides the dialog, so a dialog opened between the two is hidden again.
 */
#include "services/overlays/TovanaPopUp.h"

#include "services/localisation/LocalisationHandler.h"
#include "services/localisation/LocaliseHyperText.h"
#include "services/localisation/LocaliseText.h"

#include "services/analytics/AnalyticsHandler.h"

#include "platform_client/account/ITovanaWorkingScreen.h"

#include "engine/core/Debug.h"

using namespace engine;

// The registered names are plain strings, so renaming a C++ member does not change the name it is
// registered under.
void TovanaPopUp::Reflect(Reflector<TovanaPopUp>& r) {
    r.Base<MonoBehaviour>();
    r.Field("parentGO", &TovanaPopUp::parentGO);
    r.Field("voiceOverGO", &TovanaPopUp::voiceOverGO);
    r.Field("headerKeyText", &TovanaPopUp::headerKeyText);
    r.Field("contentKeyText", &TovanaPopUp::contentKeyText);
    r.Field("buttonOneText", &TovanaPopUp::buttonOneText);
    r.Field("buttonTwoText", &TovanaPopUp::buttonTwoText);
    r.Field("buttonThreeText", &TovanaPopUp::buttonThreeText);
    r.Field("buttonOne", &TovanaPopUp::buttonOne);
    r.Field("buttonTwo", &TovanaPopUp::buttonTwo);
    r.Field("buttonThree", &TovanaPopUp::buttonThree);
    r.Field("bottomLayout", &TovanaPopUp::bottomLayout);
    r.Method("Close", &TovanaPopUp::Close);
    r.Method("PlayVoiceOver", &TovanaPopUp::PlayVoiceOver);
    r.Method("HandleVoiceOverBtn", &TovanaPopUp::HandleVoiceOverBtn);
}

// With instance empty again, the next component to wake can take the role in Awake.
void TovanaPopUp::ResetStatics() {
    instance = Ref<TovanaPopUp>();
    PlayVoiceOverHook = nullptr;
}

void TovanaPopUp::Awake() {
    // The first component to wake takes the role. A later duplicate stays alive but unregistered,
    // so calls through the interface keep reaching the first one.
    if (!instance) {
        instance = Ref<TovanaPopUp>(this);
        ITovanaPopUp::SetCurrent(this);
    }
}

void TovanaPopUp::Start() { HandlePopUp(false); }

void TovanaPopUp::ShowPopUp(const std::string& headerKey, const std::string& contentKey,
                            const std::string& btnName1Key, Action btn1Event) {
    // The order matters: the overlay ignores a hide while its freeze flag is set, so the flag is
    // cleared before the hide is asked for.
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) {
        overlay->SetFreezeScreen(false);
        overlay->ToggleWorkingScreen(false);
    }
    Show(LocalisationHandler::Localise(headerKey), LocalisationHandler::Localise(contentKey),
         {{LocalisationHandler::Localise(btnName1Key), std::move(btn1Event)}}, false);
}

// Unlike the one-button form that localises, this one leaves the busy overlay as it is.
void TovanaPopUp::ShowPopUp(const std::string& headerKey, const std::string& contentKey,
                            const std::string& btnName1Key, Action btn1Event, const std::string& btnName2Key,
                            Action btn2Event) {
    Debug::Log("Pop-up buttons: " + btnName1Key + ", " + btnName2Key);
    Show(LocalisationHandler::Localise(headerKey), LocalisationHandler::Localise(contentKey),
         {{LocalisationHandler::Localise(btnName1Key), std::move(btn1Event)},
          {LocalisationHandler::Localise(btnName2Key), std::move(btn2Event)}},
         false);
}

void TovanaPopUp::ShowPopUp(const std::string& headerKey, const std::string& contentKey,
                            const std::string& btnName1KeyKey, Action btn1Even, const std::string& btnName2Key,
                            Action btn2Event, const std::string& btnName3Key, Action btn3Event) {
    Show(LocalisationHandler::Localise(headerKey), LocalisationHandler::Localise(contentKey),
         {{LocalisationHandler::Localise(btnName1KeyKey), std::move(btn1Even)},
          {LocalisationHandler::Localise(btnName2Key), std::move(btn2Event)},
          {LocalisationHandler::Localise(btnName3Key), std::move(btn3Event)}},
         true);
}

// The flag only selects this overload. Its value is not read, so passing false skips Localise just
// the same.
void TovanaPopUp::ShowPopUp(const std::string& headerKey, const std::string& contentKey,
                            const std::string& btnName1Key, Action btn1Event, bool nolocaliseText) {
    (void)nolocaliseText;  // the elements look their texts up themselves
    Show(headerKey, contentKey, {{btnName1Key, std::move(btn1Event)}}, false);
}

// Each reference is checked before use, so an element that is not wired up is skipped and the rest
// still appears. Entries fill the slots in order: two entries show slots 0 and 1 and hide slot 2.
// Entries past the third are ignored.
void TovanaPopUp::Show(const std::string& header, const std::string& content, std::vector<ButtonUse> buttons,
                       bool widthControl) {
    if (GameObject* root = parentGO.Get()) root->SetActive(true);
    // Set on every call, because the row is reused and would otherwise keep the value of the
    // previous dialog.
    if (HorizontalLayoutGroup* row = bottomLayout.Get()) row->SetChildControlWidth(widthControl);
    if (LocaliseText* h = headerKeyText.Get()) h->SetText(header);
    if (LocaliseHyperText* c = contentKeyText.Get()) c->SetText(content);
    // The two arrays run in parallel: index i must name the button and the label of the same slot,
    // as buttons[i] is applied to both.
    Button* all[3] = {buttonOne.Get(), buttonTwo.Get(), buttonThree.Get()};
    LocaliseText* labels[3] = {buttonOneText.Get(), buttonTwoText.Get(), buttonThreeText.Get()};
    for (size_t i = 0; i < 3; ++i) {
        GameObject* go = all[i] ? all[i]->GetGameObject() : nullptr;
        if (i < buttons.size()) {
            if (go && !go->IsActiveSelf()) go->SetActive(true);
            if (labels[i]) labels[i]->SetText(buttons[i].label);
        } else if (go && go->IsActiveSelf()) {
            go->SetActive(false);
        }
    }
    // The caller's action first, then the close: an action that opens the dialog again sees it closed.
    Ref<TovanaPopUp> self(this);
    for (size_t i = 0; i < buttons.size() && i < 3; ++i) {
        if (!all[i]) continue;
        ToolkitEvent<>& click = all[i]->GetOnClick();
        // The buttons serve one dialog after another; without this a click would also run the
        // actions of earlier ones.
        click.RemoveAllListeners();
        Action action = std::move(buttons[i].action);
        // An empty action is allowed: the button then just closes the dialog.
        click.AddListener([action] {
            if (action) action();
        });
        // The component is looked up and checked at click time instead of being captured as a raw
        // pointer.
        click.AddListener([self] {
            if (TovanaPopUp* p = self.Get()) p->Close();
        });
    }
}

// Showing does not bring the voice-over button back, so a caller that wants it must also call
// HandleVoiceOverBtn(true).
void TovanaPopUp::HandlePopUp(bool active) {
    if (GameObject* root = parentGO.Get()) root->SetActive(active);
    if (!active) HandleVoiceOverBtn(false);
}

void TovanaPopUp::Close() { HandlePopUp(false); }

void TovanaPopUp::HandleVoiceOverBtn(bool active) {
    if (GameObject* button = voiceOverGO.Get()) button->SetActive(active);
}

// The two steps are independent: without an analytics handler the clip is still requested, and
// without a hook the press is still logged.
void TovanaPopUp::PlayVoiceOver() {
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get())
        hub->LogTovanaEvent(AnalyticsHandler::EventName::PopUp_Sound_Btn_Clicked);
    if (PlayVoiceOverHook) PlayVoiceOverHook("get_a_grownup");
}
