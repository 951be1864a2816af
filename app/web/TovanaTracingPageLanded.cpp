/*
 * Logs the message's arguments and asks the bridge to show the web view, which the bridge
 * postpones while the application is paused.
 */
#include "app/web/TovanaTracingPageLanded.h"

#include "app/web/TovanaUnityJSBridge.h"

#include "engine/core/Debug.h"

void TovanaTracingPageLanded::DoBridgeAction(const std::map<std::string, std::string>& keyValues) {
    for (const auto& [key, value] : keyValues) engine::Debug::Log("TovanaTracingPageLanded " + key + ": " + value);
    if (TovanaUnityJSBridge* bridge = TovanaUnityJSBridge::instance.Get()) bridge->ShowWebView();
}
