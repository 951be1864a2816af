#pragma once

#include "engine/core/Runtime.h"

#include <vector>

namespace engine::frontend {

// Sound the mixer reads at a position of the stream's own, not from a clip: a playing video's decoded sound.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    // Adds acc.size() mono samples at AudioMixer::kRate from the stream's current position, at its volume.
    virtual void MixInto(std::vector<float>& acc) const = 0;
};

// The streams of a runtime that may sound now, in the order they were added. A stream removes itself before it
// goes; the registry outlives every object of its runtime.
class SoundStreams : public RuntimeService {
public:
    void Add(SoundStream* stream);
    void Remove(SoundStream* stream);
    const std::vector<SoundStream*>& All() const { return streams_; }

private:
    std::vector<SoundStream*> streams_;
};

}  // namespace engine::frontend
