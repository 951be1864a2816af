// Sound through SDL's disk audio driver: what the device got, in time windows from the first sound.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/AudioMixer.h"
#include "engine/frontend/AudioOutput.h"
#include "engine/testing/TestRuntime.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Only a name and a length, with no samples. The tests expect such clips to be heard all the same.
std::shared_ptr<AudioClip> Clip(const char* name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

TEST(Sound, PlayOneShotPauseAndMuteThroughTheDevice) {
    std::string file = std::string(HOSPITAL_TEST_OUTPUT) + "/disk-audio.raw";
    // The driver's output is measured below, so bytes left by an earlier run must not be there.
    std::filesystem::remove(file);
    // Both variables have to be set before Open, since SDL picks its driver when audio starts.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        engine::testing::TestRuntime rt;
        auto* a = engine::testing::SceneBuilder().Object("A")->AddComponent<AudioSource>();
        auto* muted = engine::testing::SceneBuilder().Object("Muted")->AddComponent<AudioSource>();
        a->SetClip(Clip("Tone_A", 1.0f));
        muted->SetClip(Clip("Tone_C", 3.0f));
        // Lasts 3 s, longer than the whole run, so if muting failed it would be heard in the
        // windows that must be silent.
        muted->SetMute(true);
        auto shot = Clip("Tone_B", 0.2f);

        frontend::ClipLibrary clips(std::string(HOSPITAL_TEST_OUTPUT) + "/no-audio-here");
        frontend::AudioOutput out(clips);
        // Has to exceed the 1.6 s (80 frames of 0.02 s) that pile up while the device is paused.
        out.SetMaxQueuedSeconds(100.0f);
        ASSERT_TRUE(out.Open());
        out.SetPaused(true);  // queue the whole run first, so the device never runs dry in between
        for (int f = 0; f < 80; ++f) {
            rt.Frame();
            if (f == 0) a->Play(), muted->Play();
            if (f == 15) a->PlayOneShot(shot);  // 0.3 s
            if (f == 30) a->Pause();            // 0.6 s
            if (f == 40) a->UnPause();          // 0.8 s
            out.Pump(rt.GetFrameTime());
        }
        out.SetPaused(false);
        // Waits for the queue to drain, but gives up after about 10 s so that a stuck device
        // cannot hang the test.
        for (int waited = 0; out.QueuedSeconds() > 0.0f && waited < 10000; waited += 10) SDL_Delay(10);
        SDL_Delay(100);
        out.Close();
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    // The device may write silence before the first queued sound, so times count from the first
    // sample of at least 300, about 1% of full scale.
    size_t onset = 0;
    while (onset < s.size() && std::abs(s[onset]) < 300) ++onset;
    ASSERT_LT(onset, s.size()) << "no sound reached the device";
    onset -= onset % 2;  // frames are left, right
    const double rate = frontend::AudioMixer::kRate;
    // Loudness of the left channel between two times in seconds, as a part of full scale.
    // Truncating to whole frames before doubling keeps the index on a left sample. A window past
    // the end of the recording gives 0.
    auto rms = [&](double from, double to) {
        size_t a = onset + size_t(from * rate) * 2, b = std::min(s.size(), onset + size_t(to * rate) * 2);
        double sum = 0;
        for (size_t i = a; i < b; i += 2) sum += double(s[i]) * s[i];
        return b > a ? std::sqrt(sum / double((b - a) / 2)) / 32767.0 : 0.0;
    };
    // The one-shot sounds from 0.3 to 0.5 s, so the first window ends before it and the second
    // lies inside it. The gaps at the edges absorb small timing shifts.
    double aOnly = rms(0.05, 0.25), both = rms(0.35, 0.45);
    EXPECT_GT(aOnly, 0.1) << "the played clip";
    // Two equally loud tones of different pitch would together have about 1.41 times the RMS of
    // one, so 1.2 leaves some room.
    EXPECT_GT(both, aOnly * 1.2) << "the one-shot sounds over the clip";
    EXPECT_GT(rms(0.52, 0.58), 0.1) << "the clip goes on after the one-shot";
    EXPECT_LT(rms(0.62, 0.78), 0.01) << "paused: silent";
    EXPECT_GT(rms(0.85, 1.15), 0.1) << "resumed";
    // The 1 s clip stood still from 0.6 to 0.8 s and therefore ends at 1.2 s.
    EXPECT_LT(rms(1.25, 1.55), 0.01) << "the clip ended; the muted source is silent";
}

// Many overlapping clips (fast taps) are limited below full scale, while one clip alone passes unchanged in shape.
TEST(Sound, FortyOneShotsInOneFrameNeverReachFullScale) {
    engine::testing::TestRuntime rt;
    frontend::ClipLibrary clips(std::string(HOSPITAL_TEST_OUTPUT) + "/no-audio-here");
    frontend::AudioMixer mixer(clips);
    auto* tap = engine::testing::SceneBuilder().Object("Tap")->AddComponent<AudioSource>();
    auto* alone = engine::testing::SceneBuilder().Object("Alone")->AddComponent<AudioSource>();
    auto peakOf = [](const std::vector<int16_t>& s) {
        int peak = 0;
        for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
        return peak;
    };

    alone->PlayOneShot(Clip("Tone_Alone", 0.5f));
    rt.Frame();
    std::vector<int16_t> one;
    mixer.Mix({alone}, frontend::AudioMixer::kRate / 10, one);
    const int onePeak = peakOf(one);
    EXPECT_GT(onePeak, 32767 * 0.15) << "a single clip is heard";
    // Staying under half the ceiling shows that the limiter had nothing to do, which makes this
    // peak a fair measure for the taps below.
    EXPECT_LT(onePeak, 32767 * frontend::AudioMixer::kCeiling * 0.5) << "a single clip is not limited";
    alone->Stop();

    for (int i = 0; i < 40; ++i) tap->PlayOneShot(Clip("Tone_Tap", 0.4f));
    std::vector<int16_t> many;
    // 30 steps of 1/60 s make 0.5 s, enough to carry the 0.4 s taps to their end.
    for (int f = 0; f < 30; ++f) {
        rt.Frame();
        mixer.Mix({tap}, frontend::AudioMixer::kRate / 60, many);
    }
    size_t atFullScale = 0;
    // Widened to int first, so that -32768 counts as 32768 and is caught as well.
    for (int16_t v : many) atFullScale += std::abs(int(v)) >= 32767;
    EXPECT_EQ(atFullScale, 0u);
    // The extra 1 leaves room for rounding to whole samples.
    EXPECT_LE(peakOf(many), int(32767 * frontend::AudioMixer::kCeiling) + 1);
    EXPECT_GT(peakOf(many), onePeak) << "the taps together still sound louder than one";
}

TEST(Sound, AnUnopenableDeviceIsReportedAndTheGameRunsOn) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::testing::TestRuntime rt;
    frontend::ClipLibrary clips("nowhere");
    frontend::AudioOutput out(clips);
    EXPECT_FALSE(out.Open());
    // Pumping after a failed Open must be harmless, because the game loop goes on without sound.
    out.Pump(0.02f);
    rt.Frame();
    EXPECT_TRUE(rt.HasLog("No sound"));
    unsetenv("SDL_AUDIODRIVER");
}

TEST(Sound, EventRecordIsBounded) {
    engine::testing::TestRuntime rt;
    auto* a = engine::testing::SceneBuilder().Object("A")->AddComponent<AudioSource>();
    a->SetClip(Clip("Tone_A", 1.0f));
    // Three times the limit, so a record that merely grew would fail the check below.
    for (size_t i = 0; i < AudioService::kMaxEvents * 3; ++i) a->Play();
    const auto& events = rt.GetRuntime().Service<AudioService>().Events();
    EXPECT_LE(events.size(), AudioService::kMaxEvents);
    EXPECT_EQ(events.back().kind, AudioEventKind::Play) << "the latest events are kept";
}

}  // namespace
