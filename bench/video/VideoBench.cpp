// Playing a generated 1280 x 720 clip through the engine (decode, convert, show in the texture, upload to the
// renderer) against decoding the same clip with libavcodec alone, for the codec's own thread choice (0) and for 1
// and 4 decoder threads; and the main thread's frame while a video plays at its own pace. The bar holds for the
// codec's own choice and for 4 threads; the app leaves the thread count to the codec, so the one-thread case is
// printed beside them for comparison only.
#include "backend/VideoMaker.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/device/VideoPlayer.h"
#include "engine/frontend/ArtLibrary.h"
#include "engine/frontend/DesktopVideo.h"
#include "engine/frontend/Fonts.h"
#include "engine/frontend/VideoDecoder.h"
#include "engine/testing/TestRuntime.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;

namespace {

constexpr int kClipPictures = 50;  // 2 s at 25 per second

// The clip, written once per run and removed when the run ends.
const std::string& Clip() {
    struct File {
        std::string path;
        File() {
            backend::ClipSpec spec;
            spec.width = 1280;
            spec.height = 720;
            spec.seconds = 2.0;
            std::string bytes = backend::VideoMaker::Mp4(spec);
            path = (std::filesystem::temp_directory_path() / ("hospital-bench-720p-" + std::to_string(getpid()) + ".mp4")).string();
            std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        }
        ~File() { std::filesystem::remove(path); }
    };
    static const File file;
    return file.path;
}

// An offscreen software renderer and the art library that uploads textures to it, as the front end draws.
struct Upload {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    frontend::Fonts fonts{"/usr/share/fonts/truetype/dejavu"};
    frontend::ArtLibrary art{"/nonexistent-art", fonts};
    ~Upload() {
        art.DropTextures(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// The texture holds a picture (before the first one it may be sized, with no pixels yet).
bool HasPicture(const Texture2D& t) {
    return t.width > 0 && t.height > 0 && (t.heldPicture != 0 || t.rgba.size() >= size_t(t.width) * size_t(t.height) * 4);
}

// The whole clip through a video player, one picture per engine frame, as fast as the pictures come.
void BM_PlayClipThroughEngine(benchmark::State& state) {
    const std::string& clip = Clip();
    Upload up;
    int64_t pictures = 0;
    double prepareSeconds = 0, engineSeconds = 0, uploadSeconds = 0;
    int64_t frames = 0, held = 0;
    for (auto _ : state) {
        engine::testing::TestRuntime rt;
        // A hair under the clip's 25 per second, so no rounding makes two pictures due in one frame (the first
        // would be passed over); every picture must reach the texture.
        rt.SetFrameTime(0.999f / 25.0f);
        frontend::VideoDecoderSettings settings;
        settings.threads = int(state.range(0));
        frontend::DesktopVideo::Install(settings);
        auto* player = engine::testing::SceneBuilder().Object("VP")->AddComponent<device::VideoPlayer>();
        player->playOnAwake = false;
        player->url = clip;
        player->targetTexture = std::make_shared<Texture2D>();
        bool ended = false, failed = false;
        player->loopPointReached.Add([&](device::VideoPlayer*) { ended = true; });
        player->errorReceived.Add([&](device::VideoPlayer*, const std::string&) { failed = true; });
        auto opened = std::chrono::steady_clock::now();
        player->Play();
        uint64_t revision = player->targetTexture->GetRevision(), shownRevision = revision;
        bool firstPicture = false;
        int64_t shownBefore = pictures;
        while (!ended && !failed) {
            bool shown = false;
            auto t0 = std::chrono::steady_clock::now();
            rt.Frame();
            auto tf = std::chrono::steady_clock::now();
            engineSeconds += std::chrono::duration<double>(tf - t0).count();
            if (player->targetTexture->GetRevision() != revision) {
                revision = player->targetTexture->GetRevision();
                benchmark::DoNotOptimize(up.art.FromPixels(up.renderer, player->targetTexture));
                uploadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - tf).count();
            }
            if (HasPicture(*player->targetTexture) && player->targetTexture->GetRevision() != shownRevision) {
                shownRevision = player->targetTexture->GetRevision();
                ++pictures;
                if (player->targetTexture->heldPicture != 0) ++held;  // converted straight into the renderer's memory
                if (!firstPicture) {
                    firstPicture = true;
                    prepareSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
                }
                shown = true;
            }
            ++frames;
            if (!shown)  // nothing new: leave the cores to the decoder for a moment, as a frame's wait would
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (failed) state.SkipWithError("the clip did not play");
        if (pictures - shownBefore != kClipPictures) state.SkipWithError("a picture did not reach the texture");
    }
    state.counters["pictures"] = benchmark::Counter(double(pictures), benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    state.counters["held"] = benchmark::Counter(double(held), benchmark::Counter::kAvgIterations);
    state.counters["engine_ms"] = benchmark::Counter(engineSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["upload_ms"] = benchmark::Counter(uploadSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["first_picture_ms"] = benchmark::Counter(prepareSeconds * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayClipThroughEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0)->Arg(0)->Arg(1)->Arg(4);

// The baseline: the same clip's pictures decoded by libavcodec, nothing else.
void BM_DecodeClipLibavcodecAlone(benchmark::State& state) {
    const std::string& clip = Clip();
    int64_t pictures = 0;
    for (auto _ : state) {
        AVFormatContext* format = nullptr;
        int64_t decodedBefore = pictures;
        if (avformat_open_input(&format, clip.c_str(), nullptr, nullptr) < 0) {
            state.SkipWithError("cannot open the clip");
            break;
        }
        avformat_find_stream_info(format, nullptr);
        const AVCodec* codec = nullptr;
        int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(ctx, format->streams[index]->codecpar);
        ctx->thread_count = int(state.range(0));  // as the engine's decoder
        avcodec_open2(ctx, codec, nullptr);
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        auto drain = [&] {
            while (avcodec_receive_frame(ctx, frame) == 0) {
                benchmark::DoNotOptimize(frame->data[0]);
                ++pictures;
                av_frame_unref(frame);
            }
        };
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == index && avcodec_send_packet(ctx, packet) >= 0) drain();
            av_packet_unref(packet);
        }
        avcodec_send_packet(ctx, nullptr);
        drain();
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&ctx);
        avformat_close_input(&format);
        if (pictures - decodedBefore != kClipPictures) state.SkipWithError("the clip did not decode whole");
    }
    state.counters["pictures"] = benchmark::Counter(double(pictures), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DecodeClipLibavcodecAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0)->Arg(0)->Arg(1)->Arg(4);

// A game frame (60 per second of real time) from Play() on while the clip plays at its own pace: the engine's frame
// and the front end's share of the video's texture (asked for every frame, as the painter does, and uploaded when
// a picture comes), the main thread's whole share of a video. Every frame from the first picture on counts, the
// first picture's own included; the frames while the video prepares are reported apart (prepare_worst_ms).
void BM_MainThreadFrameWhileVideoPlays(benchmark::State& state) {
    const std::string& clip = Clip();
    Upload up;
    engine::testing::TestRuntime rt;
    rt.SetFrameTime(1.0f / 60.0f);
    frontend::DesktopVideo::Install();
    auto* player = engine::testing::SceneBuilder().Object("VP")->AddComponent<device::VideoPlayer>();
    player->playOnAwake = false;
    player->isLooping = true;
    player->url = clip;
    player->targetTexture = std::make_shared<Texture2D>();
    auto frame = [&] {
        auto t0 = std::chrono::steady_clock::now();
        rt.Frame();
        benchmark::DoNotOptimize(up.art.FromPixels(up.renderer, player->targetTexture));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    player->Play();
    double prepareWorst = 0;
    std::vector<double> times;
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        double s = frame();
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
        if (HasPicture(*player->targetTexture)) {  // the first picture's frame: a playing frame
            times.push_back(s);
            break;
        }
        prepareWorst = std::max(prepareWorst, s);
    }
    for (auto _ : state) {
        double s = frame();
        times.push_back(s);
        state.SetIterationTime(s);
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double q) { return times.empty() ? 0.0 : times[std::min(times.size() - 1, size_t(q * double(times.size())))] * 1e3; };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["worst_ms"] = at(1.0);
    state.counters["prepare_worst_ms"] = prepareWorst * 1e3;
}
BENCHMARK(BM_MainThreadFrameWhileVideoPlays)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

}  // namespace

namespace {
// The engine's decoder (decode and convert on its threads) drained as fast as it gives pictures: no engine, no
// upload, to tell the stages apart.
void BM_DecoderAloneDrained(benchmark::State& state) {
    const std::string& clip = Clip();
    for (auto _ : state) {
        frontend::VideoDecoderSettings s;
        s.threads = int(state.range(0));
        s.sound = false;
        frontend::VideoDecoder d(clip, 0.0, s);
        frontend::VideoPicture p;
        int n = 0;
        double next = 0;
        while (d.GetState() != frontend::VideoDecoder::State::Failed) {
            if (d.PeekNext(next) && d.TakeDue(next, p)) {  // one at a time: each picture is counted
                ++n;
                d.Recycle(std::move(p.rgba));
                p.rgba = {};
                continue;
            }
            if (d.GetState() == frontend::VideoDecoder::State::Finished && !d.PeekNext(next)) break;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        benchmark::DoNotOptimize(n);
        if (n != kClipPictures) state.SkipWithError("a picture did not come out");
    }
}
BENCHMARK(BM_DecoderAloneDrained)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)->Arg(0)->Arg(1)->Arg(4);

}  // namespace
