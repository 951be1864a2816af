// Costs that must grow with the work and no faster, each beside its bar in the same run:
//  - deactivating a parent of N children that each run a sequence, at 10k and 40k (per-child time flat), from
//    memory and warm;
//  - a frame of 100k root objects (each with an Update) where 1,000 roots are destroyed and 1,000 made, beside
//    the same frame without churn;
//  - loading a flat scene of 100k objects, beside a plain parse of the same text.
#include "engine/core/Files.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class Waiter : public engine::MonoBehaviour {
protected:
    void OnEnable() override { StartCoroutine(Wait()); }
    engine::Sequence Wait() {
        while (true) co_await engine::WaitForSeconds(1000.0f);
    }
};

// Reads well past the last-level cache, so what the timed work reads next comes from memory.
void EvictCaches() {
    static const std::vector<unsigned char> sweep(size_t(96) << 20, 1);
    unsigned sum = 0;
    for (size_t i = 0; i < sweep.size(); i += 64) sum += sweep[i];
    benchmark::DoNotOptimize(sum);
}

// Two pairs: each deactivation starting from memory at both sizes, and warm. A 10k tree with its sequences
// (about 9 MB) stays in a last-level cache of tens of MB between iterations and a 40k one does not, so the warm
// pair also sets cache against memory; the pair from memory shows how the work itself grows.
void DeactivateParent(benchmark::State& state, bool fromMemory) {
    const int n = int(state.range(0));
    engine::testing::TestRuntime rt;
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    for (int i = 0; i < n; ++i) engine::GameObject::Create("Child", parent->GetTransform())->AddComponent<Waiter>();
    rt.Frame();
    for (auto _ : state) {
        if (fromMemory) EvictCaches();
        auto start = Clock::now();
        parent->SetActive(false);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        parent->SetActive(true);  // each child starts a new sequence
        rt.Frame();
    }
    state.counters["per_child"] = benchmark::Counter(double(n) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DeactivateParentOfChildrenWithASequence(benchmark::State& state) { DeactivateParent(state, true); }
BENCHMARK(BM_DeactivateParentOfChildrenWithASequence)
    ->Arg(10000)
    ->Arg(40000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_DeactivateParentOfChildrenWithASequence_Warm(benchmark::State& state) { DeactivateParent(state, false); }
BENCHMARK(BM_DeactivateParentOfChildrenWithASequence_Warm)
    ->Arg(10000)
    ->Arg(40000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

class Ticker : public engine::MonoBehaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

struct Crowd {
    std::deque<engine::Ref<engine::GameObject>> roots;
    int made = 0;
    void Add() {
        engine::GameObject* go = engine::GameObject::Create("Object" + std::to_string(made++));
        go->AddComponent<Ticker>();
        roots.emplace_back(go);
    }
};

// Both variants first replace every object once at the churn rate, so they measure memory in the same state.
void FrameOf100kRoots(benchmark::State& state, int churn) {
    engine::testing::TestRuntime rt;
    Crowd crowd;
    auto replace = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine::Destroy(crowd.roots.front().Get());
            crowd.roots.pop_front();
            crowd.Add();
        }
    };
    for (int i = 0; i < 100000; ++i) crowd.Add();
    for (int frame = 0; frame < 100; ++frame) {
        replace(1000);
        rt.Frame();
    }
    for (auto _ : state) {
        replace(churn);
        rt.Frame();
    }
}

void BM_Frame_100kRoots_NoChurn(benchmark::State& state) { FrameOf100kRoots(state, 0); }
BENCHMARK(BM_Frame_100kRoots_NoChurn)->Unit(benchmark::kMillisecond);

void BM_Frame_100kRoots_1000DestroyedAnd1000Made(benchmark::State& state) { FrameOf100kRoots(state, 1000); }
BENCHMARK(BM_Frame_100kRoots_1000DestroyedAnd1000Made)->Unit(benchmark::kMillisecond);

std::string FlatScene(int count) {
    std::string text = R"({ "scene": "Flat", "objects": [)";
    for (int i = 0; i < count; ++i) {
        if (i) text += ",";
        text += "\n  { \"name\": \"Object" + std::to_string(i) + "\", \"position\": [ " + std::to_string(i % 97) +
                ", " + std::to_string(i % 31) + ", 0 ] }";
    }
    return text + " ] }";
}

void BM_LoadFlatScene_100kObjects(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    engine::Files::WriteText("Flat.json", FlatScene(100000));
    const std::string path = rt.DataPath() + "/Flat.json";
    for (auto _ : state) {
        engine::Scene scene = engine::SceneManager::CreateScene("Flat");
        auto start = Clock::now();
        engine::SceneLoader::LoadSceneFile(path, scene);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        for (engine::GameObject* go : scene.GetRootGameObjects()) engine::Destroy(go);
        rt.Frame();
    }
}
BENCHMARK(BM_LoadFlatScene_100kObjects)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Baseline_ParseFlatScene_100kObjects(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    engine::Files::WriteText("Flat.json", FlatScene(100000));
    const std::string path = rt.DataPath() + "/Flat.json";
    for (auto _ : state) {
        auto text = engine::Files::ReadFile(path);
        benchmark::DoNotOptimize(nlohmann::json::parse(*text));
    }
}
BENCHMARK(BM_Baseline_ParseFlatScene_100kObjects)->Unit(benchmark::kMillisecond);

}  // namespace
