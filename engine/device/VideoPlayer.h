#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/device/VideoPlayerBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioSource;
}

namespace engine::device {

// Where a player's sound goes: nowhere, through an audio source (its volume and mute apply), or straight out.
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2 };

// Lengths of the videos this build can "play", by address or file name (the last path segment). The
// simulated player knows nothing else about a video.
class VideoLibrary : public RuntimeService {
public:
    static void SetLength(const std::string& urlOrFileName, double seconds);
    // Reads {"name": seconds, ...}; false when the file is missing or malformed.
    static bool LoadManifest(const std::string& path);
    // < 0 when unknown.
    static double LengthOf(const std::string& url);

private:
    std::map<std::string, double> lengths_;
};

// A video player. With a real back end installed (MediaBackends, the desktop's) it decodes the video off the
// main thread: Prepare succeeds once the first picture is decoded, pictures go to the target texture and sound
// to the audio output while playing, and a video that cannot be opened or decoded raises errorReceived with the
// reason (playback stops). Otherwise it is simulated: Prepare succeeds on the next frame for a known video
// (VideoLibrary) and fails with errorReceived otherwise. Either way time advances with unscaled time while
// playing (a real player's clock waits while pictures are still being decoded) and loopPointReached is raised at
// the end (the player stops, or starts over when looping); events arrive on the main thread.
class VideoPlayer : public MonoBehaviour {
public:
    std::string url;
    bool playOnAwake = true;
    bool isLooping = false;
    bool waitForFirstFrame = true;
    bool skipOnDrop = true;
    std::shared_ptr<Texture2D> targetTexture;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
    int controlledAudioTrackCount = 1;

    static void Reflect(Reflector<VideoPlayer>& r) {
        r.Base<MonoBehaviour>();
        r.Field("url", &VideoPlayer::url);
        r.Field("playOnAwake", &VideoPlayer::playOnAwake);
        r.Field("isLooping", &VideoPlayer::isLooping);
        r.Field("waitForFirstFrame", &VideoPlayer::waitForFirstFrame);
        r.Field("skipOnDrop", &VideoPlayer::skipOnDrop);
        r.Field("audioOutputMode", &VideoPlayer::audioOutputMode);
        r.Field("controlledAudioTrackCount", &VideoPlayer::controlledAudioTrackCount);
    }

    void Prepare();
    bool IsPrepared() const { return prepared_; }
    // Prepares first when needed; playback starts once prepared.
    void Play();
    void Pause();
    // Back to the start, unprepared.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    double GetTime() const { return time_; }
    void SetTime(double t);
    double GetLength() const { return length_; }
    // The pictures' texture: targetTexture, or one of the player's own (made at Prepare) when none is set.
    std::shared_ptr<Texture2D> GetTexture() const { return targetTexture ? targetTexture : ownTexture_; }

    // Sound: only track 0 is heard. A track is enabled unless switched off; without a target source (or once it
    // is destroyed) the AudioSource mode is silent.
    void EnableAudioTrack(int track, bool enabled);
    bool IsAudioTrackEnabled(int track) const;
    void SetTargetAudioSource(int track, AudioSource* source);
    AudioSource* GetTargetAudioSource(int track) const;
    // Clamped to [0, 1]; for the Direct mode.
    void SetDirectAudioVolume(int track, float volume);
    float GetDirectAudioVolume(int track) const;
    // Whether a real decoder plays this player's videos.
    bool HasBackend() const { return backend_ != nullptr; }

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*, const std::string&> errorReceived;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PrepareWithBackend();
    void PollBackend(uint64_t ticket);
    void SizeTexture(int width, int height);
    void FinishPrepare(double length);
    void Fail(const std::string& reason);
    void ReachEnd();
    VideoSoundRoute SoundRoute() const;

    std::unique_ptr<VideoPlayerBackend> backend_;
    std::shared_ptr<Texture2D> ownTexture_;
    bool trackEnabled_ = true;
    Ref<AudioSource> targetSource_;
    float directVolume_ = 1.0f;
    bool preparing_ = false, prepared_ = false, playing_ = false, paused_ = false, playWhenPrepared_ = false;
    double time_ = 0, length_ = 0;
    std::string preparedUrl_;
    uint64_t prepareTicket_ = 0;  // the latest Prepare; an answer to an older one is dropped
};

}  // namespace engine::device
