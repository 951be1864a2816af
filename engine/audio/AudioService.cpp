/*
 * Tracks the sources that are playing or paused and keeps a bounded log of audio events. Sources
 * enter through Track; each Input stage advances them by unscaled time, then drops the destroyed
 * and the stopped.
 */
#include "engine/audio/AudioService.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void AudioService::OnStage(FrameStage stage) {
    if (stage != FrameStage::Input || sounding_.empty()) return;
    float dt = Time::GetUnscaledDeltaTime();
    // A copy: an End may make a listener start another sound.
    std::vector<Ref<AudioSource>> current = sounding_;
    for (const Ref<AudioSource>& r : current)
        if (AudioSource* s = r.Get()) s->Advance(dt);
    // Sources tracked during the loop above are in sounding_ but not in the copy, so they first
    // advance in the next pass.
    sounding_.erase(std::remove_if(sounding_.begin(), sounding_.end(),
                                   [](const Ref<AudioSource>& r) {
                                       AudioSource* s = r.Get();
                                       return !s || (!s->IsPlaying() && !s->IsPaused());
                                   }),
                    sounding_.end());
}

void AudioService::Track(AudioSource* source) {
    Ref<AudioSource> r(source);
    // Tracking a source twice must not list it twice, or it would advance twice per pass.
    if (std::find(sounding_.begin(), sounding_.end(), r) == sounding_.end()) sounding_.push_back(r);
}

std::vector<AudioSource*> AudioService::SoundingSources() const {
    std::vector<AudioSource*> out;
    out.reserve(sounding_.size());
    for (const Ref<AudioSource>& r : sounding_)
        if (AudioSource* s = r.Get(); s && (s->IsPlaying() || s->IsPaused())) out.push_back(s);
    return out;
}

void AudioService::RecordEvent(AudioEvent event) {
    // Drop the older half at once, so recording stays cheap on average.
    if (events_.size() >= kMaxEvents) {
        // The oldest events sit at the front, and dropped_ counts how many were discarded.
        events_.erase(events_.begin(), events_.begin() + long(kMaxEvents / 2));
        dropped_ += kMaxEvents / 2;
    }
    events_.push_back(std::move(event));
}

}  // namespace engine
