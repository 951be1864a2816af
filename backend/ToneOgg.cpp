/*
 * Synthesises a sine tone in memory and runs it through libvorbis and libogg. Samples go into the
 * analysis state and come out as blocks, then packets, then Ogg pages, and Append adds each page's
 * header and body to the result. The name sets the pitch, the title tag and the stream's serial
 * number. Setup runs from info to stream, and the teardown at the end goes the opposite way.
 */
#include "backend/ToneOgg.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace backend {
namespace {

void Append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

}  // namespace

std::string ToneOgg::Make(const std::string& name) {
    const size_t h = std::hash<std::string>{}(name);
    // A remainder of 10, say, gives 330 + 150 = 480 Hz.
    const double frequency = 330.0 + double(h % 48) * 15.0;  // 330 to 1035 Hz
    // Masked to 31 bits so that the cast to the int serial number keeps it non-negative.
    const long seed = static_cast<long>(h & 0x7fffffff);

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kRate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("vorbis encoder refused its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", name.c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(seed));

    std::string out;
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    // Flushing closes the page after the three headers, as the format wants audio data to begin on
    // a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    // 0.3 s at 22050 Hz is 6615 samples: six chunks of 1024, one of 471, then an empty round that
    // ends the stream.
    const int total = static_cast<int>(kRate * kSeconds);
    const double pi = 3.14159265358979323846;
    int written = 0;
    bool eos = false;
    while (!eos) {
        const int n = written < total ? std::min(1024, total - written) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, n);
            for (int i = 0; i < n; ++i) {
                const double t = double(written + i) / kRate;
                const double fade = std::min(1.0, std::min(t, kSeconds - t) / 0.02);  // no clicks at the ends
                buffer[0][i] = static_cast<float>(0.4 * fade * std::sin(2.0 * pi * frequency * t));
            }
            written += n;
        }
        vorbis_analysis_wrote(&dsp, n);  // 0 marks the end of the stream
        // One chunk can yield no block or several, as the encoder buffers, so each stage is
        // drained before more samples go in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (!eos && ogg_stream_pageout(&stream, &page) != 0) {
                    Append(out, page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        // If pageout left the last packets in an unfinished page, flush forces them out; eos is
        // then set regardless, or the loop would not end.
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&stream, &page) != 0) {
                Append(out, page);
                if (ogg_page_eos(&page)) eos = true;
            }
            eos = true;
        }
    }
    // The dsp state refers to info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace backend
