#pragma once

#include "engine/audio/AudioService.h"
#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace engine {

// A sound emitter on a simulated clock: it keeps the play position of its clip and of any one-shots as real
// time passes (the clock moves at the start of each frame by the frame's unscaled time, times |pitch|; the
// game's time scale does not slow sound). Nothing is heard here; the runtime's AudioService records every
// play, pause, stop and end for tests and for an output back end.
class AudioSource : public MonoBehaviour {
public:
    static void Reflect(Reflector<AudioSource>& r) {
        r.Base<MonoBehaviour>();
        r.Field("clip", &AudioSource::clip_);
        r.Field("volume", &AudioSource::volume_);
        r.Field("pitch", &AudioSource::pitch_);
        r.Field("loop", &AudioSource::loop_);
        r.Field("playOnAwake", &AudioSource::playOnAwake_);
        r.Field("mute", &AudioSource::mute_);
        r.Method("Play", &AudioSource::Play);
        r.Method("Pause", &AudioSource::Pause);
        r.Method("UnPause", &AudioSource::UnPause);
        r.Method("Stop", &AudioSource::Stop);
    }

    const std::shared_ptr<AudioClip>& GetClip() const { return clip_; }
    // A different clip stops what the main clip was playing (one-shots go on); the same clip changes nothing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float GetVolume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float GetPitch() const { return pitch_; }
    // Playback speed; the clock runs at |pitch|, so 0 holds the sound where it is.
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool GetLoop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Play the clip each time the source becomes active and enabled.
    bool GetPlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // A muted source keeps playing (its clock runs), silently.
    bool GetMute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }

    // Seconds into the main clip; 0 once stopped or finished.
    float GetTime() const { return time_; }
    // Clamped to [0, clip length]. Set while stopped, the next Play starts there.
    void SetTime(float seconds);

    // True while the main clip or any one-shot is sounding (paused is not playing).
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // The main clip (not a one-shot) is playing or paused.
    bool IsMainClipPlaying() const { return playing_; }
    // One-shots still sounding.
    int GetOneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // A one-shot as an output back end mixes it: its clip, seconds into it, and its volume scale.
    struct OneShotState {
        std::shared_ptr<AudioClip> clip;
        float time = 0.0f;
        float volumeScale = 1.0f;
    };
    std::vector<OneShotState> GetOneShots() const;

    // Starts the main clip from the start (or from a time set while stopped); a playing or paused clip restarts.
    // No clip: nothing. A source that is not active and enabled logs a warning and plays nothing.
    void Play();
    // Plays clip once on top of whatever sounds; one-shots overlap each other and the main clip. volumeScale
    // multiplies the source volume. A null clip or a source that is not active and enabled logs a warning.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Holds the main clip and the one-shots where they are; nothing when nothing sounds.
    void Pause();
    // Resumes after Pause; nothing otherwise.
    void UnPause();
    // Ends the main clip and all one-shots; the time goes back to 0.
    void Stop();

    // A temporary object "One shot audio" at position plays clip once and is destroyed after its length.
    // A null clip does nothing.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1.0f);

    // Moves the clock by realSeconds (called by the AudioService at the start of a frame).
    void Advance(float realSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float remaining = 0.0f;  // seconds of clip left
        float volumeScale = 1.0f;
    };
    bool CanPlay(const char* what);
    void Record(AudioEventKind kind, const std::shared_ptr<AudioClip>& clip, float volume);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
