// The windowed loop's pace: one frame per display refresh whatever rate the game asks for (fewer when it asks
// for fewer), the vertical blank as the timer where presents wait for it, and a frame the same as the last one
// drawn not drawn again.
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/ArtLibrary.h"
#include "engine/frontend/Fonts.h"
#include "engine/frontend/FramePacer.h"
#include "engine/frontend/Letterbox.h"
#include "engine/frontend/Painter.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;
using engine::frontend::FramePacer;
using Clock = FramePacer::Clock;

namespace {

Clock::duration Ms(double ms) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms)); }

// Frames a loop would run in one second: each takes `workMs`, then waits until the pacer's next start; a vsync'd
// present takes up the rest of the refresh when `vsyncWaits`.
int FramesInASecond(FramePacer& pacer, int target, double workMs, bool vsync, bool vsyncWaits) {
    const Clock::time_point begin{};
    Clock::time_point now = begin;
    const Clock::duration refresh = Ms(1000.0 / pacer.GetRefresh());
    int frames = 0;
    while (now - begin < std::chrono::seconds(1)) {
        const Clock::time_point start = now;
        now += Ms(workMs);
        if (vsync && vsyncWaits) now = begin + ((now - begin) / refresh + 1) * refresh;  // the next vertical blank
        const Clock::time_point next = pacer.Next(start, now, vsync, target);
        now = std::max(now, next);
        ++frames;
    }
    return frames;
}

TEST(FramePacing, FramesFollowTheDisplayWhateverRateTheGameAsksFor) {
    struct Row {
        const char* name;
        int refresh, target;
        bool vsync, vsyncWaits;
        int low, high;
    } rows[] = {
        {"AskedForFourHundredTimerAtSixty", 60, 400, false, false, 59, 61},
        {"AskedForFourHundredVsyncAtSixty", 60, 400, true, true, 59, 61},
        {"AskedForThirtyGetsThirty", 60, 30, false, false, 29, 31},
        {"AskedForThirtyOverVsync", 60, 30, true, true, 29, 31},
        {"UnknownRefreshIsSixty", 0, 400, false, false, 59, 61},
        {"HighRefreshDisplay", 144, 400, false, false, 143, 145},
        {"VsyncThatDoesNotWaitFallsBackToTheTimer", 60, 400, true, false, 59, 64},
        {"SlowFramesOverAVsyncThatDoesNotWait", 60, 400, true, false, 59, 64},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FramePacer pacer(r.refresh);
        const double work = std::string(r.name).rfind("Slow", 0) == 0 ? 10.0 : 2.0;
        const int frames = FramesInASecond(pacer, r.target, work, r.vsync, r.vsyncWaits);
        EXPECT_GE(frames, r.low);
        EXPECT_LE(frames, r.high);
    }
}

TEST(FramePacing, ALoopThatFellBehindDoesNotRushToCatchUp) {
    FramePacer pacer(60);
    Clock::time_point t{};
    pacer.Next(t, t + Ms(1), false, 0);
    // One frame of half a second: the next begins at once, and the one after a whole period later.
    const Clock::time_point slowEnd = t + Ms(500);
    EXPECT_LE(pacer.Next(t + Ms(16.7), slowEnd, false, 0), slowEnd);
    EXPECT_GE(pacer.Next(slowEnd, slowEnd + Ms(1), false, 0), slowEnd + Ms(16));
}

// A screen of interface on the software renderer, as the window draws it.
class UnchangedFrames : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = engine::testing::SceneBuilder().Object("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        image = Add<Image>("Canvas/Panel", {-400, 0});
        image->SetColor({0.2f, 0.5f, 0.9f, 1});
        text = Add<Text>("Canvas/Label", {300, 200});
        text->SetFontSize(40);
        text->SetText("Hello");
        raw = Add<RawImage>("Canvas/Picture", {300, -200});
        picture = std::make_shared<Texture2D>();
        picture->width = picture->height = 2;
        picture->rgba.assign(16, 255);
        raw->SetTexture(picture);
        rt.Frame();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 585, 270, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        painter.DropCopies();
        art.DropTextures(renderer);
        fonts.DropTextures(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    template <class T>
    T* Add(const std::string& path, Vector2 at) {
        GameObject* go = engine::testing::SceneBuilder().Object(path);
        auto* r = go->AddComponent<RectTransform>();
        r->SetSizeDelta({400, 200});
        r->SetAnchoredPosition(at);
        return go->AddComponent<T>();
    }
    // Frames until one is not drawn (a picture's copy is made on the frame after its first).
    void Settle() {
        for (int i = 0; i < 5 && Frame(); ++i) {}
    }
    bool Frame() {
        rt.Frame();
        return painter.DrawIfChanged(renderer, frontend::Letterbox::Scaled(2340, 1080, 0.25f), 585, 270, surface);
    }

    engine::testing::TestRuntime rt;
    frontend::Fonts fonts{"/usr/share/fonts/truetype/dejavu"};
    frontend::ArtLibrary art{std::string(HOSPITAL_SOURCE_DIR) + "/assets/art", fonts};
    frontend::Painter painter{art, fonts};
    Image* image = nullptr;
    Text* text = nullptr;
    RawImage* raw = nullptr;
    std::shared_ptr<Texture2D> picture;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(UnchangedFrames, OnlyAFrameThatDiffersIsDrawn) {
    ASSERT_TRUE(Frame()) << "the first frame is drawn";
    Settle();  // copies made for the first frames
    struct Row {
        const char* name;
        std::function<void()> change;
        bool drawn;
    } rows[] = {
        {"Nothing", [] {}, false},
        {"AColour", [&] { image->SetColor({0.9f, 0.2f, 0.2f, 1}); }, true},
        {"AText", [&] { text->SetText("World"); }, true},
        {"APlace", [&] { image->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({-380, 0}); }, true},
        {"AHiddenObject", [&] { text->GetGameObject()->SetActive(false); }, true},
        {"PixelsOfAPicture", [&] {
             picture->rgba[0] = 0;
             picture->Apply();
         }, true},
        {"NothingAgain", [] {}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.change();
        EXPECT_EQ(Frame(), r.drawn);
        Settle();
        EXPECT_FALSE(Frame()) << "once drawn, the same frame is not drawn again";
    }
}

}  // namespace
