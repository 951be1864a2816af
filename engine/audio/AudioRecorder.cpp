/*
 * Static shortcuts that look up the current runtime's audio service on each call, then read, count
 * or clear its event log.
 */
#include "engine/audio/AudioRecorder.h"

#include "engine/core/Runtime.h"

namespace engine::testing {

namespace {
AudioService& Service() { return Runtime::Current().Service<AudioService>(); }
}  // namespace

const std::vector<AudioEvent>& AudioRecorder::Events() { return Service().Events(); }

// An empty clip switches the name test off.
int AudioRecorder::Count(AudioEventKind kind, const std::string& clip) {
    int n = 0;
    for (const AudioEvent& e : Service().Events())
        if (e.kind == kind && (clip.empty() || e.clip == clip)) ++n;
    return n;
}

void AudioRecorder::Clear() { Service().ClearEvents(); }

}  // namespace engine::testing
