/*
 * Turns the path of a page message into a new action object for the bridge to run. A new path
 * needs one more table row and a class that implements DoBridgeAction.
 */
#include "app/web/ChooseWebViewAction.h"

#include "app/web/ExitFromWebView.h"
#include "app/web/OnAPICall.h"
#include "app/web/PlayUnitySound.h"
#include "app/web/SendAnalytics.h"
#include "app/web/TovanaTracingPageLanded.h"

#include "engine/core/Debug.h"

const std::map<std::string, ChooseWebViewAction::Factory>& ChooseWebViewAction::performAction() {
    // Built once, on the first call. The factories use make_shared because some actions call
    // shared_from_this, which needs a shared_ptr owner.
    static const std::map<std::string, Factory> table = {
        {"CallTovanaAPI", [] { return std::make_shared<OnAPICall>(); }},
        {"SendAnalytics", [] { return std::make_shared<SendAnalytics>(); }},
        {"ExitFromWebView", [] { return std::make_shared<ExitFromWebView>(); }},
        {"TovanaTracingPageLanded", [] { return std::make_shared<TovanaTracingPageLanded>(); }},
        {"PlayUnitySound", [] { return std::make_shared<PlayUnitySound>(); }}};
    return table;
}

std::shared_ptr<ITovanaUnityJS> ChooseWebViewAction::GetRightInterface(const std::string& operation) {
    const auto& table = performAction();
    auto it = table.find(operation);
    if (it == table.end()) {
        engine::Debug::LogError("ChooseWebViewAction: GetRightInterface() no action for the path \"" + operation + "\"");
        return nullptr;
    }
    // The factory runs for each message, so arguments kept for a retry are not shared between
    // messages.
    return it->second();
}
