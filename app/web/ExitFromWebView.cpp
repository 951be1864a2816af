/*
 * Handles the page's request to be closed: it checks the arguments, logs the event, sets the
 * interface for one of three outcomes, hides the web view and fetches the progression again. The
 * closing steps run in order inside one try block, while the progression arrives later through
 * callbacks. Those callbacks keep the action alive and look up the screens again when they run.
 */
#include "app/web/ExitFromWebView.h"

#include "app/home/HomeGameScreen.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "services/audio/TovanaAudioManager.h"
#include "app/startup/TovanaSetupController.h"
#include "app/web/TovanaUnityJSBridge.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/monitoring/TovanaObservabilityHandler.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"

#include "engine/core/Debug.h"

#include <cctype>

using engine::Debug;

namespace {

// The audio manager's flag follows the interface's state and is set even when there is no
// interface to toggle.
void PlatformUI(bool shown) {
    TovanaAudioManager::IN_UI = shown;
    if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(shown);
}

void EnablePlayerLoop() {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->EnablePlayerLoop();
}

}  // namespace

// Trims, lowers the case and compares the whole word: " True\n" becomes "true", while "yes" or a
// text of blanks alone throws.
bool ExitFromWebView::ParseAttempted(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    size_t last = text.find_last_not_of(" \t\r\n");
    std::string word = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes; hence the cast.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "true") return true;
    if (word == "false") return false;
    throw std::invalid_argument("\"question_attempted\" is not true or false");
}

void ExitFromWebView::DoBridgeAction(const std::map<std::string, std::string>& keyValues) {
    try {
        // Both arguments are read before any step has an effect, so a bad message logs no event
        // and pays no reward.
        const std::string eventName = Required(keyValues, "EventName");
        const bool attempted = ParseAttempted(Required(keyValues, "question_attempted"));
        if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent(eventName, nullptr);
        EnablePlayerLoop();
        TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
        HomeGameScreen* lists = HomeGameScreen::instance.Get();
        if (attempted) {
            PlatformUI(false);
            if (TovanaRewardSystem* rewards = TovanaRewardSystem::INSTANCE.Get())
                rewards->GiveReward("compulsory", 1.0f);
            else
                Debug::LogWarning("ExitFromWebView: no reward system to pay the reward");
        } else if (home && home->isLearningButtonCliked) {
            // The answer was false and the home screen's learning button had been pressed, so the
            // interface is turned on, unlike in the other two outcomes.
            PlatformUI(true);
            if (lists) {
                lists->ResumeMascot();
                lists->HandleRayCast(false);
            }
        } else {
            PlatformUI(false);
        }
        // The view is hidden and not destroyed, so the next opening can reuse the loaded page.
        if (TovanaUnityJSBridge* bridge = TovanaUnityJSBridge::instance.Get()) bridge->HideWebView();
        TovanaObservabilityHandler::TovanaEndMoment("Compulsory_Question");
        if (lists) lists->ResumeMascot();
        FetchProgression();
    } catch (const std::exception&) {
        // The error may come from before the call above, so the player loop is enabled here as
        // well. The rethrow takes the error to the bridge's message handler, which logs it.
        EnablePlayerLoop();
        throw;
    }
}

void ExitFromWebView::FetchProgression() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    if (!f || !account) return;
    TovanaTracingProgressionAPIBody body;
    body.playerID = std::to_string(account->CurrentPlayerID());
    body.subject = account->CurrentSubject();
    body.subscribed = true;
    // The bridge's own pointer ends with the message, so the captured self keeps this action alive
    // until a retry after a token refresh.
    auto self = shared_from_this();
    f->GetTracingProgression(
        body, account->GetAuthTokenFromAppsGroup(),
        [](const std::string& answer) {
            if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->cachePreshoolJSON = answer;
        },
        [self](const std::string&, int status) {
            if (status == 401) {
                if (SdkGameManager* a = SdkGameManager::Instance.Get())
                    a->RefreshTokenExtenstion([self](const std::string&) { self->FetchProgression(); },
                                              [](const std::string&) {
                                                  // Without a new token the request cannot be
                                                  // repeated, so the page is hidden and the scenes are
                                                  // reset.
                                                  Debug::Log("Restart the game ");
                                                  if (TovanaUnityJSBridge* b = TovanaUnityJSBridge::instance.Get())
                                                      b->HideWebView();
                                                  if (TovanaSetupController* c = TovanaSetupController::Instance.Get())
                                                      c->ResetScenes();
                                              });
                return;
            }
            Debug::Log("ExitFromWebView: the progression request failed with " + std::to_string(status));
        });
}
