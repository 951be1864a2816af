/*
 * Fetches one clip as a sequence that ends in a single OnComplete call on each path. The address
 * is checked first, then the request is sent and polled until it is done or the deadline passes,
 * and each kind of failure logs its own warning and leaves the clip null.
 */
#include "services/audio/AudioUtility.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/net/Request.h"

#include <cctype>

using engine::Debug;

// Both parameters are taken by value because the sequence outlives the call that made it.
engine::Sequence AudioUtility::DownloadAudioClip(std::string Url, ClipCallback OnComplete) {
    Debug::Log("Audio Url: " + Url);
    std::string scheme;
    for (size_t i = 0; i < Url.size() && i < 8; ++i)
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(Url[i])));
    if (scheme.rfind("http://", 0) != 0 && scheme.rfind("https://", 0) != 0) {
        Debug::LogWarning("AudioUtility: only web addresses are fetched: " + Url);
        if (OnComplete) OnComplete(nullptr);
        co_return;
    }
    auto request = engine::net::Request::GetAudioClip(Url);
    request->Send();
    const float deadline = engine::Time::GetUnscaledTime() + kTimeoutSeconds;
    engine::WaitUntil answered{[request, deadline] {
        return request->IsDone() || engine::Time::GetUnscaledTime() >= deadline;
    }};
    co_await answered;
    std::shared_ptr<engine::AudioClip> clip;
    // IsDone is asked again because the wait ends for two reasons; an answer that arrives right at
    // the deadline still counts.
    if (!request->IsDone()) {
        request->Abort();
        Debug::LogWarning("AudioUtility: no clip from " + Url + " within 30 s");
    } else if (request->GetResult() == engine::net::RequestResult::DataProcessingError) {
        Debug::LogWarning("Exception in audio download");
    } else if (request->GetResult() != engine::net::RequestResult::Success) {
        Debug::LogWarning(request->GetError());
    } else {
        clip = request->GetAudioClip();
        if (clip) {
            const size_t slash = Url.find_last_of('/');
            // The clip is named after the last path segment: "voice/hint_3.ogg" gives
            // "hint_3.ogg".
            clip->name = Url.substr(slash == std::string::npos ? 0 : slash + 1);
        } else {
            Debug::LogWarning("Exception in audio download");
        }
    }
    request.reset();
    if (OnComplete) OnComplete(std::move(clip));
}
