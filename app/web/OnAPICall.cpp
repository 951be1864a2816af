/*
 * Submits a solution the page reports, using the page's arguments together with the current
 * player, user, language and game name. DoBridgeAction stores the arguments and Submit builds the
 * request from them, so the same Submit serves the first try and the one after a token refresh.
 * The answer comes later through callbacks that hold a shared pointer to the action.
 */
#include "app/web/OnAPICall.h"

#include "app/startup/TovanaSetupController.h"
#include "app/web/TovanaUnityJSBridge.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"

using engine::Debug;

void OnAPICall::DoBridgeAction(const std::map<std::string, std::string>& keyValues) {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->EnablePlayerLoop();
    // A copy is needed because the caller's map is gone by the time a refreshed token leads to a
    // second Submit.
    args_ = keyValues;
    for (const auto& [key, value] : args_) Debug::Log("CallTovanaAPI " + key + ": " + value);
    Submit();
}

// Reads the account and its token anew on each call, so a retry uses the refreshed token. A
// missing argument or client throws before anything is sent.
void OnAPICall::Submit() {
    TovanaPreschoolSubmitSolutionAPIBody body;
    body.subject = Required(args_, "subject");
    body.sub_subject = Required(args_, "sub_subject");
    body.character = Required(args_, "character");
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    if (!f || !account) throw std::runtime_error("no client to submit with");
    body.player_id = std::to_string(f->GetCurrentPlayerID());
    body.user_id = std::to_string(f->GetUserID());
    body.language = account->ConvertedLang();
    auto settings = setup ? setup->GetTovanaSettings() : nullptr;
    // Without a setup controller or settings the request still goes out, with an empty game_id.
    body.game_id = settings ? settings->TovanaGameName : std::string();
    auto self = shared_from_this();
    f->SubmitPreschoolSolution(
        body, account->GetAuthTokenFromAppsGroup(),
        [](const std::string& answer) {
            Debug::Log("CallTovanaAPI success " + answer);
            if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->TerminatePlayerLoop();
        },
        [self](const std::string&, int status) {
            if (status == 401) {
                if (SdkGameManager* a = SdkGameManager::Instance.Get())
                    a->RefreshTokenExtenstion(
                        [self](const std::string&) {
                            // This runs in a callback, outside the try block of the bridge's
                            // message handler, so what Submit throws has to be caught here.
                            try {
                                self->Submit();
                            } catch (const std::exception& e) {
                                Debug::LogError(std::string("CallTovanaAPI: ") + e.what());
                            }
                        },
                        [](const std::string&) {
                            Debug::Log("Restart the game ");
                            if (TovanaUnityJSBridge* bridge = TovanaUnityJSBridge::instance.Get()) bridge->HideWebView();
                            if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->ResetScenes();
                        });
                return;
            }
            Debug::Log("CallTovanaAPI failed with " + std::to_string(status));
        });
}
