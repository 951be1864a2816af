/*
 * Tracks streams by plain pointer, without ever owning or deleting them.
 */
#include "engine/frontend/SoundStreams.h"

#include <algorithm>

namespace engine::frontend {

void SoundStreams::Add(SoundStream* stream) {
    // Null and repeats are skipped, so All() lists a stream once.
    if (stream && std::find(streams_.begin(), streams_.end(), stream) == streams_.end()) streams_.push_back(stream);
}

void SoundStreams::Remove(SoundStream* stream) { std::erase(streams_, stream); }

}  // namespace engine::frontend
