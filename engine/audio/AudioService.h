#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <string>
#include <vector>

namespace engine {

class AudioSource;

enum class AudioEventKind { Play, OneShot, Pause, UnPause, Stop, End };

// One thing a source did, as tests and an output back end see it.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;    // clip name; empty for Pause/UnPause/Stop of a source without a clip
    std::string source;  // path of the source's object
    float volume = 0.0f; // effective: source volume (x one-shot scale), 0 when muted
    float pitch = 1.0f;
    float realTime = 0.0f;  // unscaled time of the frame it happened in
};

// The runtime's audio: moves the clocks of sounding sources at the start of each frame and keeps the event log.
// The log holds the latest kMaxEvents events; older ones are dropped, so a long run does not grow it for ever.
class AudioService : public RuntimeService {
public:
    static constexpr size_t kMaxEvents = 4096;

    void OnStage(FrameStage stage) override;

    // A source that started sounding; it is advanced until it falls silent or is destroyed.
    void Track(AudioSource* source);
    // Sources playing or paused now (an output back end mixes them with their live volume, mute and pitch);
    // destroyed ones are left out.
    std::vector<AudioSource*> SoundingSources() const;
    void RecordEvent(AudioEvent event);
    const std::vector<AudioEvent>& Events() const { return events_; }
    // Events recorded so far, the dropped and the cleared ones included: a position in the log that stays
    // valid while older events go.
    size_t Recorded() const { return dropped_ + events_.size(); }
    void ClearEvents() {
        dropped_ += events_.size();
        events_.clear();
    }

private:
    size_t dropped_ = 0;
    std::vector<Ref<AudioSource>> sounding_;
    std::vector<AudioEvent> events_;
};

}  // namespace engine
