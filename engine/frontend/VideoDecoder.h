#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/frontend/PictureSlots.h"

namespace engine::frontend {

// One decoded picture, converted for the engine's texture.
struct VideoPicture {
    double time = 0.0;      // seconds from the video's start
    double duration = 0.0;  // seconds it stays on screen
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top, as decoded
    uint64_t ticket = 0;        // written into lent renderer memory instead (PictureSlots), rgba left empty
};

// Decoded sound: mono samples at the decoder's rate; sample 0 is the video's start.
struct VideoSoundChunk {
    int64_t first = 0;
    std::vector<float> samples;
};

// A picture due exactly when the clock gets there is shown, whatever the rounding of either.
inline constexpr double kPictureDueSlack = 1e-6;

struct VideoDecoderSettings {
    int maxPictures = 4;            // pictures decoded ahead; the worker waits while that many are queued
    double ioTimeoutSeconds = 5.0;  // a network read or connect that takes longer fails the video
    int threads = 0;                // the codec's own threads; 0 lets it choose
    int soundRate = 44100;
    bool sound = true;
};

// Opens and decodes one video on worker threads (FFmpeg): one reading and decoding the pictures, one decoding the
// sound, one converting pictures to RGBA (a large one in bands, with a few helpers): local files and http/https
// addresses only. Pictures come out through a bounded queue, in buffers that go round between the decoder and the
// texture; sound as mono float chunks. Every method is for the main thread and returns at once; destroying the
// decoder asks the worker to stop and leaves it to finish by itself (the reading thread then waits for the next
// video; all are joined when the program ends), so nothing here waits on decoding or I/O.
class VideoDecoder {
public:
    enum class State { Opening, Ready, Finished, Failed };

    // Pictures go into memory lent through `slots` when some is lent for their size, else into buffers of its own.
    VideoDecoder(std::string url, double startSeconds, VideoDecoderSettings settings = {},
                 std::shared_ptr<PictureSlots> slots = nullptr);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Ready once the first picture is decoded; Finished once every picture is decoded (some may still wait in the
    // queue); Failed when the video cannot be opened, read or decoded, or ends before the length it declares.
    State GetState() const;
    // Why it failed, naming the address.
    std::string GetError() const;
    // The length the video declares (0 when it does not), its picture size.
    double GetLength() const;
    int GetWidth() const;
    int GetHeight() const;
    // Once Finished: where the last picture ends.
    double GetEndTime() const;

    // Takes every queued picture due by `time` (its time at or before it) and gives the last of them in `out`,
    // handing the buffers or slots of those passed over back; false when none is due.
    bool TakeDue(double time, VideoPicture& out);
    // The time of the next queued picture; false when none is queued.
    bool PeekNext(double& time) const;
    // Moves the sound decoded so far into `out`.
    void TakeSound(std::vector<VideoSoundChunk>& out);
    // Gives a picture buffer back for the worker to fill again.
    void Recycle(std::vector<uint8_t>&& buffer);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine::frontend
