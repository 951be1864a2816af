#pragma once

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

#include <string>

namespace engine::device {

// The address the app was opened with, and the event raised when a link opens the running app.
class DeepLinks : public RuntimeService {
public:
    // "" when the app was started normally.
    static std::string GetAbsoluteURL();
    static void SetLaunchURL(const std::string& url);
    static Event<std::string>& OnDeepLinkActivated();
    // A link opened the running app: the address changes, then the event is raised.
    static void Activate(const std::string& url);

private:
    std::string url_;
    Event<std::string> activated_;
};

// The engine's online-services layer: an asynchronous start that answers on a later frame. Each start is
// recorded as sdk "online" in SdkRecorder (and throws when FailNext armed it).
class OnlineServices : public RuntimeService {
public:
    static void InitializeAsync(std::function<void(bool ok, const std::string& error)> done);
    static void SetFailure(const std::string& error);  // "" succeeds (the default)
    static int StartCount();

private:
    std::string failure_;
    int starts_ = 0;
};

}  // namespace engine::device
