/*
 * Keeps one factory for web views and one for videos in the current runtime, and calls it when a
 * back end is asked for.
 */
#include "engine/device/MediaBackends.h"

namespace engine::device {

namespace {
MediaBackends& Backends() { return Runtime::Current().Service<MediaBackends>(); }
}  // namespace

void MediaBackends::SetWebViewFactory(WebViewFactory factory) { Backends().webView_ = std::move(factory); }

void MediaBackends::SetVideoFactory(VideoFactory factory) { Backends().video_ = std::move(factory); }

std::unique_ptr<WebViewBackend> MediaBackends::MakeWebView(WebViewBackendEvents events) {
    auto* b = Runtime::Current().FindService<MediaBackends>();
    // A missing service and an empty factory both give null, and the events then go unused.
    return b && b->webView_ ? b->webView_(std::move(events)) : nullptr;
}

std::unique_ptr<VideoPlayerBackend> MediaBackends::MakeVideo() {
    auto* b = Runtime::Current().FindService<MediaBackends>();
    return b && b->video_ ? b->video_() : nullptr;
}

}  // namespace engine::device
