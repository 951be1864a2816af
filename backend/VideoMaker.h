#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// What a generated clip shows and sounds like. The picture is four flat colour blocks (from `hue`), a white bar
// that crosses the picture once over the clip, and `index` + 1 small squares along the top, so a chunk can be
// told by eye; the sound is a sine tone.
struct ClipSpec {
    int width = 320;
    int height = 180;
    int fps = 25;
    double seconds = 2.0;
    double toneHz = 440.0;  // 0: no sound track
    uint32_t hue = 0;
    int index = 0;
};

// Short real videos made on the spot (the repository holds no binaries): MPEG-4 video and AAC sound in MP4, with
// the index before the data so a player can start while it downloads.
class VideoMaker {
public:
    // The clip's bytes; empty (with `error` set when given) when the encoder fails.
    static std::string Mp4(const ClipSpec& spec, std::string* error = nullptr);
    // Frame `n` as a decoder should give it back, within coding loss: RGB rows from the top.
    static void Frame(const ClipSpec& spec, int n, std::vector<uint8_t>& rgb);
    // The clip a media file name stands for: "video_<id>_<k>.mp4" is chunk k of video id, 2 s each;
    // "splash_…" a 3 s splash; anything else a 2 s clip coloured by its name.
    static ClipSpec ForName(const std::string& name);
    // Mp4(ForName(name)), made once per name and kept (thread-safe).
    static std::string ForMedia(const std::string& name);
};

}  // namespace backend
