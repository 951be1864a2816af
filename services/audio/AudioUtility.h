#pragma once
#include "engine/core/Assets.h"
#include "engine/core/Sequence.h"

#include <functional>
#include <memory>
#include <string>

// Downloads one OGG Vorbis clip from an address (question and hint voice-over).
class AudioUtility {
public:
    static constexpr float kTimeoutSeconds = 30.0f;  // of unscaled time

    using ClipCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    // A sequence to start on a component: GETs `Url` (http or https only) and calls OnComplete once, with
    // the clip, or with null when the address is refused, the request fails (network error, an HTTP error
    // status, no answer within kTimeoutSeconds) or the bytes are no OGG Vorbis stream.
    static engine::Sequence DownloadAudioClip(std::string Url, ClipCallback OnComplete);
};
