// Video players on the desktop's decoder: generated clips from files and from the local backend's media route,
// pictures into the texture, sound into the mixer (SDL's disk driver), two players handing chunks over, and the
// videos that must fail.
#include "MediaFixture.h"

#include "backend/Server.h"
#include "backend/VideoMaker.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/device/VideoPlayer.h"
#include "engine/frontend/AudioMixer.h"
#include "engine/frontend/AudioOutput.h"
#include "engine/frontend/ArtLibrary.h"
#include "engine/frontend/DesktopVideo.h"
#include "engine/frontend/Fonts.h"
#include "engine/frontend/Frontend.h"
#include "engine/net/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <httplib.h>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

using namespace engine;
using namespace engine::device;

namespace {

// Tallies what a player reports, so a test can wait on it between frames. The handlers keep
// `this`, so an Events must stay at its address, neither moved nor gone, while its player can
// still raise events.
struct Events {
    int prepared = 0, ended = 0;
    std::vector<std::string> errors;
    void Watch(VideoPlayer* p) {
        p->prepareCompleted.Add([this](VideoPlayer*) { ++prepared; });
        p->loopPointReached.Add([this](VideoPlayer*) { ++ended; });
        p->errorReceived.Add([this](VideoPlayer*, const std::string& e) { errors.push_back(e); });
    }
};

// Starting is left to the test: playOnAwake goes off right after the component is added, before a
// frame has run. The url may also be set later, as the hand-over test does for its second player.
VideoPlayer* NewPlayer(const std::string& name, const std::string& url) {
    auto* p = engine::testing::SceneBuilder().Object(name)->AddComponent<VideoPlayer>();
    p->playOnAwake = false;
    p->url = url;
    return p;
}

// Generates the clip and writes it among the test outputs. A failed encoding is recorded with its
// reason but does not stop the caller, since gtest's ASSERT macros cannot be used in a function
// that returns a value; the path comes back all the same.
std::string ClipFile(const std::string& name, const backend::ClipSpec& spec) {
    std::string path = media::Output(name);
    std::string error;
    std::string bytes = backend::VideoMaker::Mp4(spec, &error);
    EXPECT_FALSE(bytes.empty()) << error;
    media::WriteFile(path, bytes);
    return path;
}

// A software renderer drawing into a surface of its own, with the art library uploading to it, as the front end draws.
struct SoftwareScreen {
    // Declared before the renderer, since members are initialised in this order and the renderer
    // is created on this surface.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    frontend::Fonts fonts{"/usr/share/fonts/truetype/dejavu"};
    // Held by pointer so that it can go before the renderer does: in the destructor, or in the
    // middle of a test that takes the renderer's textures away from a playing video.
    std::unique_ptr<frontend::ArtLibrary> art = std::make_unique<frontend::ArtLibrary>("/nonexistent-art", fonts);
    SoftwareScreen(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    // The order matters: the library with its textures first, then the renderer, then the surface
    // the renderer draws on. A test may have reset `art` already; a second reset does nothing.
    ~SoftwareScreen() {
        art.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // What was drawn, as a texture with rows from the top.
    Texture2D Drawn() const {
        Texture2D t;
        t.width = surface->w;
        t.height = surface->h;
        t.rowsFromTop = true;
        for (int y = 0; y < surface->h; ++y) {
            // Rows are stepped by the surface's pitch, which may be larger than width * 4, and
            // copied without that padding. SDL_PIXELFORMAT_RGBA32 keeps the bytes in the order R,
            // G, B, A on either endianness, so they need no swapping.
            const auto* row = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
            t.rgba.insert(t.rgba.end(), row, row + size_t(surface->w) * 4);
        }
        return t;
    }
};

// Mean difference per channel between the texture (read as the engine reads it) and the generated frame (rows
// from the top), and the share of pixels off by more than 40 in some channel.
void Compare(const Texture2D& t, const std::vector<uint8_t>& rgb, double& mean, double& off) {
    // `rgb` must hold width * height * 3 bytes for the texture's own size; nothing here checks it,
    // so a caller unsure of the size compares that first.
    double sum = 0;
    size_t bad = 0, n = size_t(t.width) * size_t(t.height);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            // GetPixel counts rows from the bottom and the generated frame from the top: in a
            // picture 100 rows high, row 0 of the frame is compared with GetPixel's row 99.
            Color a = t.GetPixel(x, t.height - 1 - y);
            const uint8_t* b = &rgb[(size_t(y) * size_t(t.width) + size_t(x)) * 3];
            int worst = 0;
            const float channel[3] = {a.r, a.g, a.b};
            for (int c = 0; c < 3; ++c) {
                int d = std::abs(int(std::lround(channel[c] * 255.0f)) - int(b[c]));
                sum += d;
                worst = std::max(worst, d);
            }
            // A pixel counts once, by its worst channel. Differences of 10, 50 and 0 add 60 to the
            // sum and one to the bad pixels; 40 exactly is still good.
            bad += worst > 40;
        }
    mean = sum / double(n * 3);
    off = double(bad) / double(n);
}

// Keeps the picture as a PNG among the test outputs, to look at when a comparison fails. It reads
// the texture's own pixels, so a picture held in the renderer's memory has to be read back with
// Drawn() first.
void SavePicture(const Texture2D& t, const std::string& name) {
    net::RgbaImage img;
    img.width = t.width;
    img.height = t.height;
    img.rgba.resize(t.rgba.size());
    const size_t row = size_t(t.width) * 4;
    // The image wants its rows from the top: for a texture stored from the bottom, 100 rows high,
    // output row 0 is taken from stored row 99.
    for (int y = 0; y < t.height; ++y)
        std::memcpy(&img.rgba[size_t(y) * row], &t.rgba[size_t(t.rowsFromTop ? y : t.height - 1 - y) * row], row);
    auto png = net::ImageCodec::EncodePng(img);
    media::WriteFile(media::Output(name), std::string(png.begin(), png.end()));
}

// Strength of `hz` in a stretch of mono samples (Goertzel), scaled like an amplitude.
double Tone(const std::vector<float>& s, size_t from, size_t count, double hz, double rate) {
    // The filter's feedback factor for `hz`; `a` and `b` are its last two outputs, the newer one
    // in `a`.
    double k = 2.0 * std::cos(2.0 * std::numbers::pi * hz / rate), a = 0, b = 0;
    // Samples beyond the end count as silence: the loop stops there, but the result is still
    // divided by the full `count`. A stretch wholly past the end gives 0.
    for (size_t i = from; i < from + count && i < s.size(); ++i) {
        double v = s[i] + k * a - b;
        b = a;
        a = v;
    }
    // A sine of amplitude A over N samples gives a magnitude of about A * N / 2, hence the factor
    // 2 / N: amplitude 0.5 over 1000 samples gives 250, and 250 * 2 / 1000 is 0.5 again.
    return std::sqrt(a * a + b * b - k * a * b) * 2.0 / double(count);
}

TEST(VideoPlayback, GeneratedClipPlaysToItsEndWithPicturesInTheTextureAndSoundInTheMixer) {
    backend::ClipSpec spec;
    spec.seconds = 2.0;
    spec.toneHz = 440.0;
    spec.hue = 3;
    std::string clip = ClipFile("clip-2s.mp4", spec);
    std::string sound = media::Output("video-disk-audio.raw");
    // A recording left by an earlier run must not pass for this one's if nothing gets written.
    std::filesystem::remove(sound);
    // SDL reads both variables when its audio is opened, so they are set before AudioOutput::Open.
    // The disk driver writes to the named file what a sound card would have played.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", sound.c_str(), 1);
    {
        engine::testing::TestRuntime rt;
        frontend::DesktopVideo::Install();
        auto* player = NewPlayer("VP1", clip);
        ASSERT_TRUE(player->HasBackend());
        auto* speaker = engine::testing::SceneBuilder().Object("Speaker")->AddComponent<AudioSource>();
        player->audioOutputMode = VideoAudioOutputMode::AudioSource;
        player->SetTargetAudioSource(0, speaker);
        player->EnableAudioTrack(0, true);
        player->targetTexture = std::make_shared<Texture2D>();
        Events ev;
        ev.Watch(player);
        frontend::ClipLibrary clips(media::Output("no-audio-here"));
        frontend::AudioOutput out(clips);
        // The device stays paused during playback, so the queue has to take the whole clip's
        // sound; the limit is set far above its two seconds.
        out.SetMaxQueuedSeconds(100.0f);
        ASSERT_TRUE(out.Open());
        out.SetPaused(true);  // the whole run is queued first, so the device never runs dry in between

        player->Prepare();
        // An error ends the wait as well, so that the next line reports its reason instead of a
        // bare timeout. The message there is evaluated only on failure, so errors[0] is not read
        // from an empty list.
        ASSERT_TRUE(media::FramesUntil(rt, [&] { return ev.prepared > 0 || !ev.errors.empty(); }));
        ASSERT_TRUE(ev.errors.empty()) << ev.errors[0];
        EXPECT_NEAR(player->GetLength(), 2.0, 0.1);
        // Sized while it prepared, before any picture is shown, so the front end makes its texture then.
        EXPECT_EQ(player->targetTexture->width, spec.width);
        EXPECT_EQ(player->targetTexture->height, spec.height);
        EXPECT_TRUE(player->targetTexture->rgba.empty());
        player->Play();

        bool compared = false;
        // Read after preparing, so the change that sized the texture is not counted as a picture.
        uint64_t revisions = 0, lastRevision = player->targetTexture->GetRevision();
        auto step = [&] {
            out.Pump(rt.GetFrameTime());
            // Counts frames in which the texture changed: two pictures arriving within one engine
            // frame would count as one.
            if (player->targetTexture->GetRevision() != lastRevision) {
                ++revisions;
                lastRevision = player->targetTexture->GetRevision();
            }
            if (!compared && player->GetTime() >= 1.0) {
                compared = true;
                const Texture2D& t = *player->targetTexture;
                EXPECT_EQ(t.width, spec.width);
                EXPECT_EQ(t.height, spec.height);
                // Ends the run early, because Compare would index the generated frame by the
                // texture's size and could read past its end.
                if (t.width != spec.width || t.height != spec.height) return true;
                // The picture on show is the last one due: frame floor(time * fps).
                int n = int(std::floor(player->GetTime() * spec.fps + 1e-6));
                std::vector<uint8_t> want;
                backend::VideoMaker::Frame(spec, n, want);
                double mean = 0, off = 0;
                Compare(t, want, mean, off);
                SavePicture(t, "video-frame.png");
                // The picture has been through encoding, decoding and colour conversion, so it is
                // held to a small mean difference and a small share of bad pixels, not to equal
                // bytes.
                EXPECT_LT(mean, 6.0) << "frame " << n << " differs from the generated one (see video-frame.png)";
                EXPECT_LT(off, 0.02) << "frame " << n;
            }
            return ev.ended > 0 || !ev.errors.empty();
        };
        ASSERT_TRUE(media::FramesUntil(rt, step));
        EXPECT_TRUE(ev.errors.empty()) << ev.errors[0];
        // The event named for the loop point also marks the end of a video that does not loop, and
        // it must come once.
        EXPECT_EQ(ev.ended, 1);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_TRUE(compared);
        EXPECT_GE(revisions, 45u) << "most of the 50 pictures reach the texture";
        EXPECT_NEAR(player->GetTime(), 2.0, 0.1);

        out.SetPaused(false);
        // Lets the device work off the queue, for 10 seconds at most. The further 100 ms are for
        // sound that has left the queue but may not be in the file yet.
        for (int waited = 0; out.QueuedSeconds() > 0.0f && waited < 10000; waited += 10) SDL_Delay(10);
        SDL_Delay(100);
        out.Close();
    }
    // The environment belongs to the whole process; left set, later tests that open audio would
    // write to this file too.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(sound, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> left;
    // The recording is interleaved 16-bit stereo, four bytes a step: the first two are the left
    // sample, the other two are passed over. An incomplete step at the end is dropped.
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        int16_t v;
        std::memcpy(&v, &bytes[i], 2);
        left.push_back(float(v) / 32767.0f);
    }
    // The recording may begin with silence, so the times below count from the first sample that
    // reaches 0.02.
    size_t onset = 0;
    while (onset < left.size() && std::fabs(left[onset]) < 0.02f) ++onset;
    ASSERT_LT(onset, left.size()) << "no sound of the video reached the device";
    const double rate = frontend::AudioMixer::kRate;
    // In 0.2 s there are 88 cycles of 440 Hz and 132 of 660 Hz. With whole cycles of both, the
    // clip's tone hardly leaks into the reading at 660 Hz.
    size_t window = size_t(0.2 * rate);
    double tone = Tone(left, onset + size_t(0.5 * rate), window, 440.0, rate);
    double other = Tone(left, onset + size_t(0.5 * rate), window, 660.0, rate);
    EXPECT_GT(tone, 0.2) << "the clip's 440 Hz tone is heard";
    EXPECT_LT(other, tone / 10);
    // The clip lasts 2 seconds, so a stretch starting 2.3 s after the onset lies behind its end.
    EXPECT_LT(Tone(left, onset + size_t(2.3 * rate), window, 440.0, rate), 0.02) << "silence after the end";
}

// Undrawn, and drawn every frame by a renderer, which lends its memory to whichever player shows pictures.
TEST(VideoPlayback, ChunksHandOverBetweenTwoPlayersIntoOneTextureFromTheBackend) {
    backend::Server server;
    ASSERT_GT(server.Start(0), 0);
    // Made on first request: ask once first, so the timing below is the player's alone.
    httplib::Client warm("127.0.0.1", server.Port());
    ASSERT_TRUE(warm.Get("/media/video_1_0.mp4") && warm.Get("/media/video_1_1.mp4"));
    backend::ClipSpec second = backend::VideoMaker::ForName("video_1_1.mp4");
    for (bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "not drawn");
        engine::testing::TestRuntime rt;
        // As large as the clip's pictures, so drawing does not scale them and what was drawn can
        // be compared pixel by pixel.
        SoftwareScreen screen(second.width, second.height);
        frontend::DesktopVideo::Install();
        auto shared = std::make_shared<Texture2D>();
        // Both players write into the same texture. The second gets its real address in the middle
        // of the run, as a chunk would arrive.
        VideoPlayer* vp[2] = {NewPlayer("VP1", server.Origin() + "/media/video_1_0.mp4"), NewPlayer("VP2", "")};
        Events ev[2];
        for (int i = 0; i < 2; ++i) {
            vp[i]->targetTexture = shared;
            ev[i].Watch(vp[i]);
        }
        vp[0]->Prepare();
        ASSERT_TRUE(media::FramesUntil(rt, [&] { return ev[0].prepared > 0 || !ev[0].errors.empty(); }));
        ASSERT_TRUE(ev[0].errors.empty()) << ev[0].errors[0];
        vp[0]->Play();

        // The second chunk goes to the other player once a third of the first has played, and takes over at its end.
        bool handedOver = false, preparedBeforeEnd = false, blank = false;
        // -1 until the first chunk has ended, then the number of frames in which the second
        // player's time still stood at 0. The frame of the end itself counts as 1 if Play has not
        // moved the time yet, so the limit of 2 leaves one frame more.
        int framesBetween = -1;
        auto step = [&] {
            if (!handedOver && vp[0]->GetTime() >= vp[0]->GetLength() / 3) {
                handedOver = true;
                vp[1]->url = server.Origin() + "/media/video_1_1.mp4";
                vp[1]->Prepare();
            }
            if (ev[0].ended == 1 && framesBetween < 0) {
                // Looked at before Play, since Play on an unprepared player prepares it too and
                // would hide that the chunk came late.
                preparedBeforeEnd = ev[1].prepared == 1;
                framesBetween = 0;
                vp[1]->Play();
            }
            if (framesBetween >= 0 && vp[1]->GetTime() == 0.0) ++framesBetween;
            // The first tenth of a second is left out, when there may be no picture yet. The first
            // player's time stays past that mark after its end, so the check covers the swap and
            // the second chunk too.
            blank |= shared->width == 0 && vp[0]->GetTime() > 0.1;
            if (drawn) {
                SDL_Texture* t = screen.art->FromPixels(screen.renderer, shared);
                blank |= !t && vp[0]->GetTime() > 0.1;
                if (t) SDL_RenderCopy(screen.renderer, t, nullptr, nullptr);
                SDL_RenderPresent(screen.renderer);
            }
            return ev[1].ended > 0 || !ev[0].errors.empty() || !ev[1].errors.empty();
        };
        // At the pace of real time, as a player would see it: the next chunk has two thirds of a chunk to get ready.
        ASSERT_TRUE(media::FramesUntil(rt, step, 30.0, int(rt.GetFrameTime() * 1e6)));
        ASSERT_TRUE(ev[0].errors.empty() && ev[1].errors.empty());
        EXPECT_TRUE(preparedBeforeEnd) << "the next chunk was ready when the first ended";
        EXPECT_LE(framesBetween, 2) << "the other player took over at once";
        EXPECT_FALSE(blank) << "the texture kept a picture across the swap";
        // Chunk 1 draws two marks along the top: the last picture is the second chunk's.
        std::vector<uint8_t> want;
        // Pictures are numbered from 0: a clip of 50 ends with number 49.
        backend::VideoMaker::Frame(second, int(second.seconds * second.fps) - 1, want);
        if (drawn) {
            EXPECT_NE(shared->heldPicture, 0u) << "the second chunk's pictures went into the renderer's memory too";
        }
        // A held picture leaves the texture's own pixels empty, so in the drawn case the pixels
        // are read back from the screen.
        const Texture2D shown = drawn ? screen.Drawn() : *shared;  // what was drawn, or the texture's own pixels
        double mean = 0, off = 0;
        Compare(shown, want, mean, off);
        SavePicture(shown, drawn ? "video-chunk-1-drawn.png" : "video-chunk-1.png");
        EXPECT_LT(mean, 6.0) << "off " << off;
        // A finished player keeps its end time, so the two times add up to the length of both
        // chunks.
        EXPECT_NEAR(vp[0]->GetTime() + vp[1]->GetTime(), 4.0, 0.2);
    }
}

TEST(VideoPlayback, AVideoPictureIsDrawnUprightThroughARawImage) {
    backend::ClipSpec spec;
    spec.hue = 5;
    std::string clip = ClipFile("clip-drawn.mp4", spec);
    engine::testing::TestRuntime rt;
    frontend::DesktopVideo::Install();
    GameObject* canvas = engine::testing::SceneBuilder().Object("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* screen = engine::testing::SceneBuilder().Object("Canvas/Video");
    screen->AddComponent<RectTransform>()->SetSizeDelta({2340, 1080});
    auto* image = screen->AddComponent<RawImage>();
    auto* player = NewPlayer("VP", clip);
    player->targetTexture = std::make_shared<Texture2D>();
    image->SetTexture(player->targetTexture);
    player->Play();
    // No frame runs after this wait, so the player's time further down still names the picture
    // that the front end draws.
    ASSERT_TRUE(media::FramesUntil(rt, [&] { return player->GetTime() >= 1.0; }));
    frontend::Frontend fe;
    ASSERT_TRUE(fe.OpenOffscreen(0.25f));
    fe.Draw();
    ASSERT_TRUE(fe.WriteShot(media::Output("video-drawn.png")));
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(fe.ReadPixels(px, w, h));
    std::vector<uint8_t> want;
    backend::VideoMaker::Frame(spec, int(std::floor(player->GetTime() * spec.fps + 1e-6)), want);
    // The four blocks' centres, top left first, on screen and in the clip (the bar is in the middle then).
    for (auto [fx, fy] : {std::pair{0.25, 0.3}, {0.75, 0.3}, {0.25, 0.75}, {0.75, 0.75}}) {
        // The fractions are applied to the size of the screen and of the clip separately, so the
        // two need not match: 0.25 is column 100 of 400 and column 160 of 640. An upside-down
        // picture would put the lower blocks' colours at the upper points.
        const uint8_t* got = &px[(size_t(fy * h) * size_t(w) + size_t(fx * w)) * 4];
        const uint8_t* exp = &want[(size_t(fy * spec.height) * size_t(spec.width) + size_t(fx * spec.width)) * 3];
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], exp[c], 12) << "at " << fx << ", " << fy;
    }
}

TEST(VideoPlayback, PicturesGoStraightIntoTheRenderersTexturesWhileItDrawsThem) {
    backend::ClipSpec spec;
    spec.hue = 7;
    spec.toneHz = 0;
    std::string clip = ClipFile("clip-lent.mp4", spec);
    engine::testing::TestRuntime rt;
    frontend::DesktopVideo::Install();
    SoftwareScreen screen(spec.width, spec.height);
    ASSERT_TRUE(screen.renderer);
    auto* player = NewPlayer("VP", clip);
    player->targetTexture = std::make_shared<Texture2D>();
    Events ev;
    ev.Watch(player);
    player->Play();
    Texture2D& t = *player->targetTexture;
    int held = 0, copied = 0;
    bool compared = false, dropped = false;
    uint64_t seen = t.GetRevision();
    auto step = [&] {
        // Asked for in every frame, as a drawing front end does; this is what brings the
        // renderer's memory to the player. Once the library is gone there is nothing to ask, and
        // the pictures have to come the other way.
        SDL_Texture* drawn = screen.art ? screen.art->FromPixels(screen.renderer, player->targetTexture) : nullptr;
        // A change that brings no picture, such as the sizing during preparation, is neither
        // counted nor marked as seen. A picture is either held by the renderer or in the texture's
        // pixels, and the two counts below keep these apart.
        if (t.GetRevision() != seen && (t.heldPicture != 0 || !t.rgba.empty())) {
            seen = t.GetRevision();
            if (t.heldPicture != 0) {
                ++held;
                EXPECT_TRUE(t.rgba.empty()) << "a held picture leaves the texture's own pixels empty";
            } else {
                ++copied;
            }
        }
        // Compared only while the renderer holds the picture, since this is about the memory the
        // decoder wrote into, not about an upload.
        if (!compared && drawn && t.heldPicture != 0 && player->GetTime() >= 0.6) {
            compared = true;
            SDL_RenderCopy(screen.renderer, drawn, nullptr, nullptr);
            SDL_RenderPresent(screen.renderer);
            std::vector<uint8_t> want;
            backend::VideoMaker::Frame(spec, int(std::floor(player->GetTime() * spec.fps + 1e-6)), want);
            double mean = 0, off = 0;
            Compare(screen.Drawn(), want, mean, off);
            EXPECT_LT(mean, 6.0) << "the drawn slot shows the due picture";
        }
        if (!dropped && player->GetTime() >= 1.2) {
            // The renderer's textures go while the decoder may be writing into one: it waits for that picture,
            // and the rest of the video comes in the texture's own pixels.
            dropped = true;
            screen.art->DropTextures(screen.renderer);
            // With the library gone, FromPixels is not called again in this run. At 25 pictures a
            // second about 30 have been shown by 1.2 s, which leaves room for the minimum of 20
            // held pictures and, in the rest, of 10 copied ones.
            screen.art.reset();
        }
        return ev.ended > 0 || !ev.errors.empty();
    };
    ASSERT_TRUE(media::FramesUntil(rt, step));
    EXPECT_TRUE(ev.errors.empty()) << ev.errors[0];
    EXPECT_TRUE(compared);
    EXPECT_GE(held, 20) << "pictures went straight into the renderer's textures while it drew them";
    EXPECT_GE(copied, 10) << "without a renderer the pictures come in the texture's pixels";
    EXPECT_GE(held + copied, 45);
}

TEST(VideoPlayback, PauseHoldsThePictureAndALoopingVideoStartsOver) {
    backend::ClipSpec spec;
    spec.seconds = 1.0;
    std::string clip = ClipFile("clip-1s.mp4", spec);
    engine::testing::TestRuntime rt;
    frontend::DesktopVideo::Install();
    auto* player = NewPlayer("VP", clip);
    player->isLooping = true;
    player->targetTexture = std::make_shared<Texture2D>();
    Events ev;
    ev.Watch(player);
    player->Play();
    ASSERT_TRUE(media::FramesUntil(rt, [&] { return player->GetTime() >= 0.5 || !ev.errors.empty(); }));
    ASSERT_TRUE(ev.errors.empty()) << ev.errors[0];
    player->Pause();
    // One frame passes before time and revision are noted, so a change that was already on its way
    // when Pause was called does not count against it.
    rt.Frame();
    double held = player->GetTime();
    uint64_t revision = player->targetTexture->GetRevision();
    for (int i = 0; i < 20; ++i) rt.Frame();
    // Exact equality is meant: a paused clock must not move at all.
    EXPECT_EQ(player->GetTime(), held);
    EXPECT_EQ(player->targetTexture->GetRevision(), revision) << "a paused video shows its picture still";

    player->Play();
    ASSERT_TRUE(media::FramesUntil(rt, [&] { return ev.ended == 1 || !ev.errors.empty(); }));
    EXPECT_TRUE(player->IsPlaying()) << "looping goes on";
    // The time has gone back to the start rather than running on past the clip's one second.
    EXPECT_LT(player->GetTime(), 0.1);
    uint64_t atLoop = player->targetTexture->GetRevision();
    ASSERT_TRUE(media::FramesUntil(rt, [&] { return player->GetTime() >= 0.3; }));
    // From the loop to 0.3 s about seven pictures are due at 25 a second; more than three must
    // arrive, so one left-over picture is not enough.
    EXPECT_GT(player->targetTexture->GetRevision(), atLoop + 3) << "pictures come again from the start";

    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(player->GetTime(), 0.0);
    // Stop has given up the prepared state, so this Play has to prepare the video anew before it
    // can run.
    player->Play();
    ASSERT_TRUE(media::FramesUntil(rt, [&] { return player->GetTime() > 0.1; }));
    // Once for the first Play and once for the Play after Stop; the loop in between did not
    // prepare again.
    EXPECT_EQ(ev.prepared, 2);
    EXPECT_TRUE(ev.errors.empty());
}

// Serves the first half of a clip, then drops the connection, as a server that stops mid-stream.
class HalfServer {
public:
    // The handlers use `this` and read bytes_ on the server's threads, so the object must stay in
    // place until the destructor has stopped them.
    explicit HalfServer(std::string bytes) : bytes_(std::move(bytes)) {
        http_.Get("/clip.mp4", [this](const httplib::Request&, httplib::Response& res) {
            // The response announces the clip's full size, so a client can tell that what it
            // received is not all of it.
            res.set_content_provider(bytes_.size(), "video/mp4", [this](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset >= bytes_.size() / 2) return false;  // the server stops here
                // Pieces of up to 4096 bytes, the last one cut at the halfway mark: of a clip of
                // 10000 bytes, 4096 and then 904 are sent, and the call at offset 5000 refuses.
                size_t n = std::min<size_t>(4096, bytes_.size() / 2 - offset);
                sink.write(bytes_.data() + offset, n);
                return true;
            });
        });
        // Bound before the thread starts, so port_ is settled when Url() is first asked and no
        // fixed port can clash with another program's.
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HalfServer() {
        // Stopping makes listen_after_bind return, which lets join finish. The thread must be
        // joined here, since destroying a std::thread that is still joinable ends the program.
        http_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/clip.mp4"; }

private:
    std::string bytes_;
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

TEST(VideoPlayback, VideosThatCannotBeOpenedOrDecodedRaiseTheErrorEventWithTheReason) {
    backend::ClipSpec spec;
    spec.seconds = 2.0;
    std::string good = backend::VideoMaker::Mp4(spec);
    ASSERT_FALSE(good.empty());
    std::string noise(20000, '\0');
    // Computed rather than random, so the file has the same bytes in every run.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = char((i * 2654435761u) >> 13);
    media::WriteFile(media::Output("noise.mp4"), noise);
    // Six tenths of the file: 600 bytes of 1000. The part kept must still be enough to open the
    // clip, since its row expects pictures before the error.
    media::WriteFile(media::Output("truncated.mp4"), good.substr(0, good.size() * 6 / 10));
    backend::Server backendServer;
    ASSERT_GT(backendServer.Start(0), 0);
    HalfServer half(good);

    struct Row {
        const char* name;
        std::string url;
        const char* reason;  // a part of the error text
        bool playsFirst;     // the error comes during playback, after the first pictures
    } rows[] = {
        {"NotAVideo", media::Output("noise.mp4"), "cannot open video", false},
        {"MissingFile", media::Output("no-such-clip.mp4"), "cannot open video", false},
        {"TruncatedFile", media::Output("truncated.mp4"), "cut short", true},
        {"NotFoundOnTheServer", backendServer.Origin() + "/media/not-listed.mp4", "cannot open video", false},
        {"ServerStopsMidStream", half.Url(), "", true},
        {"OtherSchemesAreRefused", "concat:" + media::Output("truncated.mp4"), "cannot open video", false},
    };
    // A fresh runtime and player for each row, so events and log lines of one failure cannot
    // satisfy the next; the two servers serve all rows.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::testing::TestRuntime rt;
        frontend::DesktopVideo::Install();
        auto* player = NewPlayer("VP", row.url);
        player->targetTexture = std::make_shared<Texture2D>();
        Events ev;
        ev.Watch(player);
        player->Play();
        int framesAfterError = 0;
        // Goes on for a little after the first error: the counter moves only once there is one,
        // and the wait ends when it reaches 4. A second error or a late end event in those frames
        // would show in the counts below.
        ASSERT_TRUE(media::FramesUntil(rt, [&] { return !ev.errors.empty() && ++framesAfterError > 3; }, 30.0));
        EXPECT_EQ(ev.errors.size(), 1u);
        EXPECT_NE(ev.errors[0].find(row.reason), std::string::npos) << ev.errors[0];
        // The message must name the video by its file name, the part after the last slash, for
        // paths and web addresses alike.
        EXPECT_NE(ev.errors[0].find(row.url.substr(row.url.rfind('/') + 1)), std::string::npos) << ev.errors[0];
        // A video that cannot be opened never counts as prepared, while one that breaks off later
        // was prepared once and still must not report an end.
        EXPECT_EQ(ev.prepared, row.playsFirst ? 1 : 0);
        EXPECT_EQ(ev.ended, 0);
        EXPECT_FALSE(player->IsPlaying());
        // The same text must reach the log, so the failure shows even where nobody listens to the
        // event.
        EXPECT_TRUE(rt.HasLog(ev.errors[0]));
    }
}

}  // namespace
