/*
 * Turns playing sources into 16-bit stereo samples. ClipLibrary::Get returns a clip's mono samples
 * from its cache, decodes an Ogg Vorbis file held in memory, or computes a sine tone.
 * AudioMixer::Mix clears acc_, lets AddVoice and the streams add to it, then scales and limits the
 * sum into the caller's buffer. Because gain_ carries over between calls, blocks have to be mixed
 * in the order they are played.
 */
#include "engine/frontend/AudioMixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/frontend/SoundStreams.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace engine::frontend {
namespace {

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

struct Memory {
    const std::string* bytes;
    size_t at = 0;
};

// vorbisfile calls this like fread: a request past the end is cut to the bytes left, and 0 means
// the data has ended.
size_t ReadMem(void* dst, size_t size, size_t n, void* src) {
    auto* m = static_cast<Memory*>(src);
    size_t want = size * n, left = m->bytes->size() - m->at, k = std::min(want, left);
    std::memcpy(dst, m->bytes->data() + m->at, k);
    m->at += k;
    return size ? k / size : 0;
}
// A target outside the data is refused and leaves the position alone; the end itself is allowed,
// so the length can be found by seeking there.
int SeekMem(void* src, ogg_int64_t off, int whence) {
    auto* m = static_cast<Memory*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m->at) : ogg_int64_t(m->bytes->size());
    ogg_int64_t to = base + off;
    if (to < 0 || to > ogg_int64_t(m->bytes->size())) return -1;
    m->at = size_t(to);
    return 0;
}
long TellMem(void* src) { return long(static_cast<Memory*>(src)->at); }

// LoadFile pastes the name into a path, so separators and ".." are refused to stay inside the
// folder.
bool PlainName(const std::string& n) {
    if (n.empty() || n.find("..") != std::string::npos) return false;
    for (unsigned char c : n)
        if (c == '/' || c == '\\' || c < 0x20) return false;
    return true;
}

}  // namespace

// The remainder is 0 to 660, so tones lie between 330 and 990 Hz.
float ClipLibrary::ToneFrequency(const std::string& name) { return 330.0f + float(Hash(name) % 661u); }

bool ClipLibrary::LoadFile(const std::string& name, ClipSamples& out) {
    if (!folderChecked_) {
        folderChecked_ = true;
        std::error_code ec;
        folderPresent_ = std::filesystem::is_directory(folder_, ec);
        if (!folderPresent_) Debug::Log("No audio folder at " + folder_ + ": playing generated tones");
    }
    if (!folderPresent_ || !PlainName(name)) return false;
    std::string path = folder_ + "/" + name + ".ogg";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    auto bytes = Files::ReadFile(path);
    if (!bytes) return false;
    Memory mem{&*bytes};
    OggVorbis_File vf;
    // There is no close callback because the bytes belong to this function and outlive vf.
    ov_callbacks cb{ReadMem, SeekMem, nullptr, TellMem};
    if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) {
        Debug::LogWarning("Audio " + path + " does not decode: playing a tone");
        return false;
    }
    vorbis_info* info = ov_info(&vf, -1);
    int channels = info ? std::max(1, info->channels) : 1;
    out.frequency = info ? int(info->rate) : 22050;
    out.samples.clear();
    bool ok = true;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            ok = false;
            break;
        }
        for (long i = 0; i < n; ++i) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) sum += pcm[c][i];
            out.samples.push_back(sum / float(channels));
        }
        // Past 120 seconds (30 * 4) decoding stops, and what was read so far becomes the clip.
        if (out.samples.size() > size_t(kMaxToneSeconds * 4 * float(out.frequency))) break;
    }
    ov_clear(&vf);
    if (!ok || out.samples.empty() || out.frequency <= 0) {
        Debug::LogWarning("Audio " + path + " does not decode: playing a tone");
        return false;
    }
    return true;
}

// References stay valid as long as the library lives, since map nodes do not move and nothing is
// erased. The first clip asked for under a name fixes that name's sound, tone length included.
const ClipSamples& ClipLibrary::Get(const AudioClip& clip) {
    auto it = clips_.find(clip.name);
    if (it != clips_.end()) return it->second;
    ClipSamples s;
    if (!LoadFile(clip.name, s)) {
        s = ClipSamples{};
        float length = clip.length > 0 ? std::min(clip.length, kMaxToneSeconds) : kDefaultToneSeconds;
        size_t n = size_t(length * float(s.frequency));
        float f = ToneFrequency(clip.name);
        s.samples.resize(n);
        const float attack = 0.005f * float(s.frequency), release = 0.02f * float(s.frequency);
        for (size_t i = 0; i < n; ++i) {
            // At 22050 Hz the rise takes about 110 samples and the fall 441, so the tone starts
            // and ends near zero without a click.
            float env = std::min({1.0f, float(i) / attack, float(n - i) / release});
            s.samples[i] = 0.3f * env * std::sin(6.2831853f * f * float(i) / float(s.frequency));
        }
    }
    return clips_.emplace(clip.name, std::move(s)).first->second;
}

void AudioMixer::AddVoice(const ClipSamples& s, float start, float rate, float volume, bool loop,
                          std::vector<float>& acc) {
    if (s.samples.empty() || volume <= 0.0f || !(rate > 0.0f) || !std::isfinite(start)) return;
    // The sound's own length (a file may differ from the manifest's length: the file wins).
    double length = double(s.samples.size()) / double(s.frequency);
    double t = start;
    // The position t is in seconds of the clip. A 22050 Hz clip at rate 1 advances half a sample
    // per output frame, so every other frame falls midway between two samples.
    const double step = double(rate) / double(kRate);
    for (size_t i = 0; i < acc.size(); ++i, t += step) {
        if (t >= length) {
            if (!loop) break;
            t = std::fmod(t, length);
        }
        double x = t * double(s.frequency);
        size_t k = size_t(x);
        if (k >= s.samples.size()) break;
        // The last sample blends into the first when looping, otherwise into silence.
        float a = s.samples[k], b = k + 1 < s.samples.size() ? s.samples[k + 1] : (loop ? s.samples[0] : 0.0f);
        float f = float(x - double(k));
        acc[i] += (a + (b - a) * f) * volume;
    }
}

void AudioMixer::Mix(const std::vector<AudioSource*>& sources, int frames, std::vector<int16_t>& out) {
    Mix(sources, {}, frames, out);
}

void AudioMixer::Mix(const std::vector<AudioSource*>& sources, const std::vector<SoundStream*>& streams, int frames,
                     std::vector<int16_t>& out) {
    if (frames <= 0) return;
    acc_.assign(size_t(frames), 0.0f);
    for (AudioSource* src : sources) {
        if (!src || src->IsPaused() || src->GetMute()) continue;
        float rate = std::fabs(src->GetPitch());
        float volume = src->GetVolume();
        if (const auto& clip = src->GetClip(); clip && src->IsMainClipPlaying())
            AddVoice(clips_.Get(*clip), src->GetTime(), rate, volume, src->GetLoop(), acc_);
        for (const auto& shot : src->GetOneShots())
            if (shot.clip) AddVoice(clips_.Get(*shot.clip), shot.time, rate, volume * shot.volumeScale, false, acc_);
    }
    for (const SoundStream* stream : streams)
        if (stream) stream->MixInto(acc_);
    out.reserve(out.size() + size_t(frames) * 2);
    // The share of the remaining gap that the gain regains per frame, about 0.00015; after
    // kReleaseSeconds some 63% of the gap is closed.
    const float release = 1.0f - std::exp(-1.0f / (kReleaseSeconds * float(kRate)));
    for (float v : acc_) {
        v *= kHeadroom;
        float level = std::fabs(v);
        float target = level > kCeiling && std::isfinite(level) ? kCeiling / level : 1.0f;
        // A broken sum becomes silence and leaves the gain where it was; otherwise a NaN would
        // stay in gain_ for good.
        if (!std::isfinite(v)) v = 0.0f, target = gain_;
        // A sum of 2.0 scales to 1.4, so the gain falls at once to 0.89 / 1.4, about 0.64.
        if (target < gain_) gain_ = target;
        else gain_ += (target - gain_) * release;
        auto s = int16_t(std::lround(std::clamp(v * gain_, -kCeiling, kCeiling) * 32767.0f));
        out.push_back(s);
        out.push_back(s);
    }
}

}  // namespace engine::frontend
