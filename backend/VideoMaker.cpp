/*
 * Draws simple clips in code and encodes them to MP4 with FFmpeg. ForMedia looks a name up in its
 * cache, ForName turns the name into a ClipSpec, and Mp4 has Encode write the clip to a temporary
 * file and returns the bytes. Inside Encode, Frame paints each picture as RGB, ToYuv420 converts
 * it and the shorter Encode overload passes it through the codec to the muxer; sound is computed
 * in place. A failing step gives an empty string, with its reason in error when the caller passed
 * one.
 */
#include "backend/VideoMaker.h"

#include "backend/ReadFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <numbers>

namespace backend {
namespace {

struct Rgb {
    int r, g, b;
};

// k is the quadrant, 1 for right plus 2 for bottom. hue shifts one channel by 0 to 120: hue 10
// leaves 3, so v is 60 and the top left block is 200, 120, 60.
Rgb BlockColour(uint32_t hue, int k) {
    int v = int(hue % 7u) * 20;
    switch (k) {
        case 0: return {200, 60 + v, 60};
        case 1: return {60, 200, 60 + v};
        case 2: return {60 + v, 60, 200};
        default: return {220, 200, 60 + v};
    }
}

// At least one frame, so a very short clip still has a picture.
int Frames(const ClipSpec& s) { return std::max(1, int(std::lround(s.seconds * s.fps))); }

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Owns what one encoding run opened.
struct Encoder {
    AVFormatContext* out = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    // Runs on each early return too. The free functions accept null, so a run that stopped halfway
    // is released the same way; pb is null when the file was not opened or is closed already.
    ~Encoder() {
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        av_frame_free(&frame);
        av_packet_free(&packet);
        if (out) {
            if (out->pb) avio_closep(&out->pb);
            avformat_free_context(out);
        }
    }
};

// Sends `f` (null: flush) and writes every packet that comes out.
int Encode(Encoder& e, AVCodecContext* ctx, AVStream* st, AVFrame* f) {
    int rc = avcodec_send_frame(ctx, f);
    if (rc < 0) return rc;
    for (;;) {
        rc = avcodec_receive_packet(ctx, e.packet);
        // EAGAIN means the encoder wants more input, EOF that a flush has given up its last
        // packet; both are a normal end.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return 0;
        if (rc < 0) return rc;
        // The muxer may pick another time base when it writes the header, so the stream's own is
        // read here.
        av_packet_rescale_ts(e.packet, ctx->time_base, st->time_base);
        e.packet->stream_index = st->index;
        rc = av_interleaved_write_frame(e.out, e.packet);
        if (rc < 0) return rc;
    }
}

// Expects even w and h and a frame whose buffers are already allocated. Rows are addressed through
// linesize, which may exceed the width because of padding.
void ToYuv420(const std::vector<uint8_t>& rgb, int w, int h, AVFrame* f) {
    auto at = [&](int x, int y, int c) { return double(rgb[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]); };
    // A clip's rows repeat (flat blocks): a row like the one above converts to the same bytes, so it is copied.
    const size_t stride = size_t(w) * 3;
    auto sameRows = [&](int y, int n) { return std::memcmp(&rgb[size_t(y) * stride], &rgb[size_t(y - n) * stride], stride * size_t(n)) == 0; };
    for (int y = 0; y < h; ++y) {
        uint8_t* out = f->data[0] + y * f->linesize[0];
        if (y > 0 && sameRows(y, 1)) {
            std::memcpy(out, out - f->linesize[0], size_t(w));
            continue;
        }
        for (int x = 0; x < w; ++x) {
            double r = at(x, y, 0), g = at(x, y, 1), b = at(x, y, 2);
            // The weights add up to 219, so black becomes 16 and white 235.
            out[x] = uint8_t(std::lround(16.0 + (65.481 * r + 128.553 * g + 24.966 * b) / 255.0));
        }
    }
    // One chroma row covers two picture rows, hence the comparison of rows 2y and 2y + 1 with the
    // pair above.
    for (int y = 0; y < h / 2; ++y) {
        if (y > 0 && sameRows(2 * y, 2)) {
            for (int plane : {1, 2})
                std::memcpy(f->data[plane] + y * f->linesize[plane], f->data[plane] + (y - 1) * f->linesize[plane], size_t(w / 2));
            continue;
        }
        for (int x = 0; x < w / 2; ++x) {
            double r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                r += at(2 * x + k % 2, 2 * y + k / 2, 0);
                g += at(2 * x + k % 2, 2 * y + k / 2, 1);
                b += at(2 * x + k % 2, 2 * y + k / 2, 2);
            }
            r /= 4, g /= 4, b /= 4;
            // Each set of chroma weights sums to 0, so greys land on 128.
            f->data[1][y * f->linesize[1] + x] = uint8_t(std::lround(128.0 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255.0));
            f->data[2][y * f->linesize[2] + x] = uint8_t(std::lround(128.0 + (112.0 * r - 93.786 * g - 18.214 * b) / 255.0));
        }
    }
}

std::string Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return {};
}

std::string Encode(const ClipSpec& spec, const std::string& path, std::string* error) {
    // Written as !(seconds > 0) so that NaN is refused too. Odd sizes are refused because chroma
    // has half the width and height.
    if (spec.width < 16 || spec.height < 16 || spec.width % 2 || spec.height % 2 || spec.fps <= 0 || !(spec.seconds > 0))
        return Fail(error, "bad clip size, rate or length");
    Encoder e;
    // The format is named outright, as the temporary path has no extension to tell it from.
    int rc = avformat_alloc_output_context2(&e.out, nullptr, "mp4", path.c_str());
    if (rc < 0 || !e.out) return Fail(error, "no mp4 muxer: " + AvError(rc));
    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();

    const AVCodec* vc = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!vc) return Fail(error, "no MPEG-4 encoder");
    e.video = avcodec_alloc_context3(vc);
    e.video->width = spec.width;
    e.video->height = spec.height;
    e.video->time_base = AVRational{1, spec.fps};
    e.video->framerate = AVRational{spec.fps, 1};
    e.video->pix_fmt = AV_PIX_FMT_YUV420P;
    // A key frame about every half second: 25 fps gives 12, and 1 fps is raised from 0 to 1.
    e.video->gop_size = std::max(1, spec.fps / 2);
    e.video->max_b_frames = 0;
    // Asks for a fixed quantiser instead of a target bit rate; FF_QP2LAMBDA converts the 3 to the
    // units the field uses.
    e.video->flags |= AV_CODEC_FLAG_QSCALE;
    e.video->global_quality = FF_QP2LAMBDA * 3;
    // MP4 keeps the codec setup in its header rather than in the packets, and the encoder has to
    // know this before it is opened.
    if (e.out->oformat->flags & AVFMT_GLOBALHEADER) e.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((rc = avcodec_open2(e.video, vc, nullptr)) < 0) return Fail(error, "video encoder: " + AvError(rc));
    e.videoStream = avformat_new_stream(e.out, nullptr);
    avcodec_parameters_from_context(e.videoStream->codecpar, e.video);
    e.videoStream->time_base = e.video->time_base;

    const int rate = 44100;
    if (spec.toneHz > 0) {
        const AVCodec* ac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!ac) return Fail(error, "no AAC encoder");
        e.audio = avcodec_alloc_context3(ac);
        e.audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        e.audio->sample_rate = rate;
        av_channel_layout_default(&e.audio->ch_layout, 1);
        e.audio->bit_rate = 64000;
        e.audio->time_base = AVRational{1, rate};
        if (e.out->oformat->flags & AVFMT_GLOBALHEADER) e.audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((rc = avcodec_open2(e.audio, ac, nullptr)) < 0) return Fail(error, "audio encoder: " + AvError(rc));
        e.audioStream = avformat_new_stream(e.out, nullptr);
        avcodec_parameters_from_context(e.audioStream->codecpar, e.audio);
        e.audioStream->time_base = e.audio->time_base;
    }

    if ((rc = avio_open(&e.out->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0) return Fail(error, "cannot write: " + AvError(rc));
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "faststart", 0);
    av_dict_set(&options, "use_editlist", "0", 0);  // with an edit list, readers drop the last picture
    rc = avformat_write_header(e.out, &options);
    av_dict_free(&options);
    if (rc < 0) return Fail(error, "mp4 header: " + AvError(rc));

    const int frames = Frames(spec);
    const int64_t samples = e.audio ? int64_t(std::llround(spec.seconds * rate)) : 0;
    const int chunk = e.audio && e.audio->frame_size > 0 ? e.audio->frame_size : 1024;
    std::vector<uint8_t> rgb;
    int n = 0;
    int64_t sample = 0;
    // Interleaves by time, taking whichever stream is behind. At 25 fps with chunks of 1024
    // samples, picture 0 is followed by two chunks, as picture 1 is due at 0.04 s and the chunks
    // end at 0.023 and 0.046. Without audio, samples is 0 and each round is a picture.
    while (n < frames || sample < samples) {
        bool videoNext = n < frames && (sample >= samples || double(n) / spec.fps <= double(sample) / rate);
        // The encoder may still hold the last buffer, so the frame lets go of it and gets a new
        // one each round.
        av_frame_unref(e.frame);
        if (videoNext) {
            e.frame->format = AV_PIX_FMT_YUV420P;
            e.frame->width = spec.width;
            e.frame->height = spec.height;
            if ((rc = av_frame_get_buffer(e.frame, 0)) < 0) return Fail(error, "frame: " + AvError(rc));
            VideoMaker::Frame(spec, n, rgb);
            ToYuv420(rgb, spec.width, spec.height, e.frame);
            e.frame->pts = n;
            e.frame->quality = e.video->global_quality;
            if ((rc = Encode(e, e.video, e.videoStream, e.frame)) < 0) return Fail(error, "video: " + AvError(rc));
            ++n;
        } else {
            int count = int(std::min<int64_t>(chunk, samples - sample));
            e.frame->format = AV_SAMPLE_FMT_FLTP;
            e.frame->sample_rate = rate;
            av_channel_layout_default(&e.frame->ch_layout, 1);
            e.frame->nb_samples = count;
            if ((rc = av_frame_get_buffer(e.frame, 0)) < 0) return Fail(error, "frame: " + AvError(rc));
            auto* out = reinterpret_cast<float*>(e.frame->data[0]);
            const double fade = 0.005 * rate;
            for (int i = 0; i < count; ++i) {
                double k = double(sample + i);
                // Rises from 0 at the first sample over 220.5 samples (5 ms) and falls to 0 at the
                // last, which avoids clicks.
                double env = std::min({1.0, k / fade, double(samples - 1 - (sample + i)) / fade});
                out[i] = float(0.5 * std::max(0.0, env) * std::sin(2.0 * std::numbers::pi * spec.toneHz * k / rate));
            }
            e.frame->pts = sample + e.audio->initial_padding;  // the encoder's priming lands before 0, not below it
            if ((rc = Encode(e, e.audio, e.audioStream, e.frame)) < 0) return Fail(error, "audio: " + AvError(rc));
            sample += count;
        }
    }
    // A null frame drains what an encoder still holds; this has to come before the trailer, which
    // writes the index.
    if ((rc = Encode(e, e.video, e.videoStream, nullptr)) < 0) return Fail(error, "video: " + AvError(rc));
    if (e.audio && (rc = Encode(e, e.audio, e.audioStream, nullptr)) < 0) return Fail(error, "audio: " + AvError(rc));
    if ((rc = av_write_trailer(e.out)) < 0) return Fail(error, "mp4 index: " + AvError(rc));
    // Closing flushes buffered output, so the file is complete before it is read back. It also
    // sets pb to null, which keeps the destructor from closing it again.
    avio_closep(&e.out->pb);

    return ReadWholeFile(path).value_or(std::string());
}

}  // namespace

// Paints frame n, counted from 0: four colour blocks, a white bar that crosses from left to right
// over the clip, and up to index + 1 black squares near the top, as many as fit. rgb is sized here
// and can be reused between calls.
void VideoMaker::Frame(const ClipSpec& spec, int n, std::vector<uint8_t>& rgb) {
    const int w = spec.width, h = spec.height, frames = Frames(spec);
    rgb.assign(size_t(w) * size_t(h) * 3, 0);
    const int bar = std::max(8, (w / 24) & ~7);
    // Rounded down to even so that the bar's edge falls between chroma samples; a single frame
    // would divide by zero, so it gets 0. At width 640 the bar is 24 wide and ends at 616.
    const int barX = frames > 1 ? ((w - bar) * n / (frames - 1)) & ~1 : 0;
    const int mark = std::max(8, (h / 12) & ~1);
    // At height 360 mark is 30, and rows 0, 30, 60 and 180 are painted while the rest are copied
    // from above. Anything new that varies by row has to enter kind as well, or copied rows would
    // miss it.
    auto kind = [&](int y) { return (y >= h / 2) + 2 * (y >= mark && y < 2 * mark); };  // rows of one kind are alike
    const size_t stride = size_t(w) * 3;
    for (int y = 0; y < h; ++y) {
        if (y > 0 && kind(y) == kind(y - 1)) {
            std::memcpy(&rgb[size_t(y) * stride], &rgb[size_t(y - 1) * stride], stride);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            Rgb c = BlockColour(spec.hue, (x >= w / 2) + 2 * (y >= h / 2));
            if (x >= barX && x < barX + bar) c = {255, 255, 255};
            // Squares and gaps are both mark wide: with mark 30, x 30 to 59 is square 0 and 90 to
            // 119 square 1. The test x >= mark is needed because division truncates toward 0,
            // giving 0 left of the first square too.
            int i = (x - mark) / (2 * mark);
            if (y >= mark && y < 2 * mark && x >= mark && (x - mark) % (2 * mark) < mark && i <= spec.index) c = {0, 0, 0};
            uint8_t* p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b);
        }
    }
}

std::string VideoMaker::Mp4(const ClipSpec& spec, std::string* error) {
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
    std::string pattern = (std::filesystem::temp_directory_path() / "hospital-clip-XXXXXX").string();
    // Creates the file and writes its unique name into pattern; the muxer opens the file by that
    // name, so the descriptor is closed at once.
    int fd = mkstemp(pattern.data());
    if (fd < 0) return Fail(error, "no temporary file");
    close(fd);
    std::string bytes = Encode(spec, pattern, error);
    std::error_code ec;
    // The error_code form reports a failed delete without throwing, so the finished clip is still
    // returned.
    std::filesystem::remove(pattern, ec);
    return bytes;
}

ClipSpec VideoMaker::ForName(const std::string& name) {
    ClipSpec s;
    int id = 0, k = 0, used = 0;
    // %n stores how many characters were read and does not add to the count of 2. It is reached
    // only if .mp4 matched, and comparing it with the size refuses trailing text: video_3_1.mp4
    // reads 13 of 13, giving hue 3, index 1 and 495 Hz.
    if (std::sscanf(name.c_str(), "video_%d_%d.mp4%n", &id, &k, &used) == 2 && size_t(used) == name.size() && id >= 0 &&
        k >= 0) {
        s.hue = uint32_t(id);
        s.index = k;
        s.toneHz = 330.0 + 55.0 * (id % 8);
        return s;
    }
    s.hue = uint32_t(std::hash<std::string>{}(name));
    if (name.rfind("splash_", 0) == 0) {
        s.width = 640;
        s.height = 360;
        s.seconds = 3.0;
        s.toneHz = 523.25;
    }
    return s;
}

std::string VideoMaker::ForMedia(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::string> made;
    {
        std::lock_guard lock(mutex);
        if (auto it = made.find(name); it != made.end()) return it->second;
    }
    // Encoding runs outside the lock so that a slow clip does not hold up other names. Two threads
    // may then make the same clip; emplace keeps the first and both return that one.
    std::string bytes = Mp4(ForName(name));
    std::lock_guard lock(mutex);
    return made.emplace(name, std::move(bytes)).first->second;
}

}  // namespace backend
