// Drawing a floor offscreen against the memory floor of filling and copying a frame buffer; building the draw
// list; the pointer raycast against a plain loop of rectangle tests.
#include "app/GameComponents.h"
#include "app/RegisterAppComponents.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/SceneManager.h"
#include "engine/device/RegisterDeviceComponents.h"
#include "engine/frontend/Frontend.h"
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

#include <benchmark/benchmark.h>

#include <cstring>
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

// Floor 0 of the shipped play scene, entered from the title as a player does.
void BM_DrawShippedFloor(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    rt.SetFrameTime(1.0f / 60.0f);
    RegisterGameComponents(rt.GetRuntime().Types());  // the app's own list, so the shipped scene loads whole
    if (!SceneManager::LoadBuildList(rt.AssetRoot() + "/scenes/build.json")) {
        state.SkipWithError("no build list");
        return;
    }
    // Scene 0's question flow is not loaded here: a stand-in grants the floor buttons' compulsory request.
    engine::GameObject* rewards = engine::GameObject::Create("Rewards");
    rewards->AddComponent<LocalRewardSystem>();
    engine::DontDestroyOnLoad(rewards);
    SceneManager::LoadScene(1);
    rt.Frame();
    engine::testing::TouchScript s;
    s.Wait(45).Tap(0, {1170, 340}, 2).Wait(40).Tap(0, {870, 240}, 2).Wait(60);
    s.Run([&] { rt.Frame(); });
    frontend::Frontend fe;
    if (!fe.OpenOffscreen(1.0f)) {
        state.SkipWithError("no offscreen picture");
        return;
    }
    fe.Draw();
    if (fe.GetPainter().GetDrawnCount() == 0) {
        state.SkipWithError("nothing drawn: the play scene did not load");
        return;
    }
    for (auto _ : state) fe.Draw();
    state.counters["items"] = fe.GetPainter().GetDrawnCount();
}
BENCHMARK(BM_DrawShippedFloor)->Unit(benchmark::kMillisecond);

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

}  // namespace
