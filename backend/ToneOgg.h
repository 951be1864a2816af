#pragma once

#include <string>

namespace backend {

// A short sine tone encoded as an OGG Vorbis stream, its pitch taken from the name, so every clip the seed
// data points to is a real, decodable clip without binaries in the repository.
class ToneOgg {
public:
    static constexpr int kRate = 22050;        // samples per second, mono
    static constexpr float kSeconds = 0.3f;

    // The same bytes for the same name.
    static std::string Make(const std::string& name);
};

}  // namespace backend
