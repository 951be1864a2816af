/*
 * Loads one picture from the web or a local file in a coroutine and passes it to a callback. Both
 * load methods store the address and callback in members and start Fetch, whose branches each end
 * in HandOver; after a failure the texture handed over is still null. Those members hold one load,
 * so a second load begun before the first hands over replaces its address and callback.
 */
#include "services/downloads/TovanaImageCache.h"

#include "services/downloads/TovanaDownloadHandler.h"

#include "platform_client/transport/TovanaCertificateHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/ImageCodec.h"

#include <cctype>

using engine::Debug;

namespace {

bool IsWebAddress(const std::string& url) {
    std::string head;
    for (size_t i = 0; i < url.size() && i < 8; ++i)
        head += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

}  // namespace

void TovanaImageCache::LoadImage(const std::string& url, PictureCallback callback) {
    imageurl = url;
    getTexture = std::move(callback);
    StartCoroutine(Fetch(false));
}

void TovanaImageCache::LoadCachedFile(const std::string& path, PictureCallback callback) {
    imageurl = path;
    getTexture = std::move(callback);
    StartCoroutine(Fetch(true));
}

void TovanaImageCache::Dispose() {
    if (request && !request->IsDone()) request->Abort();
    request.reset();
    Destroy(GetGameObject());
}

void TovanaImageCache::SetHandlerState(int state) {
    TovanaDownloadHandler* h = handler.Get();
    if (!h) h = TovanaDownloadHandler::instance.Get();
    if (h) h->curState = static_cast<TovanaDownloadState>(state);
}

// The state becomes kDownloaded after a failure too, and before the callback runs.
void TovanaImageCache::HandOver() {
    SetHandlerState(static_cast<int>(TovanaDownloadState::kDownloaded));
    if (getTexture) {
        // The member is emptied before the call, so a repeated HandOver calls nothing and a
        // callback set during the call is kept.
        PictureCallback callback = std::move(getTexture);
        getTexture = nullptr;
        callback(texture);
    }
}

engine::Sequence TovanaImageCache::Fetch(bool localFile) {
    Debug::Log(imageurl);
    if (localFile) {
        std::string error;
        auto bytes = engine::Files::ReadFile(imageurl);
        if (!bytes) {
            Debug::LogWarning("TovanaImageCache: the cache file is gone: " + imageurl);
        } else {
            texture = engine::net::ImageCodec::DecodeTexture(std::vector<std::uint8_t>(bytes->begin(), bytes->end()),
                                                            error);
            if (!texture) Debug::LogWarning("TovanaImageCache: the cache file cannot be read: " + error);
        }
        HandOver();
        co_return;
    }
    if (!IsWebAddress(imageurl)) {
        Debug::LogWarning("TovanaImageCache: only web addresses are fetched: " + imageurl);
        HandOver();
        co_return;
    }
    request = engine::net::Request::GetTexture(imageurl);
    request->SetCertificateHandler(std::make_shared<TovanaCertificateHandler>());
    request->Send();
    SetHandlerState(static_cast<int>(TovanaDownloadState::kDownloading));
    // Unscaled time keeps the limit running while game time is paused: sent at 12 s with timeout
    // 30, it ends at 42 s.
    const float deadline = engine::Time::GetUnscaledTime() + timeout;
    // The wait polls through its own reference, because Dispose resets the member.
    auto running = request;
    engine::WaitUntil answered{[running, deadline] {
        return running->IsDone() || engine::Time::GetUnscaledTime() >= deadline;
    }};
    co_await answered;
    // Completion is tested before the clock, so an answer arriving in the deadline frame still
    // counts.
    if (!request->IsDone()) {
        request->Abort();
        Debug::LogWarning("TovanaImageCache: no picture from " + imageurl + " within " +
                          std::to_string(static_cast<int>(timeout)) + " s");
    } else if (request->GetResult() != engine::net::RequestResult::Success) {
        Debug::LogWarning("TovanaImageCache: " + imageurl + ": " + request->GetError());
    } else {
        texture = request->GetTexture();
    }
    HandOver();
}
