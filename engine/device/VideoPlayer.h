#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine::device {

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

// A video player. This build's player is simulated: Prepare succeeds on the next frame for a known video
// (VideoLibrary) and fails with errorReceived otherwise; while playing, time advances with unscaled time and
// loopPointReached is raised at the end (the player stops, or starts over when looping).
class VideoPlayer : public MonoBehaviour {
public:
    std::string url;
    bool playOnAwake = true;
    bool isLooping = false;
    bool waitForFirstFrame = true;
    bool skipOnDrop = true;
    std::shared_ptr<Texture2D> targetTexture;

    static void Reflect(Reflector<VideoPlayer>& r) {
        r.Base<MonoBehaviour>();
        r.Field("url", &VideoPlayer::url);
        r.Field("playOnAwake", &VideoPlayer::playOnAwake);
        r.Field("isLooping", &VideoPlayer::isLooping);
        r.Field("waitForFirstFrame", &VideoPlayer::waitForFirstFrame);
        r.Field("skipOnDrop", &VideoPlayer::skipOnDrop);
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

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*, const std::string&> errorReceived;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool preparing_ = false, prepared_ = false, playing_ = false, paused_ = false, playWhenPrepared_ = false;
    double time_ = 0, length_ = 0;
    std::string preparedUrl_;
    uint64_t prepareTicket_ = 0;  // the latest Prepare; an answer to an older one is dropped
};

}  // namespace engine::device
