#include "engine/core/GameObject.h"
#include "engine/testing/TestRuntime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

Canvas* MakeCanvas() {
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<RectTransform>();
    auto* c = go->AddComponent<Canvas>();
    go->AddComponent<GraphicRaycaster>();
    Canvas::ForceUpdateCanvases();
    return c;
}

// 500 graphics in 25 panels of 20, scattered over the screen; one raycast through the middle.
void BM_PointerRaycast500Graphics(benchmark::State& state) {
    testing::TestRuntime rt;
    Canvas* canvas = MakeCanvas();
    for (int p = 0; p < 25; ++p) {
        GameObject* panel = GameObject::Create("Panel", canvas->GetTransform());
        auto* prt = panel->AddComponent<RectTransform>();
        prt->SetSizeDelta({2000, 1000});
        for (int i = 0; i < 20; ++i) {
            GameObject* g = GameObject::Create("G", panel->GetTransform());
            auto* rt2 = g->AddComponent<RectTransform>();
            rt2->SetSizeDelta({120, 120});
            rt2->SetAnchoredPosition({static_cast<float>((p * 20 + i) % 17) * 100.0f - 800.0f,
                                      static_cast<float>((p * 20 + i) % 9) * 100.0f - 400.0f});
            g->AddComponent<Image>();
        }
    }
    UiService& ui = Runtime::Current().Service<UiService>();
    for (auto _ : state) benchmark::DoNotOptimize(ui.RaycastAll({1170, 540}));
}
BENCHMARK(BM_PointerRaycast500Graphics)->Unit(benchmark::kMicrosecond);

// One layout pass of a 100-cell grid (its arrangement changed, so every cell is placed).
void BM_LayoutPass100CellGrid(benchmark::State& state) {
    testing::TestRuntime rt;
    Canvas* canvas = MakeCanvas();
    GameObject* panel = GameObject::Create("Grid", canvas->GetTransform());
    auto* prt = panel->AddComponent<RectTransform>();
    prt->SetSizeDelta({1000, 1000});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(10);
    for (int i = 0; i < 100; ++i) GameObject::Create("Cell", panel->GetTransform())->AddComponent<RectTransform>();
    for (auto _ : state) {
        grid->SetDirty();
        Canvas::ForceUpdateCanvases();
    }
}
BENCHMARK(BM_LayoutPass100CellGrid)->Unit(benchmark::kMicrosecond);

// 1,000 running scale tweens advanced by one frame.
void BM_Advance1000Tweens(benchmark::State& state) {
    testing::TestRuntime rt;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        objects.push_back(GameObject::Create("T"));
        tween::Tween::Scale(objects.back(), {2, 2, 2}, 1.0f).SetPingPong(-1).SetEase(tween::Ease::OutBack);
    }
    auto& service = Runtime::Current().Service<tween::TweenService>();
    for (auto _ : state) service.Advance(0.016f, 0.016f);
}
BENCHMARK(BM_Advance1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
