#pragma once

#include "engine/core/Rect.h"

#include <functional>
#include <string>

namespace engine::device {

struct WebViewResult;
struct WebViewSettings;

// Where and how a page view is shown: the frame and the reference rectangle in screen pixels (from the bottom
// left), its alpha and whether it is shown. A view is seen only while shown with an alpha above 0; a change of
// alpha or visibility with fadeSeconds > 0 fades there over that much real time.
struct WebViewPresentation {
    Rect frame{};
    Rect referenceRect{};  // when it has a size, the view covers it instead of the frame
    float alpha = 1.0f;
    bool visible = false;
    float fadeSeconds = 0.0f;
};

// What a real page view reports, always on the main thread and never from inside one of the view's own calls.
struct WebViewBackendEvents {
    std::function<void(const std::string& url)> started;
    std::function<void(int status, const std::string& url)> finished;  // status: the page's HTTP status
    std::function<void(const std::string& url, const std::string& reason)> failed;
    std::function<void(const std::string& rawUrl)> message;  // a navigation to a registered scheme, not loaded
    std::function<void()> shouldClose;
};

// A real page view behind `WebView` (the desktop's); while none is installed the view is the scripted stand-in.
class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;
    // Applies `settings`, then starts loading `url`; an address the view refuses is reported through `failed`.
    virtual void Load(const std::string& url, const WebViewSettings& settings) = 0;
    virtual void Reload() = 0;
    // Runs `script` in the page; `done` (may be empty) gets the result on a later frame: "0" and the value's
    // text, or the error's code and message.
    virtual void Evaluate(const std::string& script, std::function<void(const WebViewResult&)> done) = 0;
    // Navigations to this scheme (lower case) become messages.
    virtual void AddUrlScheme(const std::string& scheme) = 0;
    virtual void Present(const WebViewPresentation& presentation) = 0;
    virtual void ClearCache() = 0;
    virtual void ClearCookies() = 0;
};

}  // namespace engine::device
