/*
 * Simulates playback without producing sound: Play and PlayOneShot set up state and hand the
 * source to the service through Track, and Advance then moves the main clip and the one-shots
 * forward until they run out. playing_ belongs to the main clip, while paused_ holds the main clip
 * and the one-shots together, so a source can be paused with no main clip running. State changes
 * are reported through Record, which stamps an event with the source's path, mute, pitch and
 * unscaled time at that moment.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

AudioService& Service() { return Runtime::Current().Service<AudioService>(); }

float ClipLength(const std::shared_ptr<AudioClip>& clip) { return clip ? std::max(0.0f, clip->length) : 0.0f; }

// Frame times summed in float fall a hair short of a clip's length; this much short counts as the end.
constexpr float kEndSlack = 1e-4f;

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (playing_) {
        playing_ = false;
        // Recorded before clip_ is replaced, so the event names the clip that was cut off.
        Record(AudioEventKind::Stop, clip_, volume_);
    }
    clip_ = std::move(clip);
    time_ = 0.0f;
    // One-shots held by Pause share this flag; clearing it while some remain would set them going
    // again.
    if (oneShots_.empty()) paused_ = false;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetTime(float seconds) {
    float len = ClipLength(clip_);
    // std::clamp lets a NaN through, so non-finite input, infinity included, goes to the start
    // instead.
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, len) : 0.0f;
}

std::vector<AudioSource::OneShotState> AudioSource::GetOneShots() const {
    std::vector<OneShotState> out;
    out.reserve(oneShots_.size());
    // Elapsed time is derived from what is left: a 2 s clip with 0.5 s remaining reports 1.5.
    for (const OneShot& s : oneShots_) out.push_back({s.clip, ClipLength(s.clip) - s.remaining, s.volumeScale});
    return out;
}

bool AudioSource::IsPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

bool AudioSource::CanPlay(const char* what) {
    if (IsActiveAndEnabled()) return true;
    std::string path = GetGameObject() ? GetGameObject()->GetPath() : std::string("?");
    Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source (" + path + ")");
    return false;
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!CanPlay("play")) return;
    // A start time set while stopped is kept; a running or paused clip starts over.
    if (playing_ || paused_) time_ = 0.0f;
    playing_ = true;
    // This also releases one-shots that were held by Pause, as they share the flag.
    paused_ = false;
    // SetTime accepts the full clip length; starting there would end the clip at the next Advance.
    if (time_ >= ClipLength(clip_)) time_ = 0.0f;
    Record(AudioEventKind::Play, clip_, volume_);
    Service().Track(this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with a null clip");
        return;
    }
    if (!CanPlay("play a one-shot on")) return;
    // A clip without length is logged below but not kept, having nothing to count down. paused_ is
    // left alone, so a one-shot added to a paused source waits for UnPause or Play.
    if (ClipLength(clip) > 0.0f) oneShots_.push_back({clip, ClipLength(clip), std::max(0.0f, volumeScale)});
    Record(AudioEventKind::OneShot, clip, volume_ * std::max(0.0f, volumeScale));
    Service().Track(this);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    paused_ = true;
    Record(AudioEventKind::Pause, clip_, volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Record(AudioEventKind::UnPause, clip_, volume_);
}

void AudioSource::Stop() {
    // Read before the reset below; a silent source records no Stop, even when OnDisable calls
    // this.
    bool sounding = playing_ || paused_ || !oneShots_.empty();
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
    if (sounding) Record(AudioEventKind::Stop, clip_, volume_);
}

void AudioSource::Advance(float realSeconds) {
    // The negated test also turns away a NaN step, which would spoil time_ for good.
    if (paused_ || !(realSeconds > 0.0f)) return;
    float step = realSeconds * std::fabs(pitch_);
    if (playing_) {
        float len = ClipLength(clip_);
        time_ += step;
        // Zero length is tested first and ends even a looping clip, which keeps fmod below from
        // dividing by 0.
        if (len <= 0.0f || (!loop_ && time_ >= len - kEndSlack)) {
            playing_ = false;
            time_ = 0.0f;
            Record(AudioEventKind::End, clip_, volume_);
        } else if (loop_ && time_ >= len) {
            // Carries the overshoot into the next pass: 2.2 s into a 2 s clip becomes 0.2.
            time_ = std::fmod(time_, len);
        }
    }
    // One-shots run at the source's pitch but ignore loop_: with 0.5 s left, pitch 2 and a 0.1 s
    // frame, 0.3 s remain.
    for (OneShot& s : oneShots_) s.remaining -= step;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const OneShot& s) { return s.remaining <= kEndSlack; }),
                    oneShots_.end());
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Record(AudioEventKind kind, const std::shared_ptr<AudioClip>& clip, float volume) {
    AudioEvent e;
    e.kind = kind;
    e.clip = clip ? clip->name : std::string();
    e.source = GetGameObject() ? GetGameObject()->GetPath() : std::string();
    e.volume = mute_ ? 0.0f : volume;
    e.pitch = pitch_;
    e.realTime = Time::GetUnscaledTime();
    Service().RecordEvent(std::move(e));
}

// The wait is worked out once, at the current time scale: at 0.5, a 2 s clip waits 1 game second,
// which lasts 2 real ones.
void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
    if (!clip) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->GetTransform()->SetPosition(position);
    AudioSource* source = go->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    // Destroy counts game time; sound runs on real time, so scale the wait (a tiny floor keeps it finite).
    Destroy(go, ClipLength(clip) * std::max(Time::GetTimeScale(), 0.01f));
}

}  // namespace engine
