/*
 * Static helpers that screens call for analytics, monitoring markers, the busy overlay, pop-ups
 * and the handling of failed requests. Each call looks up its hub, overlay, pop-up or controller
 * at that moment, so nothing is held between calls. A failed request enters through RequestFailed,
 * which either refreshes the tokens and hands control to the caller's retry, or takes the overlay
 * down and shows a pop-up. That pop-up's text goes through FailureText, which relies on
 * ResponseMessage for the backend's words and on Localised for the fallback.
 */
#include "accounts/AccountFlow.h"

#include "accounts/onboarding/DynamicOnBoardingManager.h"
#include "platform_client/account/ITovanaSetupController.h"

#include "services/localisation/LocalisationHandler.h"
#include "services/monitoring/TovanaObservabilityHandler.h"

#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/ITovanaPopUp.h"
#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/account/SdkGameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneError.h"

#include <nlohmann/json.hpp>

void AccountFlow::Event(const std::string& name, AnalyticsValueMap* parameters) {
    // Stands in for a null `parameters`, so the hub is handed a valid map pointer either way.
    AnalyticsValueMap empty;
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current()) hub->LogTovanaEvent(name, parameters ? parameters : &empty);
}

void AccountFlow::OnBoardingEvent(const std::string& name, AnalyticsValueMap* parameters) {
    // A running onboarding manager takes the event and the hub call below is skipped, so one event
    // is not logged by both.
    if (DynamicOnBoardingManager* m = DynamicOnBoardingManager::Instance.Get()) {
        if (parameters) m->OnBoardingEvents(name, *parameters);
        else m->OnBoardingEvents(name);
        return;
    }
    AnalyticsValueMap empty;
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current())
        hub->LogOnBoardingTovanaEvent(name, parameters ? parameters : &empty);
}

void AccountFlow::BreadCrumb(const std::string& name) { TovanaObservabilityHandler::TovanaBreadCrumb(name); }
void AccountFlow::StartMoment(const std::string& name) { TovanaObservabilityHandler::TovanaStartMoment(name); }
void AccountFlow::EndMoment(const std::string& name) { TovanaObservabilityHandler::TovanaEndMoment(name); }
void AccountFlow::StartView(const std::string& name) { TovanaObservabilityHandler::TovanaStartView(name); }
void AccountFlow::EndView(const std::string& name) { TovanaObservabilityHandler::TovanaEndView(name); }
void AccountFlow::Screen(const std::string& name) {
    if (ITovanaSetupController* root = ITovanaSetupController::Instance()) root->previousScreen = name;
}

ITovanaSetupController& AccountFlow::Root() {
    ITovanaSetupController* root = ITovanaSetupController::Instance();
    // Turns a missing controller into an exception, because a reference cannot express "none";
    // Screen checks the pointer itself and skips instead.
    if (!root) throw engine::SceneError("no root controller");
    return *root;
}

void AccountFlow::Overlay(bool show, bool freeze) {
    ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current();
    if (!overlay) return;
    // Only ever sets the freeze. Overlay(false) after Overlay(true, true) therefore leaves the
    // overlay frozen, and Release is the call that ends it.
    if (freeze) overlay->SetFreezeScreen(true);
    overlay->ToggleWorkingScreen(show);
}

void AccountFlow::Release() {
    ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current();
    if (!overlay) return;
    // The freeze goes first, since a frozen overlay would not be hidden by the toggle that
    // follows.
    overlay->SetFreezeScreen(false);
    overlay->ToggleWorkingScreen(false);
}

void AccountFlow::PopUp(const std::string& header, const std::string& content, const std::string& button,
                        std::function<void()> action) {
    if (ITovanaPopUp* popUp = ITovanaPopUp::Current())
        popUp->ShowPopUp(header, content, button, action ? std::move(action) : [] {}, false);
}

std::optional<std::string> AccountFlow::ResponseMessage(const std::string& response) {
    // The `false` turns parse exceptions off: a cut or non-JSON body becomes a discarded value,
    // which is not an object and ends at the next check.
    const nlohmann::json j = nlohmann::json::parse(response, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    auto it = j.find("Message");
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::string AccountFlow::FailureText(const std::string& response) {
    // An empty "Message" counts as none. {"Message":"Wrong code"} gives "Wrong code", while
    // {"Message":""} and {"Message":5} both give the localised fallback.
    if (auto message = ResponseMessage(response); message && !message->empty()) return *message;
    return Localised(ServerUnreachableKey, ServerUnreachableText);
}

void AccountFlow::RequestFailed(const std::string& step, const std::string& response, int status,
                                std::function<void()> retry) {
    engine::Debug::Log(step + " failed: " + std::to_string(status));
    if (status == 401) {
        // Without a manager no refresh is possible, so a 401 falls through to the pop-up like any
        // other status. With one, the overlay is left as it is while the refresh runs.
        if (SdkGameManager* m = SdkGameManager::Instance.Get()) {
            // `retry` is captured by copy because the answer may arrive after this call has
            // returned; an empty `retry` means the tokens are refreshed and nothing is repeated.
            m->RefreshTokenExtenstion([retry](const std::string&) { if (retry) retry(); },
                                      [](const std::string&) {
                                          engine::Debug::Log("Restart the game ");
                                          AccountFlow::Root().ResetScenes();
                                      });
            return;
        }
    }
    Release();
    PopUp(WarnHeaderKey, FailureText(response), OkKey);
}

std::string AccountFlow::Localised(const std::string& key, const std::string& fallback) {
    const std::string text = LocalisationHandler::Localise(key);
    // A lookup that returns the key itself counts as missing, so a raw key such as
    // "Generic_Generic_KEY_OK" is not shown in place of the fallback.
    return text.empty() || text == key ? fallback : text;
}
