#pragma once

#include "engine/audio/AudioService.h"

#include <string>
#include <vector>

namespace engine::testing {

// Reads the current runtime's audio log.
class AudioRecorder {
public:
    static const std::vector<AudioEvent>& Events();
    // Events of a kind, optionally only for one clip name.
    static int Count(AudioEventKind kind, const std::string& clip = "");
    static void Clear();
};

}  // namespace engine::testing
