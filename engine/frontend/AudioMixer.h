#pragma once

#include "engine/core/Assets.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace engine::frontend {

class SoundStream;

// A clip's sound as mono samples in [-1, 1].
struct ClipSamples {
    int frequency = 22050;
    std::vector<float> samples;
};

// Sounds by clip name: `<audio folder>/<name>.ogg` when it exists and decodes, otherwise a generated tone of the
// clip's length whose pitch comes from the name's hash. A file that does not decode is reported once and the tone
// used instead.
class ClipLibrary {
public:
    static constexpr float kMaxToneSeconds = 30.0f;
    static constexpr float kDefaultToneSeconds = 0.25f;  // clips that give no length

    explicit ClipLibrary(std::string audioFolder) : folder_(std::move(audioFolder)) {}
    const ClipSamples& Get(const AudioClip& clip);
    // The tone's frequency for a clip name, in Hz.
    static float ToneFrequency(const std::string& name);

private:
    bool LoadFile(const std::string& name, ClipSamples& out);
    std::string folder_;
    bool folderChecked_ = false, folderPresent_ = false;
    std::map<std::string, ClipSamples> clips_;
};

// Mixes the sources that sound now into 16-bit stereo at kRate: each source's main clip from its current time
// and each of its one-shots from theirs, at the source's live volume (times a one-shot's scale) and |pitch|,
// looping where the source loops. Paused and muted sources add nothing. The engine's clocks say where every
// sound is; the only state kept between calls is the limiter's gain.
//
// The sum is scaled by kHeadroom and then limited: a sample that would pass kCeiling lowers the gain at once
// (so no sample ever reaches it, however many sounds overlap) and the gain recovers over kReleaseSeconds.
class AudioMixer {
public:
    static constexpr int kRate = 44100;
    static constexpr float kHeadroom = 0.7f;
    static constexpr float kCeiling = 0.89f;  // about -1 dB of full scale
    static constexpr float kReleaseSeconds = 0.15f;

    explicit AudioMixer(ClipLibrary& clips) : clips_(clips) {}
    // Appends `frames` interleaved stereo frames.
    void Mix(const std::vector<AudioSource*>& sources, int frames, std::vector<int16_t>& out);
    // The same with the streams' sound on top (videos).
    void Mix(const std::vector<AudioSource*>& sources, const std::vector<SoundStream*>& streams, int frames,
             std::vector<int16_t>& out);

private:
    void AddVoice(const ClipSamples& s, float start, float rate, float volume, bool loop,
                  std::vector<float>& acc);
    ClipLibrary& clips_;
    std::vector<float> acc_;
    float gain_ = 1.0f;  // the limiter's
};

}  // namespace engine::frontend
