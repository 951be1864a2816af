/*
 * Measures an OGG Vorbis stream held in memory without decoding its audio. Probe hands vorbisfile
 * a cursor over the caller's bytes, which Read, Seek and Tell move and report like a file.
 */
#include "engine/net/OggVorbis.h"

#include <vorbis/vorbisfile.h>

#include <cstring>

namespace engine::net {
namespace {

struct Memory {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    if (size == 0) return 0;
    const std::size_t wanted = size * count;
    // Cannot underflow, since Seek keeps position within 0 to size. At the end n is 0, which
    // vorbisfile takes as end of file.
    const std::size_t n = std::min(wanted, m->size - m->position);
    std::memcpy(out, m->data + m->position, n);
    m->position += n;
    return n / size;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m->position) : ogg_int64_t(m->size);
    const ogg_int64_t target = base + offset;
    // Landing exactly on size is allowed, as vorbisfile seeks to the end to find the length. With
    // 100 bytes, SEEK_END and -10 give 90; +1 is refused.
    if (target < 0 || target > ogg_int64_t(m->size)) return -1;
    m->position = static_cast<std::size_t>(target);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->position); }

}  // namespace

bool OggVorbis::Probe(const std::uint8_t* data, std::size_t size, OggVorbisInfo& out, std::string& error) {
    if (!data || size == 0) {
        error = "empty audio data";
        return false;
    }
    Memory memory{data, size, 0};
    OggVorbis_File file;
    // The null close callback leaves the bytes with the caller.
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) {
        error = "not an OGG Vorbis stream";
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const ogg_int64_t samples = ov_pcm_total(&file, -1);
    const double seconds = ov_time_total(&file, -1);
    if (!info || samples < 0 || seconds < 0) {
        ov_clear(&file);
        error = "OGG Vorbis stream has no readable length";
        return false;
    }
    // info points into file's own data, so its values are copied out before ov_clear frees it.
    out.channels = info->channels;
    out.frequency = static_cast<int>(info->rate);
    out.samples = samples;
    out.length = static_cast<float>(seconds);
    ov_clear(&file);
    return true;
}

}  // namespace engine::net
