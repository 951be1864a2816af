// A floor side of the shipped play scene drawn live: each iteration runs one engine frame and then draws it
// offscreen, as the game does, against the fill and copy of a frame (BM_FrameBufferFillCopy, same binary).
#include "bench/PlayScene.h"
#include "hospital/GameComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/frontend/Frontend.h"
#include "engine/input/TouchScript.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "world/helpers/LocalRewardSystem.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {

// The screen point at the centre of the title's button `path`; false when it is not there.
bool ButtonPoint(const std::string& path, Vector2& at) {
    GameObject* g = GameObject::Find(path);
    auto* rect = g ? dynamic_cast<RectTransform*>(g->GetTransform()) : nullptr;
    Canvas* canvas = g ? g->GetComponentInParent<Canvas>() : nullptr;
    if (!rect || !canvas) return false;
    Canvas::ForceUpdateCanvases();
    auto corners = rect->GetWorldCorners();
    at = RectTransformUtility::WorldToScreenPoint(canvas->GetEventCamera(), (corners[0] + corners[2]) * 0.5f);
    return true;
}

// One timed frame; its own function so an instruction count can be taken of the timed frames alone
// (valgrind --tool=callgrind --toggle-collect='*LiveFrame*').
[[gnu::noinline]] void LiveFrame(engine::testing::TestRuntime& rt, frontend::Frontend& fe) {
    rt.Frame();
    fe.Draw();
}

void DrawLiveFloor(benchmark::State& state, const char* button) {
    engine::testing::TestRuntime rt;
    if (!LoadPlayScene(rt)) {
        state.SkipWithError("no build list");
        return;
    }
    engine::testing::TouchScript play;
    play.Wait(45).Tap(0, {1170, 340}, 2).Wait(40);
    play.Run([&] { rt.Frame(); });
    Vector2 at;
    if (!ButtonPoint(std::string("Title/GUI/Levels/") + button, at)) {
        state.SkipWithError("no floor button");
        return;
    }
    engine::testing::TouchScript enter;
    enter.Tap(0, at, 2).Wait(60);
    enter.Run([&] { rt.Frame(); });
    frontend::FrontendSettings settings;
    settings.artTable = rt.AssetRoot() + "/art-table.json";
    frontend::Frontend fe(settings);
    if (!fe.OpenOffscreen(1.0f)) {
        state.SkipWithError("no offscreen picture");
        return;
    }
    // The first draws make the pictures; what is timed is the steady frame.
    for (int i = 0; i < 30; ++i) {
        rt.Frame();
        fe.Draw();
    }
    if (fe.GetPainter().GetDrawnCount() < 50) {
        state.SkipWithError("the floor did not open");
        return;
    }
    for (auto _ : state) LiveFrame(rt, fe);
    state.counters["items"] = fe.GetPainter().GetDrawnCount();
}

void BM_LiveFloor0Left(benchmark::State& state) { DrawLiveFloor(state, "Floor0Left"); }
BENCHMARK(BM_LiveFloor0Left)->Unit(benchmark::kMillisecond);
void BM_LiveFloor1Left(benchmark::State& state) { DrawLiveFloor(state, "Floor1Left"); }
BENCHMARK(BM_LiveFloor1Left)->Unit(benchmark::kMillisecond);
void BM_LiveFloor2Left(benchmark::State& state) { DrawLiveFloor(state, "Floor2Left"); }
BENCHMARK(BM_LiveFloor2Left)->Unit(benchmark::kMillisecond);
void BM_LiveFloor3Left(benchmark::State& state) { DrawLiveFloor(state, "Floor3Left"); }
BENCHMARK(BM_LiveFloor3Left)->Unit(benchmark::kMillisecond);
void BM_LiveFloor3Right(benchmark::State& state) { DrawLiveFloor(state, "Floor3Right"); }
BENCHMARK(BM_LiveFloor3Right)->Unit(benchmark::kMillisecond);

}  // namespace
