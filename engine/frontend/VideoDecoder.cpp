#include "engine/frontend/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine::frontend {

struct VideoDecoder::Shared {
    mutable std::mutex mutex;
    std::condition_variable wake;  // the worker waits here for room in the queue
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    State state = State::Opening;
    std::string error;
    double length = 0.0, endTime = 0.0;
    int width = 0, height = 0;
    std::deque<VideoPicture> pictures;
    std::vector<VideoSoundChunk> sound;
    std::vector<std::vector<uint8_t>> spare;  // buffers to fill again
};

namespace {

constexpr int kMaxSpareBuffers = 8;
constexpr int kConvertAhead = 2;  // decoded pictures that may wait for the converter
constexpr int kMaxDecodeErrors = 12;  // packets in a row that do not decode
// A video whose pictures end this much before its declared length was cut short.
constexpr double kEndTolerance = 0.25;
// A picture due exactly when the clock gets there is shown, whatever the rounding of either.
constexpr double kDueSlack = 1e-6;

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

// Threads of decoders that were let go; joined once they have ended, and all of them when the program ends.
class Reaper {
public:
    static Reaper& Get() {
        static Reaper r;
        return r;
    }
    void Adopt(std::thread t, std::shared_ptr<VideoDecoder::Shared> s) {
        std::lock_guard lock(mutex_);
        JoinEnded();
        threads_.push_back({std::move(t), std::move(s)});
    }
    void Sweep() {
        std::lock_guard lock(mutex_);
        JoinEnded();
    }
    ~Reaper() {
        for (auto& e : threads_) {
            e.shared->stop = true;
            e.shared->wake.notify_all();
            if (e.thread.joinable()) e.thread.join();
        }
    }

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<VideoDecoder::Shared> shared;
    };
    void JoinEnded() {
        for (auto it = threads_.begin(); it != threads_.end();) {
            if (it->shared->done) {
                if (it->thread.joinable()) it->thread.join();
                it = threads_.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::mutex mutex_;
    std::vector<Entry> threads_;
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
    SwsContext* scale = nullptr;
    SwrContext* resample = nullptr;
    double origin = 0.0;        // the file's own start time, taken off every time
    double frameSeconds = 0.04;  // a picture's time on screen when the file does not say
    int64_t nextSample = -1;
    double lastEnd = 0.0;
    bool anyPicture = false;
    int decodeErrors = 0;
    // Decoded pictures waiting for the converter (under shared->mutex).
    std::deque<AVFrame*> decoded;
    bool decodingOver = false, converterGone = false;
    std::thread converter;

    ~Run() {
        for (AVFrame* f : decoded) av_frame_free(&f);
        sws_freeContext(scale);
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
        return packet && frame;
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

    // The decoded frame into `p` as RGBA, rows from the top as they come (the texture says so).
    bool Convert(VideoPicture& p, AVFrame* f) {
        scale = sws_getCachedContext(scale, f->width, f->height, AVPixelFormat(f->format), p.width, p.height,
                                     AV_PIX_FMT_RGBA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (!scale) return false;
        uint8_t* dst[4] = {p.rgba.data(), nullptr, nullptr, nullptr};
        int stride[4] = {p.width * 4, 0, 0, 0};
        return sws_scale(scale, f->data, f->linesize, 0, f->height, dst, stride) > 0;
    }

    // Decode thread: hands a decoded picture to the converter, waiting while it has kConvertAhead to do.
    bool Hand() {
        AVFrame* f = av_frame_alloc();
        if (!f) return Fail("out of memory decoding " + url), false;
        av_frame_move_ref(f, frame);
        std::unique_lock lock(shared->mutex);
        shared->wake.wait(lock, [&] { return shared->stop || converterGone || int(decoded.size()) < kConvertAhead; });
        if (shared->stop || converterGone) {
            av_frame_free(&f);
            return false;
        }
        decoded.push_back(f);
        lock.unlock();
        shared->wake.notify_all();
        return true;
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
            av_frame_free(&f);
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
        {
            std::lock_guard lock(shared->mutex);
            if (!shared->spare.empty()) {
                p.rgba = std::move(shared->spare.back());
                shared->spare.pop_back();
            }
        }
        const size_t row = size_t(p.width) * 4;
        p.rgba.resize(row * size_t(p.height));
        if (!Convert(p, f)) return Fail("cannot convert the pictures of " + url), false;
        lastEnd = std::max(lastEnd, t + d);
        std::lock_guard lock(shared->mutex);
        shared->pictures.push_back(std::move(p));
        if (!anyPicture && shared->state == VideoDecoder::State::Opening) shared->state = VideoDecoder::State::Ready;
        anyPicture = true;
        return true;
    }

    void Sound() {
        if (!resample) {
            AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
            if (swr_alloc_set_opts2(&resample, &mono, AV_SAMPLE_FMT_FLT, settings.soundRate, &frame->ch_layout,
                                    AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr) < 0 ||
                swr_init(resample) < 0) {
                swr_free(&resample);
                audioIndex = -1;  // the sound is given up, the pictures go on
                return;
            }
        }
        if (nextSample < 0) {
            double t = Seconds(frame->best_effort_timestamp, format->streams[audioIndex]->time_base);
            nextSample = int64_t(std::llround(std::max(0.0, t) * settings.soundRate));
        }
        VideoSoundChunk chunk;
        chunk.first = nextSample;
        chunk.samples.resize(size_t(swr_get_out_samples(resample, frame->nb_samples)));
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(chunk.samples.data())};
        int n = swr_convert(resample, out, int(chunk.samples.size()), const_cast<const uint8_t**>(frame->extended_data),
                            frame->nb_samples);
        if (n <= 0) return;
        chunk.samples.resize(size_t(n));
        nextSample += n;
        std::lock_guard lock(shared->mutex);
        shared->sound.push_back(std::move(chunk));
    }

    // Sends one packet (null: the end) and takes every frame out; false when the run is over.
    bool Decode(AVCodecContext* ctx, AVPacket* pkt, bool isVideo) {
        int rc = avcodec_send_packet(ctx, pkt);
        if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) {
            if (isVideo && ++decodeErrors > kMaxDecodeErrors)
                return Fail("cannot decode the pictures of " + url + ": " + AvError(rc)), false;
            return true;
        }
        for (;;) {
            rc = avcodec_receive_frame(ctx, frame);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) {
                if (isVideo && ++decodeErrors > kMaxDecodeErrors)
                    return Fail("cannot decode the pictures of " + url + ": " + AvError(rc)), false;
                return true;
            }
            bool ok = true;
            if (isVideo) {
                decodeErrors = 0;
                ok = Hand();
            } else {
                Sound();
            }
            av_frame_unref(frame);
            if (!ok) return false;
        }
    }

    void Go() {
        if (!Open()) return;
        converter = std::thread([this] { ConvertAll(); });
        bool finished = Demux();
        {
            std::lock_guard lock(shared->mutex);
            decodingOver = true;
        }
        shared->wake.notify_all();
        converter.join();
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
                ok = Decode(video, packet, true);
            else if (packet->stream_index == audioIndex && audio)
                ok = Decode(audio, packet, false);
            av_packet_unref(packet);
            if (!ok) return false;
        }
        if (!Decode(video, nullptr, true)) return false;
        if (audio && audioIndex >= 0) Decode(audio, nullptr, false);
        return true;
    }
};

}  // namespace

VideoDecoder::VideoDecoder(std::string url, double startSeconds, VideoDecoderSettings settings)
    : shared_(std::make_shared<Shared>()) {
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });  // the reasons reach the engine's log instead
    Reaper::Get().Sweep();
    auto run = std::make_unique<Run>();
    run->shared = shared_;
    run->url = std::move(url);
    run->start = std::max(0.0, startSeconds);
    run->settings = settings;
    run->settings.maxPictures = std::max(1, settings.maxPictures);
    std::thread t([run = std::move(run)]() mutable {
        run->Go();
        auto shared = run->shared;
        run.reset();  // FFmpeg's state goes on this thread
        shared->done = true;
    });
    Reaper::Get().Adopt(std::move(t), shared_);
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
    bool any = false;
    {
        std::lock_guard lock(shared_->mutex);
        auto& q = shared_->pictures;
        while (!q.empty() && q.front().time <= time + kDueSlack) {
            if (any) dropped.push_back(std::move(out.rgba));
            out = std::move(q.front());
            q.pop_front();
            any = true;
        }
        for (auto& b : dropped)
            if (int(shared_->spare.size()) < kMaxSpareBuffers) shared_->spare.push_back(std::move(b));
    }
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
    if (int(shared_->spare.size()) < kMaxSpareBuffers) shared_->spare.push_back(std::move(buffer));
}

}  // namespace engine::frontend
