#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::net {

// What an OGG Vorbis stream says about itself.
struct OggVorbisInfo {
    float length = 0;       // seconds
    int channels = 0;
    int frequency = 0;      // samples per second
    std::int64_t samples = 0;  // per channel
};

class OggVorbis {
public:
    // Reads the stream's headers and total length from bytes in memory; false with `error` set when the
    // bytes are not a complete OGG Vorbis stream.
    static bool Probe(const std::uint8_t* data, std::size_t size, OggVorbisInfo& out, std::string& error);
};

}  // namespace engine::net
