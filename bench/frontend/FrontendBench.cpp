// The busiest floor's live frame drawn offscreen against the memory floor of filling and copying a frame buffer
// (bar: 4 times), and that floor's pictures against plain boxes; building the draw list; the pointer raycast
// against a plain loop of rectangle tests; a video's texture made on fresh memory against memory prepared ahead.
#include "bench/PlayScene.h"
#include "hospital/GameComponents.h"
#include "app/RegisterAppComponents.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/SceneManager.h"
#include "engine/device/RegisterDeviceComponents.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/PictureMemory.h"
#include "engine/input/TouchScript.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/helpers/LocalRewardSystem.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiService.h"
#include "platform_client/RegisterPlatformClientComponents.h"
#include "props/RegisterPropsComponents.h"
#include "services/RegisterServicesComponents.h"
#include "world/RegisterWorldComponents.h"
#include "world/core/App.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

constexpr int kW = 2340, kH = 1080;

// The memory floor: one frame's pixels filled and copied once.
void BM_FrameBufferFillCopy(benchmark::State& state) {
    std::vector<uint32_t> a(size_t(kW) * kH), b(a.size());
    uint32_t c = 0;
    for (auto _ : state) {
        std::fill(a.begin(), a.end(), ++c);
        std::memcpy(b.data(), a.data(), a.size() * 4);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameBufferFillCopy)->Unit(benchmark::kMillisecond);

// A floor side of the shipped play scene, entered from the title's floor button at `button` (screen pixels) as a
// player does, with an offscreen picture to draw it into: with the shipped art table or, with `table` false, as
// plain boxes.
struct ShippedFloor {
    engine::testing::TestRuntime rt;
    std::unique_ptr<frontend::Frontend> fe;
    std::string error;
    int floor = -1;

    explicit ShippedFloor(Vector2 button, bool table = true) {
        ResetWorldStatics();
        if (!LoadPlayScene(rt)) {
            error = "no build list";
            return;
        }
        engine::testing::TouchScript s;
        s.Wait(45).Tap(0, {1170, 340}, 2).Wait(40).Tap(0, button, 2).Wait(60);
        s.Run([&] { rt.Frame(); });
        if (App* app = App::_Instance.Get()) floor = app->GetCurrentFloor();
        frontend::FrontendSettings settings;
        if (table) settings.artTable = rt.AssetRoot() + "/art-table.json";
        fe = std::make_unique<frontend::Frontend>(settings);
        if (!fe->OpenOffscreen(1.0f)) {
            error = "no offscreen picture";
            return;
        }
        fe->Draw();
        if (fe->GetPainter().GetDrawnCount() == 0) error = "nothing drawn: the play scene did not load";
    }
    ~ShippedFloor() {
        fe.reset();
        ResetWorldStatics();
    }
    int Items() { return fe->GetPainter().GetDrawnCount(); }
};

// The title's floor buttons, left and right for floors 0 to 3.
std::vector<Vector2> FloorButtons() {
    std::vector<Vector2> buttons;
    for (float y : {240.0f, 440.0f, 640.0f, 840.0f})
        for (float x : {870.0f, 1470.0f}) buttons.push_back({x, y});
    return buttons;
}

// The button of the floor and side that draw the most items.
Vector2 BusiestFloorButton() {
    Vector2 best = FloorButtons().front();
    int most = -1;
    for (Vector2 b : FloorButtons()) {
        ShippedFloor f(b);
        if (f.error.empty() && f.Items() > most) most = f.Items(), best = b;
    }
    return best;
}

// The floor that draws the most, live as a player sees it: each iteration runs an engine frame, then draws it.
void BM_FrameAndDrawBusiestFloor(benchmark::State& state) {
    static const Vector2 button = BusiestFloorButton();
    ShippedFloor f(button);
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    for (auto _ : state) {
        f.rt.Frame();
        f.fe->Draw();
    }
    state.counters["items"] = f.Items();
    state.counters["floor"] = f.floor;
}
BENCHMARK(BM_FrameAndDrawBusiestFloor)->Unit(benchmark::kMillisecond);

// One frame of the busiest floor side drawn again and again with the art table's pictures, against the same drawn
// as plain boxes: what the pictures cost.
void DrawBusiestFloor(benchmark::State& state, bool table) {
    static const Vector2 button = BusiestFloorButton();
    ShippedFloor f(button, table);
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    for (auto _ : state) f.fe->Draw();
    state.counters["items"] = f.Items();
    state.counters["floor"] = f.floor;
}
void BM_DrawBusiestFloorPictures(benchmark::State& state) { DrawBusiestFloor(state, true); }
BENCHMARK(BM_DrawBusiestFloorPictures)->Unit(benchmark::kMillisecond);
void BM_DrawBusiestFloorBoxes(benchmark::State& state) { DrawBusiestFloor(state, false); }
BENCHMARK(BM_DrawBusiestFloorBoxes)->Unit(benchmark::kMillisecond);

struct Crowd {
    engine::testing::TestRuntime rt;
    std::vector<Rect> rects;
    Crowd(int sprites, int graphics) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "Square";
        sprite->size = {100, 100};
        GameObject::Create("Camera")->AddComponent<Camera>();
        GameObject* parent = nullptr;
        for (int i = 0; i < sprites; ++i) {
            if (i % 20 == 0) parent = GameObject::Create("Group" + std::to_string(i / 20));
            GameObject* go = GameObject::Create("S" + std::to_string(i), parent->GetTransform());
            go->GetTransform()->SetPosition({float(i % 40) * 0.5f, float(i / 40) * 0.3f, float(i % 7)});
            go->AddComponent<SpriteRenderer>()->sprite = sprite;
        }
        GameObject* c = GameObject::Create("Canvas");
        c->AddComponent<RectTransform>();
        c->AddComponent<Canvas>();
        c->AddComponent<GraphicRaycaster>();
        for (int i = 0; i < graphics; ++i) {
            GameObject* go = GameObject::Create("G" + std::to_string(i), c->GetTransform());
            auto* rt2 = go->AddComponent<RectTransform>();
            rt2->SetSizeDelta({40, 30});
            rt2->SetAnchoredPosition({float(i % 25) * 80.0f - 1000.0f, float(i / 25) * 45.0f - 450.0f});
            go->AddComponent<Image>();
            rects.push_back(Rect{1170.0f + float(i % 25) * 80.0f - 1000.0f - 20.0f,
                                 540.0f + float(i / 25) * 45.0f - 450.0f - 15.0f, 40, 30});
        }
        Canvas::ForceUpdateCanvases();
    }
};

// A full rebuild of both halves after a change of the tree's shape.
void BM_BuildDrawList1000Sprites500Graphics(benchmark::State& state) {
    Crowd crowd(1000, 500);
    DrawList& list = crowd.rt.GetRuntime().Service<DrawList>();
    UiService& ui = crowd.rt.GetRuntime().Service<UiService>();
    for (auto _ : state) {
        BumpHierarchyVersion();
        benchmark::DoNotOptimize(list.Build().data());
        benchmark::DoNotOptimize(ui.Batches().data());
    }
}
BENCHMARK(BM_BuildDrawList1000Sprites500Graphics)->Unit(benchmark::kMicrosecond);

// Points spread over the screen; most miss, some hit.
std::vector<Vector2> Points() {
    std::vector<Vector2> p;
    for (int i = 0; i < 64; ++i) p.push_back({float((i * 397) % kW), float((i * 211) % kH)});
    return p;
}

void BM_PointerRaycast500Graphics(benchmark::State& state) {
    Crowd crowd(0, 500);
    UiService& ui = crowd.rt.GetRuntime().Service<UiService>();
    auto pts = Points();
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ui.Raycast(pts[k++ % pts.size()]));
}
BENCHMARK(BM_PointerRaycast500Graphics);

// The floor of the raycast: the same 500 screen rectangles tested in a plain loop, topmost first.
void BM_PlainRectLoop500(benchmark::State& state) {
    Crowd crowd(0, 500);
    auto pts = Points();
    size_t k = 0;
    for (auto _ : state) {
        Vector2 p = pts[k++ % pts.size()];
        int hit = -1;
        for (int i = int(crowd.rects.size()) - 1; i >= 0; --i) {
            const Rect& r = crowd.rects[size_t(i)];
            if (p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height) {
                hit = i;
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_PlainRectLoop500);

// A video's streaming texture on a software renderer, as the front end makes it while the video prepares: on
// fresh memory, on a block prepared ahead on another thread, and on the block the previous texture gave back.
// Only the create call is timed. The C library's mapping threshold is fixed, so a picture-sized allocation it
// serves is mapped anew each time, as a video's first texture is (this holds for the rest of the process).
constexpr int kVideoW = 1280, kVideoH = 720;
constexpr std::size_t kVideoBytes = std::size_t(kVideoW) * kVideoH * 4;

struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

long MinorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// Times one create, counts its page faults and whether the pool served its pixels, then destroys it.
bool CreateTimed(benchmark::State& state, SDL_Renderer* renderer, double& faults, double& pooled) {
    long before = MinorFaults();
    auto t0 = std::chrono::steady_clock::now();
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, kVideoW, kVideoH);
    auto t1 = std::chrono::steady_clock::now();
    faults += double(MinorFaults() - before);
    if (!t) {
        state.SkipWithError("no texture");
        return false;
    }
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
        pooled += frontend::IsPictureMemory(pixels) ? 1 : 0;
        SDL_UnlockTexture(t);
    }
    SDL_DestroyTexture(t);
    return true;
}

// Takes every block the pool keeps for the picture size; SDL_free gives them back.
std::vector<void*> HoldKeptBlocks() {
    std::vector<void*> held;
    for (;;) {
        void* p = SDL_malloc(kVideoBytes);
        if (!frontend::IsPictureMemory(p)) {
            SDL_free(p);
            return held;
        }
        held.push_back(p);
    }
}

void Report(benchmark::State& state, double faults, double pooled) {
    state.counters["faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
    state.counters["pooled"] = benchmark::Counter(pooled, benchmark::Counter::kAvgIterations);
}

// On fresh memory, or on a block a worker prepared just before.
void BM_CreateVideoTexture(benchmark::State& state, bool prepared) {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (prepared && !frontend::InstallPictureMemory()) {
        state.SkipWithError("SDL refused the pool's memory functions");
        return;
    }
    SoftwareTarget target;
    double faults = 0, pooled = 0;
    for (auto _ : state) {
        // Blocks kept from earlier textures are held aside: the texture gets the C library's memory, or the
        // block prepared just now.
        std::vector<void*> held = HoldKeptBlocks();
        if (prepared) std::thread([] { frontend::PreparePictureMemory(kVideoBytes, 1); }).join();
        bool ok = CreateTimed(state, target.renderer, faults, pooled);
        for (void* p : held) SDL_free(p);
        if (!ok) break;
    }
    Report(state, faults, pooled);
}
BENCHMARK_CAPTURE(BM_CreateVideoTexture, FreshMemory, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateVideoTexture, AfterPrepare, true)->UseManualTime()->Unit(benchmark::kMillisecond);

// Destroyed and made again: the next video of the same size gets the block back from the pool.
void BM_CreateVideoTextureReused(benchmark::State& state) {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (!frontend::InstallPictureMemory()) {
        state.SkipWithError("SDL refused the pool's memory functions");
        return;
    }
    SoftwareTarget target;
    frontend::PreparePictureMemory(kVideoBytes, 1);
    double faults = 0, pooled = 0;
    for (auto _ : state)
        if (!CreateTimed(state, target.renderer, faults, pooled)) break;
    Report(state, faults, pooled);
}
BENCHMARK(BM_CreateVideoTextureReused)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
