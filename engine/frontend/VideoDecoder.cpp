#include "engine/frontend/VideoDecoder.h"

#include "engine/frontend/PictureMemory.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::frontend {

namespace {

// Picture buffers of decoders that are gone, kept for the next one: a video that loops or is followed by the next
// chunk then neither maps fresh memory on its worker (page faults cost more than the conversion) nor frees the old
// pictures on the main thread. Giving buffers back never frees one; taking one frees those beyond the few kept, on
// the worker that takes.
class BufferPool {
public:
    static BufferPool& Get() {
        static BufferPool pool;
        return pool;
    }
    void Keep(std::vector<uint8_t>&& buffer) {
        if (buffer.capacity() == 0) return;
        std::lock_guard lock(mutex_);
        kept_.push_back(std::move(buffer));
    }
    // A buffer of `size` bytes, its old contents left in place.
    std::vector<uint8_t> Take(size_t size) {
        std::vector<std::vector<uint8_t>> dropped;
        std::vector<uint8_t> b;
        {
            std::lock_guard lock(mutex_);
            for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
                if (it->capacity() >= size) {
                    b = std::move(*it);
                    kept_.erase(std::next(it).base());
                    break;
                }
            while (kept_.size() > kMaxKept) {
                dropped.push_back(std::move(kept_.front()));
                kept_.erase(kept_.begin());
            }
        }
        b.resize(size);
        return b;
    }

private:
    static constexpr size_t kMaxKept = 8;
    std::mutex mutex_;
    std::vector<std::vector<uint8_t>> kept_;  // the last given back at the end
};

}  // namespace

struct VideoDecoder::Shared {
    ~Shared() {
        for (auto& p : pictures) {
            if (slots && p.ticket) slots->GiveBack(p.ticket);
            BufferPool::Get().Keep(std::move(p.rgba));
        }
        for (auto& b : spare) BufferPool::Get().Keep(std::move(b));
    }
    mutable std::mutex mutex;
    std::condition_variable wake;  // the worker waits here for room in the queue
    std::atomic<bool> stop{false};
    State state = State::Opening;
    std::string error;
    double length = 0.0, endTime = 0.0;
    int width = 0, height = 0;
    std::deque<VideoPicture> pictures;
    std::vector<VideoSoundChunk> sound;
    std::vector<std::vector<uint8_t>> spare;  // buffers to fill again
    std::shared_ptr<PictureSlots> slots;      // renderer memory lent for the pictures, when any
};

namespace {

constexpr int kMaxSpareBuffers = 8;
constexpr int kConvertAhead = 2;  // decoded pictures that may wait for the converter
constexpr int kMaxDecodeErrors = 12;  // packets in a row that do not decode
// A video whose pictures end this much before its declared length was cut short.
constexpr double kEndTolerance = 0.25;

// Copies `n` bytes with stores that go past the caches, for a reader on another core.
void StreamCopy(uint8_t* dst, const uint8_t* src, size_t n) {
#if defined(__SSE2__)
    size_t i = std::min(n, size_t((16 - (uintptr_t(dst) & 15)) & 15));
    std::memcpy(dst, src, i);
    for (; i + 16 <= n; i += 16)
        _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
    std::memcpy(dst + i, src + i, n - i);
#else
    std::memcpy(dst, src, n);
#endif
}

// Makes the streamed stores seen by the thread that is handed their data next.
void EndStreaming() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

char copiedMark;  // the `opaque` of a picture copied for the converter

// Those copies, kept across videos as the picture buffers are (a new copy's pages fault in one by one).
class CopyPool {
public:
    static CopyPool& Get() {
        static CopyPool pool;
        return pool;
    }
    ~CopyPool() {
        for (AVFrame* f : kept_) av_frame_free(&f);
    }
    // A kept copy of this size and format; null when none is.
    AVFrame* Take(int width, int height, int format) {
        std::lock_guard lock(mutex_);
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
            if ((*it)->width == width && (*it)->height == height && (*it)->format == format) {
                AVFrame* f = *it;
                kept_.erase(std::next(it).base());
                return f;
            }
        return nullptr;
    }
    // Frees the oldest beyond the few kept, on the worker that gives back.
    void Keep(AVFrame* f) {
        std::lock_guard lock(mutex_);
        kept_.push_back(f);
        while (kept_.size() > kMaxKept) {
            av_frame_free(&kept_.front());
            kept_.erase(kept_.begin());
        }
    }

private:
    static constexpr size_t kMaxKept = 6;
    std::mutex mutex_;
    std::vector<AVFrame*> kept_;
};

// A decoded picture the converter is done with.
void Release(AVFrame* f) {
    if (f->opaque == &copiedMark)
        CopyPool::Get().Keep(f);
    else
        av_frame_free(&f);
}

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

bool IsNetwork(const std::string& url) {
    auto lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

// Converts pictures to RGBA in horizontal bands, one on the calling thread and the others on helpers, so a large
// picture is not converted row after row on one core. Each band is scaled as a picture of its own, which gives the
// same pixels as the whole picture only where every row converts by itself: the picture is split only then.
class BandConverter {
public:
    BandConverter() = default;
    BandConverter(const BandConverter&) = delete;
    BandConverter& operator=(const BandConverter&) = delete;
    ~BandConverter() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : helpers_) t.join();
        for (auto& b : bands_) sws_freeContext(b.scale);
    }

    // `f` into `dst`, RGBA rows of `stride` bytes from the top; false when a band does not convert.
    bool Convert(AVFrame* f, uint8_t* dst, int stride) {
        Layout(f);
        std::unique_lock lock(mutex_);
        frame_ = f;
        dst_ = dst;
        stride_ = stride;
        next_ = 0;
        finished_ = 0;
        failed_ = false;
        lock.unlock();
        if (count_ > 1) wake_.notify_all();
        lock.lock();
        while (next_ < count_) {  // the helpers that are slow to wake leave their bands to this thread
            int i = next_++;
            lock.unlock();
            bool ok = ConvertBand(bands_[size_t(i)], f, dst, stride);
            lock.lock();
            failed_ = failed_ || !ok;
            ++finished_;
        }
        done_.wait(lock, [&] { return finished_ == count_; });
        frame_ = nullptr;
        return !failed_;
    }

private:
    struct Band {
        SwsContext* scale = nullptr;
        int y = 0, h = 0;
    };

    static bool RowsStandAlone(const AVPixFmtDescriptor* d, AVPixelFormat format, int height) {
        if (!d || height % 2 != 0) return false;
        if (d->flags & (AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_BITSTREAM)) return false;
        // Chroma shared by two rows: only the two-row converter of these keeps each pair to itself.
        return d->log2_chroma_h == 0 || format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVA420P;
    }

    // The bands for this picture's size and format, and helpers enough for them.
    void Layout(AVFrame* f) {
        if (f->width == width_ && f->height == height_ && f->format == format_) return;
        width_ = f->width;
        height_ = f->height;
        format_ = f->format;
        auto format = AVPixelFormat(f->format);
        const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(format);
        for (int& s : shift_) s = 0;
        if (d)
            for (int c = 1; c < std::min<int>(3, d->nb_components); ++c) shift_[d->comp[c].plane] = d->log2_chroma_h;
        int count = 1;
        if (RowsStandAlone(d, format, f->height)) {
            unsigned cores = std::max(1u, std::thread::hardware_concurrency());
            count = std::clamp(f->height / kMinBandRows, 1, std::min(kMaxBands, int(cores)));
        }
        std::lock_guard lock(mutex_);
        for (auto& b : bands_) sws_freeContext(b.scale);
        bands_.assign(size_t(count), Band{});
        // Even band heights, so no band starts between two rows that share their chroma.
        int rows = (f->height / count) & ~1;
        for (int i = 0; i < count; ++i) {
            bands_[size_t(i)].y = i * rows;
            bands_[size_t(i)].h = i + 1 < count ? rows : f->height - i * rows;
        }
        count_ = count;
        while (int(helpers_.size()) < count - 1) helpers_.emplace_back([this] { Help(); });
    }

    bool ConvertBand(Band& b, AVFrame* f, uint8_t* dst, int stride) {
        b.scale = sws_getCachedContext(b.scale, f->width, b.h, AVPixelFormat(f->format), f->width, b.h,
                                       AV_PIX_FMT_RGBA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (!b.scale) return false;
        const uint8_t* src[4] = {};
        for (int p = 0; p < 4; ++p)
            if (f->data[p]) src[p] = f->data[p] + ptrdiff_t(b.y >> shift_[p]) * f->linesize[p];
        uint8_t* out[4] = {dst + size_t(b.y) * size_t(stride), nullptr, nullptr, nullptr};
        int outStride[4] = {stride, 0, 0, 0};
        return sws_scale(b.scale, src, f->linesize, 0, b.h, out, outStride) > 0;
    }

    void Help() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || (frame_ && next_ < count_); });
            if (stop_) return;
            int i = next_++;
            AVFrame* f = frame_;
            uint8_t* dst = dst_;
            int stride = stride_;
            lock.unlock();
            bool ok = ConvertBand(bands_[size_t(i)], f, dst, stride);
            lock.lock();
            failed_ = failed_ || !ok;
            if (++finished_ == count_) done_.notify_all();
        }
    }

    static constexpr int kMaxBands = 4;
    static constexpr int kMinBandRows = 180;  // smaller pictures convert quickly enough on one thread

    std::vector<Band> bands_;
    int width_ = -1, height_ = -1, format_ = -1;
    int shift_[4] = {};  // how far each plane's rows are subsampled
    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    // The picture being converted (null between pictures), and its bands claimed and finished (under mutex_).
    AVFrame* frame_ = nullptr;
    uint8_t* dst_ = nullptr;
    int stride_ = 0;
    int count_ = 1, next_ = 0, finished_ = 0;
    bool failed_ = false, stop_ = false;
};

int Interrupted(void* opaque) { return static_cast<VideoDecoder::Shared*>(opaque)->stop ? 1 : 0; }

// Everything one run opened, released in one place.
struct Run {
    std::shared_ptr<VideoDecoder::Shared> shared;
    std::string url;
    double start = 0.0;
    VideoDecoderSettings settings;

    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoIndex = -1, audioIndex = -1;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    BandConverter convert;
    SwrContext* resample = nullptr;
    double origin = 0.0;        // the file's own start time, taken off every time
    double frameSeconds = 0.04;  // a picture's time on screen when the file does not say
    int64_t nextSample = -1;
    double lastEnd = 0.0;
    bool anyPicture = false;
    int decodeErrors = 0;
    // Decoded pictures waiting for the converter (under shared->mutex).
    std::deque<AVFrame*> decoded;
    bool copyPictures = false;  // hand the converter copies (see Hand)
    bool decodingOver = false, converterGone = false;
    std::thread converter;
    // Sound packets waiting for the sound thread, in order (under shared->mutex); a null one is the end.
    std::deque<AVPacket*> soundPackets;
    std::condition_variable soundWake;
    bool soundOver = false;
    std::thread sounder;
    AVFrame* soundFrame = nullptr;
    bool soundGivenUp = false;  // the sound thread's own

    ~Run() {
        for (AVFrame* f : decoded) Release(f);
        for (AVPacket* p : soundPackets) av_packet_free(&p);
        av_frame_free(&soundFrame);
        swr_free(&resample);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
    }

    void Fail(const std::string& why) {
        std::lock_guard lock(shared->mutex);
        if (shared->state == VideoDecoder::State::Failed) return;
        shared->state = VideoDecoder::State::Failed;
        shared->error = why;
    }

    bool Open() {
        format = avformat_alloc_context();
        if (!format) return Fail("out of memory opening " + url), false;
        format->interrupt_callback.callback = &Interrupted;
        format->interrupt_callback.opaque = shared.get();
        AVDictionary* options = nullptr;
        std::string timeout = std::to_string(int64_t(settings.ioTimeoutSeconds * 1e6));
        if (IsNetwork(url)) {
            av_dict_set(&options, "protocol_whitelist", "http,https,tcp,tls", 0);
            av_dict_set(&options, "rw_timeout", timeout.c_str(), 0);
            av_dict_set(&options, "timeout", timeout.c_str(), 0);
            av_dict_set(&options, "reconnect", "0", 0);
        } else {
            av_dict_set(&options, "protocol_whitelist", "file", 0);
        }
        int rc = avformat_open_input(&format, url.c_str(), nullptr, &options);
        av_dict_free(&options);
        if (rc < 0) return Fail("cannot open video " + url + ": " + AvError(rc)), false;
        if ((rc = avformat_find_stream_info(format, nullptr)) < 0)
            return Fail("cannot read video " + url + ": " + AvError(rc)), false;
        const AVCodec* vc = nullptr;
        videoIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &vc, 0);
        if (videoIndex < 0 || !vc) return Fail("no picture track in " + url), false;
        std::string why;
        if (!OpenCodec(vc, videoIndex, video, why)) return Fail(why), false;
        copyPictures = !(video->active_thread_type & FF_THREAD_FRAME);
        if (settings.sound) {
            const AVCodec* ac = nullptr;
            audioIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, videoIndex, &ac, 0);
            if (audioIndex >= 0 && (!ac || !OpenCodec(ac, audioIndex, audio, why))) {
                audioIndex = -1;  // pictures without sound are still a video
                avcodec_free_context(&audio);
            }
        }
        AVStream* vs = format->streams[videoIndex];
        // The pictures set the clock: their first one is time 0 (sound primed ahead of it starts before).
        if (vs->start_time != AV_NOPTS_VALUE)
            origin = vs->start_time * av_q2d(vs->time_base);
        else if (format->start_time != AV_NOPTS_VALUE)
            origin = double(format->start_time) / AV_TIME_BASE;
        AVRational rate = vs->avg_frame_rate.num > 0 ? vs->avg_frame_rate : vs->r_frame_rate;
        if (rate.num > 0 && rate.den > 0) frameSeconds = av_q2d(av_inv_q(rate));
        double length = format->duration != AV_NOPTS_VALUE && format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0.0;
        // The renderer makes its textures for the pictures once it knows their size, on the main thread: their
        // memory is faulted in here first, so making them costs that thread little.
        if (shared->slots && video->width > 0 && video->height > 0)
            PreparePictureMemory(size_t(video->width) * size_t(video->height) * 4, PictureSlots::kPerTexture);
        {
            std::lock_guard lock(shared->mutex);
            shared->length = length;
            shared->width = video->width;
            shared->height = video->height;
        }
        if (start > 0.0) {
            int64_t at = int64_t((start + origin) * AV_TIME_BASE);
            if ((rc = av_seek_frame(format, -1, at, AVSEEK_FLAG_BACKWARD)) < 0)
                return Fail("cannot seek in " + url + ": " + AvError(rc)), false;
        }
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        if (audio) soundFrame = av_frame_alloc();
        return packet && frame && (!audio || soundFrame);
    }

    bool OpenCodec(const AVCodec* codec, int index, AVCodecContext*& ctx, std::string& why) {
        ctx = avcodec_alloc_context3(codec);
        if (!ctx) return why = "out of memory opening " + url, false;
        avcodec_parameters_to_context(ctx, format->streams[index]->codecpar);
        ctx->thread_count = settings.threads;
        int rc = avcodec_open2(ctx, codec, nullptr);
        if (rc < 0) return why = "cannot decode " + url + ": " + AvError(rc), false;
        return true;
    }

    double Seconds(int64_t ts, AVRational base) const { return ts == AV_NOPTS_VALUE ? -1.0 : ts * av_q2d(base) - origin; }

    // Waits for room in the queue; false when asked to stop.
    bool WaitForRoom() {
        std::unique_lock lock(shared->mutex);
        shared->wake.wait(lock, [&] { return shared->stop || int(shared->pictures.size()) < settings.maxPictures; });
        return !shared->stop;
    }

    // Decode thread: hands a decoded picture to the converter, waiting while it has kConvertAhead to do. A codec
    // that decodes on this thread keeps its pictures in this core's caches, and another core reading them there
    // slows the decoding down by half: the converter is given a copy then, written past the caches.
    bool Hand() {
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stop || converterGone || int(decoded.size()) < kConvertAhead; });
            if (shared->stop || converterGone) return false;
        }
        AVFrame* f = copyPictures ? CopyOf(frame) : nullptr;
        if (!f) {
            if (!(f = av_frame_alloc())) return Fail("out of memory decoding " + url), false;
            av_frame_move_ref(f, frame);
        }
        {
            std::lock_guard lock(shared->mutex);
            decoded.push_back(f);
        }
        shared->wake.notify_all();
        return true;
    }

    // A copy of `src`, in a frame reused once converted; null when the format is not planes of rows.
    AVFrame* CopyOf(const AVFrame* src) {
        const auto format = AVPixelFormat(src->format);
        const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(format);
        if (!d || (d->flags & (AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_BITSTREAM))) return nullptr;
        AVFrame* c = CopyPool::Get().Take(src->width, src->height, src->format);
        if (!c) {
            if (!(c = av_frame_alloc())) return nullptr;
            c->width = src->width;
            c->height = src->height;
            c->format = src->format;
            if (av_frame_get_buffer(c, 0) < 0) {
                av_frame_free(&c);
                return nullptr;
            }
            c->opaque = &copiedMark;
        }
        for (int p = 0; p < 4 && src->data[p]; ++p) {
            int bytes = av_image_get_linesize(format, src->width, p);
            int rows = p == 1 || p == 2 ? AV_CEIL_RSHIFT(src->height, d->log2_chroma_h) : src->height;
            for (int y = 0; y < rows && bytes > 0; ++y)
                StreamCopy(c->data[p] + ptrdiff_t(y) * c->linesize[p], src->data[p] + ptrdiff_t(y) * src->linesize[p],
                           size_t(bytes));
        }
        EndStreaming();
        c->best_effort_timestamp = src->best_effort_timestamp;
        c->pkt_duration = src->pkt_duration;
        return c;
    }

    // Converter thread: converts pictures as they are decoded, until the decoding is over or the run stops.
    void ConvertAll() {
        for (;;) {
            AVFrame* f = nullptr;
            {
                std::unique_lock lock(shared->mutex);
                shared->wake.wait(lock, [&] { return shared->stop || !decoded.empty() || decodingOver; });
                if (shared->stop || decoded.empty()) break;
                f = decoded.front();
                decoded.pop_front();
            }
            shared->wake.notify_all();
            bool ok = Picture(f);
            Release(f);
            if (!ok) break;
        }
        std::lock_guard lock(shared->mutex);
        converterGone = true;
        shared->wake.notify_all();
    }

    bool Picture(AVFrame* f) {
        AVStream* vs = format->streams[videoIndex];
        double t = Seconds(f->best_effort_timestamp, vs->time_base);
        if (t < 0) t = anyPicture ? lastEnd : 0.0;
        double d = f->pkt_duration > 0 ? f->pkt_duration * av_q2d(vs->time_base) : frameSeconds;
        if (t + d <= start) return true;  // before the start asked for: skipped
        if (!WaitForRoom()) return false;
        VideoPicture p;
        p.time = t;
        p.duration = d;
        p.width = f->width;
        p.height = f->height;
        if (PictureSlots* slots = shared->slots.get()) {
            // Waits a little for a slot: one comes back each time a picture is shown, and a slot saves the copy.
            auto wait = std::chrono::milliseconds(std::clamp(int(d * 3000.0) + 10, 20, 500));
            PictureSlots::Lent lent;
            if (slots->Take(p.width, p.height, wait, lent)) {
                bool ok = convert.Convert(f, lent.pixels, int(lent.pitch));
                slots->Written(lent.ticket, ok);
                if (!ok) return Fail("cannot convert the pictures of " + url), false;
                p.ticket = lent.ticket;
                return Queue(std::move(p), t + d);
            }
        }
        const size_t size = size_t(p.width) * 4 * size_t(p.height);
        {
            std::lock_guard lock(shared->mutex);
            if (!shared->spare.empty()) {
                p.rgba = std::move(shared->spare.back());
                shared->spare.pop_back();
            }
        }
        if (p.rgba.capacity() >= size)
            p.rgba.resize(size);
        else
            p.rgba = BufferPool::Get().Take(size);
        // RGBA, rows from the top as they come (the texture says so).
        if (!convert.Convert(f, p.rgba.data(), p.width * 4))
            return Fail("cannot convert the pictures of " + url), false;
        return Queue(std::move(p), t + d);
    }

    bool Queue(VideoPicture&& p, double end) {
        lastEnd = std::max(lastEnd, end);
        std::lock_guard lock(shared->mutex);
        shared->pictures.push_back(std::move(p));
        if (!anyPicture && shared->state == VideoDecoder::State::Opening) shared->state = VideoDecoder::State::Ready;
        anyPicture = true;
        return true;
    }

    // Sound thread: decodes the sound packets as the reader passes them on, beside the pictures.
    void SoundAll() {
        for (;;) {
            AVPacket* p = nullptr;
            {
                std::unique_lock lock(shared->mutex);
                soundWake.wait(lock, [&] { return shared->stop || !soundPackets.empty() || soundOver; });
                if (shared->stop || soundPackets.empty()) return;
                p = soundPackets.front();
                soundPackets.pop_front();
            }
            bool last = !p;
            if (!soundGivenUp && avcodec_send_packet(audio, p) >= 0)
                while (!soundGivenUp && avcodec_receive_frame(audio, soundFrame) == 0) {
                    Sound(soundFrame);
                    av_frame_unref(soundFrame);
                }
            av_packet_free(&p);
            if (last) return;
        }
    }

    // Reader thread: passes a sound packet (null: the end) to the sound thread.
    void PassSound(AVPacket* from) {
        AVPacket* p = nullptr;
        if (from) {
            p = av_packet_alloc();
            if (!p) return;
            av_packet_move_ref(p, from);
        }
        {
            std::lock_guard lock(shared->mutex);
            soundPackets.push_back(p);
        }
        soundWake.notify_one();
    }

    void Sound(AVFrame* f) {
        if (!resample) {
            AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
            if (swr_alloc_set_opts2(&resample, &mono, AV_SAMPLE_FMT_FLT, settings.soundRate, &f->ch_layout,
                                    AVSampleFormat(f->format), f->sample_rate, 0, nullptr) < 0 ||
                swr_init(resample) < 0) {
                swr_free(&resample);
                soundGivenUp = true;  // the pictures go on without it
                return;
            }
        }
        if (nextSample < 0) {
            double t = Seconds(f->best_effort_timestamp, format->streams[audioIndex]->time_base);
            nextSample = int64_t(std::llround(std::max(0.0, t) * settings.soundRate));
        }
        VideoSoundChunk chunk;
        chunk.first = nextSample;
        chunk.samples.resize(size_t(swr_get_out_samples(resample, f->nb_samples)));
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(chunk.samples.data())};
        int n = swr_convert(resample, out, int(chunk.samples.size()), const_cast<const uint8_t**>(f->extended_data),
                            f->nb_samples);
        if (n <= 0) return;
        chunk.samples.resize(size_t(n));
        nextSample += n;
        std::lock_guard lock(shared->mutex);
        shared->sound.push_back(std::move(chunk));
    }

    // Sends one picture packet (null: the end) and hands every picture on; false when the run is over.
    bool Decode(AVPacket* pkt) {
        int rc = avcodec_send_packet(video, pkt);
        if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) {
            if (++decodeErrors > kMaxDecodeErrors)
                return Fail("cannot decode the pictures of " + url + ": " + AvError(rc)), false;
            return true;
        }
        for (;;) {
            rc = avcodec_receive_frame(video, frame);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) {
                if (++decodeErrors > kMaxDecodeErrors)
                    return Fail("cannot decode the pictures of " + url + ": " + AvError(rc)), false;
                return true;
            }
            decodeErrors = 0;
            bool ok = Hand();
            av_frame_unref(frame);
            if (!ok) return false;
        }
    }

    void Go() {
        if (!Open()) return;
        converter = std::thread([this] { ConvertAll(); });
        if (audio) sounder = std::thread([this] { SoundAll(); });
        bool finished = Demux();
        {
            std::lock_guard lock(shared->mutex);
            decodingOver = true;
            soundOver = true;
        }
        shared->wake.notify_all();
        soundWake.notify_all();
        converter.join();
        if (sounder.joinable()) sounder.join();
        if (!finished || shared->stop) return;
        if (!anyPicture) return Fail("no picture decoded from " + url);
        std::lock_guard lock(shared->mutex);
        if (shared->state == VideoDecoder::State::Failed) return;
        if (shared->length > 0 && lastEnd < shared->length - kEndTolerance) {
            shared->state = VideoDecoder::State::Failed;
            char what[96];
            std::snprintf(what, sizeof what, ": it ends at %.2f s of %.2f s", lastEnd, shared->length);
            shared->error = "the video " + url + " is cut short" + what;
            return;
        }
        shared->endTime = lastEnd;
        shared->state = VideoDecoder::State::Finished;
    }

    // Reads and decodes every packet; true when the video was read to its end.
    bool Demux() {
        for (;;) {
            if (shared->stop) return false;
            int rc = av_read_frame(format, packet);
            if (rc == AVERROR_EOF) break;
            if (rc < 0) {
                if (!shared->stop) Fail("cannot read video " + url + ": " + AvError(rc));
                return false;
            }
            bool ok = true;
            if (packet->stream_index == videoIndex)
                ok = Decode(packet);
            else if (packet->stream_index == audioIndex && audio)
                PassSound(packet);
            av_packet_unref(packet);
            if (!ok) return false;
        }
        if (!Decode(nullptr)) return false;
        if (audio) PassSound(nullptr);
        return true;
    }
};

// The threads that run decoders, kept once started: the next video then runs on a thread whose memory is already
// mapped (a new thread's allocations fault in page by page, which costs more than the decoding). A decoder that is
// let go leaves its run to end by itself; the runs still going are stopped and their threads joined at exit.
class Workers {
public:
    static Workers& Get() {
        static Workers w;
        return w;
    }
    void Start(std::unique_ptr<Run> run) {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(run));
        if (idle_ == 0)
            threads_.emplace_back([this] { Work(); });
        else
            wake_.notify_one();
    }

private:
    // The pools outlive the workers, whose last runs give their buffers back at exit.
    Workers() {
        BufferPool::Get();
        CopyPool::Get();
    }
    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
            jobs_.clear();
            for (VideoDecoder::Shared* s : running_) {
                s->stop = true;
                s->wake.notify_all();
            }
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [&] { return quit_ || !jobs_.empty(); });
            --idle_;
            if (quit_) return;
            std::unique_ptr<Run> run = std::move(jobs_.front());
            jobs_.pop_front();
            running_.push_back(run->shared.get());
            lock.unlock();
            run->Go();
            lock.lock();
            running_.erase(std::find(running_.begin(), running_.end(), run->shared.get()));
            lock.unlock();
            run.reset();  // FFmpeg's state goes on this thread
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::unique_ptr<Run>> jobs_;
    std::vector<VideoDecoder::Shared*> running_;
    std::vector<std::thread> threads_;
    int idle_ = 0;
    bool quit_ = false;
};

}  // namespace

VideoDecoder::VideoDecoder(std::string url, double startSeconds, VideoDecoderSettings settings,
                           std::shared_ptr<PictureSlots> slots)
    : shared_(std::make_shared<Shared>()) {
    shared_->slots = std::move(slots);
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });  // the reasons reach the engine's log instead
    auto run = std::make_unique<Run>();
    run->shared = shared_;
    run->url = std::move(url);
    run->start = std::max(0.0, startSeconds);
    run->settings = settings;
    run->settings.maxPictures = std::max(1, settings.maxPictures);
    Workers::Get().Start(std::move(run));
}

VideoDecoder::~VideoDecoder() {
    shared_->stop = true;
    shared_->wake.notify_all();
}

VideoDecoder::State VideoDecoder::GetState() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->state;
}

std::string VideoDecoder::GetError() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->error;
}

double VideoDecoder::GetLength() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->length;
}

int VideoDecoder::GetWidth() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->width;
}

int VideoDecoder::GetHeight() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->height;
}

double VideoDecoder::GetEndTime() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->endTime;
}

bool VideoDecoder::TakeDue(double time, VideoPicture& out) {
    std::vector<std::vector<uint8_t>> dropped;
    std::vector<uint64_t> passed;  // slots of pictures passed over
    bool any = false;
    {
        std::lock_guard lock(shared_->mutex);
        auto& q = shared_->pictures;
        while (!q.empty() && q.front().time <= time + kPictureDueSlack) {
            if (any) {
                dropped.push_back(std::move(out.rgba));
                if (out.ticket) passed.push_back(out.ticket);
            }
            out = std::move(q.front());
            q.pop_front();
            any = true;
        }
        for (auto& b : dropped)
            if (int(shared_->spare.size()) < kMaxSpareBuffers) shared_->spare.push_back(std::move(b));
            else BufferPool::Get().Keep(std::move(b));
    }
    for (uint64_t t : passed) shared_->slots->GiveBack(t);
    if (any) shared_->wake.notify_all();
    return any;
}

bool VideoDecoder::PeekNext(double& time) const {
    std::lock_guard lock(shared_->mutex);
    if (shared_->pictures.empty()) return false;
    time = shared_->pictures.front().time;
    return true;
}

void VideoDecoder::TakeSound(std::vector<VideoSoundChunk>& out) {
    std::lock_guard lock(shared_->mutex);
    for (auto& c : shared_->sound) out.push_back(std::move(c));
    shared_->sound.clear();
}

void VideoDecoder::Recycle(std::vector<uint8_t>&& buffer) {
    if (buffer.capacity() == 0) return;
    std::lock_guard lock(shared_->mutex);
    if (int(shared_->spare.size()) < kMaxSpareBuffers)
        shared_->spare.push_back(std::move(buffer));
    else
        BufferPool::Get().Keep(std::move(buffer));  // not freed here, on the main thread
}

}  // namespace engine::frontend
