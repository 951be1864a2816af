// The desktop decoder's pictures on their own: every picture of generated clips, converted on the decoder's
// threads, against the same clip decoded and converted whole by FFmpeg here; and pictures on their way to the
// renderer.
#include "MediaFixture.h"

#include "backend/VideoMaker.h"
#include "engine/core/Assets.h"
#include "engine/frontend/ArtLibrary.h"
#include "engine/frontend/Fonts.h"
#include "engine/frontend/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

using namespace engine;

namespace {

// Every picture of the clip at `path`, converted to RGBA in one go, rows from the top.
std::vector<std::vector<uint8_t>> WholePictures(const std::string& path) {
    std::vector<std::vector<uint8_t>> out;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return out;
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = nullptr;
    int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(ctx, format->streams[index]->codecpar);
    avcodec_open2(ctx, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scale = nullptr;
    auto drain = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            scale = sws_getCachedContext(scale, frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                         frame->height, AV_PIX_FMT_RGBA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
            std::vector<uint8_t> rgba(size_t(frame->width) * size_t(frame->height) * 4);
            uint8_t* dst[4] = {rgba.data(), nullptr, nullptr, nullptr};
            int stride[4] = {frame->width * 4, 0, 0, 0};
            sws_scale(scale, frame->data, frame->linesize, 0, frame->height, dst, stride);
            out.push_back(std::move(rgba));
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(ctx, packet) >= 0) drain();
        av_packet_unref(packet);
    }
    avcodec_send_packet(ctx, nullptr);
    drain();
    sws_freeContext(scale);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&ctx);
    avformat_close_input(&format);
    return out;
}

// The first row where two pictures of `width` pixels differ; -1 when they are the same.
int FirstDifferentRow(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width) {
    const size_t row = size_t(width) * 4;
    for (size_t y = 0; y * row < a.size(); ++y)
        if (std::memcmp(&a[y * row], &b[y * row], row) != 0) return int(y);
    return -1;
}

bool WaitFor(const std::function<bool()>& done, double seconds = 20.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Large pictures are converted in bands on several threads, small ones whole; the heights leave a last band
// taller than the others. A codec on threads of its own hands its pictures over as they are, one on the reading
// thread as copies. Decoders let go at once or midway before each row hand their threads and buffers on (the
// buffers of another size at the last rows).
TEST(VideoPictures, EveryPictureIsTheClipsOwnConvertedWholeAtEverySize) {
    struct Row {
        int width, height, codecThreads;
    } rows[] = {{1280, 722, 0}, {640, 362, 1}, {320, 180, 1}, {1280, 722, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height) + " on " +
                     std::to_string(row.codecThreads) + " codec threads");
        frontend::VideoDecoderSettings settings;
        settings.sound = false;
        settings.threads = row.codecThreads;
        backend::ClipSpec spec;
        spec.width = row.width;
        spec.height = row.height;
        spec.seconds = 0.4;
        spec.hue = uint32_t(row.height);
        std::string path = media::Output("pictures-" + std::to_string(row.width) + "x" + std::to_string(row.height) + ".mp4");
        media::WriteFile(path, backend::VideoMaker::Mp4(spec));
        for (int i = 0; i < 3; ++i) {
            frontend::VideoDecoder gone(path, 0.0, settings);
            if (i == 2) {
                ASSERT_TRUE(WaitFor([&] { return gone.GetState() != frontend::VideoDecoder::State::Opening; }));
            }
        }
        std::vector<std::vector<uint8_t>> want = WholePictures(path);
        ASSERT_EQ(want.size(), size_t(spec.seconds * spec.fps));

        frontend::VideoDecoder decoder(path, 0.0, settings);
        size_t n = 0;
        auto next = [&] {
            double t = 0;
            frontend::VideoPicture p;
            if (decoder.PeekNext(t) && decoder.TakeDue(t, p)) {
                EXPECT_EQ(p.width, row.width);
                EXPECT_EQ(p.height, row.height);
                if (n < want.size() && p.rgba.size() == want[n].size()) {
                    EXPECT_EQ(FirstDifferentRow(p.rgba, want[n], p.width), -1) << "picture " << n;
                } else {
                    ADD_FAILURE() << "picture " << n << " has " << p.rgba.size() << " bytes";
                }
                ++n;
                decoder.Recycle(std::move(p.rgba));
                return false;
            }
            auto s = decoder.GetState();
            return s == frontend::VideoDecoder::State::Failed ||
                   (s == frontend::VideoDecoder::State::Finished && !decoder.PeekNext(t));
        };
        ASSERT_TRUE(WaitFor(next));
        EXPECT_EQ(decoder.GetState(), frontend::VideoDecoder::State::Finished) << decoder.GetError();
        EXPECT_EQ(n, want.size());
    }
}

// A picture reaches the renderer upright whichever way its rows run, and a new video texture takes over the
// renderer's texture of a gone one of its size, with its own pixels.
TEST(VideoPictures, UploadsAreUprightAndReuseTheTextureOfAGoneVideoOfTheSameSize) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer);
    frontend::Fonts fonts("/usr/share/fonts/truetype/dejavu");
    frontend::ArtLibrary art("/nonexistent-art", fonts);
    // A 4 x 2 texture whose top row is `top` and bottom row `bottom`, its rows stored either way.
    auto make = [](bool rowsFromTop, uint8_t top, uint8_t bottom) {
        auto t = std::make_shared<Texture2D>();
        t->width = 4;
        t->height = 2;
        t->rowsFromTop = rowsFromTop;
        t->rgba.assign(32, 255);
        for (int y = 0; y < 2; ++y) {
            bool isTop = (y == 0) == rowsFromTop;
            for (int x = 0; x < 4; ++x) t->rgba[size_t(y * 4 + x) * 4] = isTop ? top : bottom;
        }
        return t;
    };
    auto shown = [&](SDL_Texture* t) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, t, nullptr, nullptr);
        const auto* px = static_cast<const uint8_t*>(target->pixels);
        return std::pair{int(px[0]), int(px[target->pitch])};  // red of the top row, of the bottom row
    };
    auto first = make(true, 10, 20);
    SDL_Texture* drawn = art.FromPixels(renderer, first);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(shown(drawn), std::pair(10, 20));
    first.reset();
    auto second = make(true, 30, 40);
    EXPECT_EQ(art.FromPixels(renderer, second), drawn);
    EXPECT_EQ(shown(drawn), std::pair(30, 40));
    auto bottomUp = make(false, 50, 60);
    SDL_Texture* other = art.FromPixels(renderer, bottomUp);
    EXPECT_NE(other, drawn) << "the texture of a video still alive is its own";
    EXPECT_EQ(shown(other), std::pair(50, 60));
    art.DropTextures(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);

    // A picture as large as a video's, copied in bands (a row count that leaves the last band short): every row
    // lands in its place. Sized before its pixels come, as a video's texture is while it prepares, it draws nothing.
    const int w = 1024, h = 601;
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* bigRenderer = SDL_CreateSoftwareRenderer(big);
    ASSERT_TRUE(bigRenderer);
    auto picture = std::make_shared<Texture2D>();
    picture->width = w;
    picture->height = h;
    picture->rowsFromTop = true;
    picture->Apply();
    EXPECT_EQ(art.FromPixels(bigRenderer, picture), nullptr);
    picture->rgba.assign(size_t(w) * size_t(h) * 4, 255);
    for (int y = 0; y < h; ++y) picture->rgba[size_t(y) * size_t(w) * 4 + size_t(w - 1) * 4] = uint8_t(y % 251);
    picture->Apply();
    SDL_RenderCopy(bigRenderer, art.FromPixels(bigRenderer, picture), nullptr, nullptr);
    int misplaced = 0;
    for (int y = 0; y < h; ++y)
        misplaced += static_cast<const uint8_t*>(big->pixels)[size_t(y) * size_t(big->pitch) + size_t(w - 1) * 4] != y % 251;
    EXPECT_EQ(misplaced, 0);
    art.DropTextures(bigRenderer);
    SDL_DestroyRenderer(bigRenderer);
    SDL_FreeSurface(big);
}

}  // namespace
