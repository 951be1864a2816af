#pragma once

#include "engine/core/Runtime.h"
#include "engine/device/VideoPlayerBackend.h"
#include "engine/device/WebViewBackend.h"

#include <functional>
#include <memory>

namespace engine::device {

// The real web view and video back ends of the current runtime. The desktop front end installs them; without
// them (tests, headless runs) web views and video players are the scripted and simulated stand-ins. A view or
// player takes its back end when it is created, so installing changes nothing for those that exist.
class MediaBackends : public RuntimeService {
public:
    using WebViewFactory = std::function<std::unique_ptr<WebViewBackend>(WebViewBackendEvents events)>;
    using VideoFactory = std::function<std::unique_ptr<VideoPlayerBackend>()>;

    // An empty factory uninstalls.
    static void SetWebViewFactory(WebViewFactory factory);
    static void SetVideoFactory(VideoFactory factory);
    // Null when none is installed (or the factory gives none).
    static std::unique_ptr<WebViewBackend> MakeWebView(WebViewBackendEvents events);
    static std::unique_ptr<VideoPlayerBackend> MakeVideo();

private:
    WebViewFactory webView_;
    VideoFactory video_;
};

}  // namespace engine::device
