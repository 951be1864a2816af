#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
struct Texture2D;
}

namespace engine::device {

// Where a player's sound goes, and how loud: `volume` already holds the output's volume and mute.
struct VideoSoundRoute {
    bool enabled = true;
    float volume = 1.0f;
};

// What an open video has said since the last poll.
struct VideoBackendStatus {
    enum class Kind { Opening, Prepared, Failed };
    Kind kind = Kind::Opening;
    double length = 0.0;  // seconds; 0 when the video does not say
    int width = 0, height = 0;
    std::string error;    // for Failed: why, naming the address
};

// How far playback got in one Advance.
struct VideoAdvance {
    double time = 0.0;
    bool ended = false;  // the last picture has been shown and its time is over
};

// A real decoder behind `VideoPlayer` (the desktop's); while none is installed the player is the simulated one.
// Opening and decoding run off the main thread; every call here is made on the main thread and returns at once.
class VideoPlayerBackend {
public:
    virtual ~VideoPlayerBackend() = default;
    // Drops any open video and starts opening `url` (a file path or an http/https address) from `startSeconds`.
    virtual void Open(const std::string& url, double startSeconds) = 0;
    // Drops the open video; the texture keeps its last picture.
    virtual void Close() = 0;
    // Prepared once the first picture is decoded; Failed when the video cannot be opened or decoded, at any
    // point of its playback.
    virtual VideoBackendStatus Poll() = 0;
    // Playback wants to reach `time`: while `playing`, shows in `target` (when set) the last picture due by then
    // and sounds from there through `route`. Returns how far playback may move: `time`, or less while the
    // pictures after the last one shown are still being decoded (the clock then waits), and whether it ended.
    virtual VideoAdvance Advance(double time, bool playing, const std::shared_ptr<Texture2D>& target,
                                 const VideoSoundRoute& route) = 0;
    // The texture the pictures will go to, told once the video's size is known (before its first picture).
    virtual void WillShowIn(const std::shared_ptr<Texture2D>& /*target*/) {}
};

}  // namespace engine::device
