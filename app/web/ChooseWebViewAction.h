#pragma once
#include "app/web/ITovanaUnityJS.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// The tracing page's paths and their actions: "CallTovanaAPI", "SendAnalytics", "ExitFromWebView",
// "TovanaTracingPageLanded", "PlayUnitySound", compared byte for byte.
class ChooseWebViewAction {
public:
    using Factory = std::function<std::shared_ptr<ITovanaUnityJS>()>;
    static const std::map<std::string, Factory>& performAction();
    // A new action for the path; null, with the log line "ChooseWebViewAction: GetRightInterface() ...",
    // for a path the table lacks.
    static std::shared_ptr<ITovanaUnityJS> GetRightInterface(const std::string& operation);
};
