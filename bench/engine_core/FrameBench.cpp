// Frame cost of 2,000 objects with 3 updating components each, beside a bare loop of the same 6,000 virtual
// calls; and GetComponent<T> on an object with 8 components.
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

template <int N>
class Ticker : public engine::MonoBehaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_Frame_2000Objects_3Updates(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    rt.SetFrameTime(1.0f / 60.0f);
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Object" + std::to_string(i));
        go->AddComponent<Ticker<0>>();
        go->AddComponent<Ticker<1>>();
        go->AddComponent<Ticker<2>>();
    }
    rt.Frames(2);  // Start runs once
    for (auto _ : state) rt.Frame();
    state.SetItemsProcessed(state.iterations() * 6000);
}
BENCHMARK(BM_Frame_2000Objects_3Updates);

struct Base {
    virtual ~Base() = default;
    virtual void Update() = 0;
};
template <int N>
struct Plain : Base {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_Baseline_6000VirtualUpdates(benchmark::State& state) {
    std::vector<std::unique_ptr<Base>> objects;
    for (int i = 0; i < 2000; ++i) {
        objects.push_back(std::make_unique<Plain<0>>());
        objects.push_back(std::make_unique<Plain<1>>());
        objects.push_back(std::make_unique<Plain<2>>());
    }
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 6000);
}
BENCHMARK(BM_Baseline_6000VirtualUpdates);

template <int N>
class Part : public engine::MonoBehaviour {};

void BM_GetComponent_8Components(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    engine::GameObject* go = engine::GameObject::Create("Host");
    go->AddComponent<Part<1>>();
    go->AddComponent<Part<2>>();
    go->AddComponent<Part<3>>();
    go->AddComponent<Part<4>>();
    go->AddComponent<Part<5>>();
    go->AddComponent<Part<6>>();
    go->AddComponent<Part<7>>();  // with the Transform: 8 components
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<Part<7>>());
}
BENCHMARK(BM_GetComponent_8Components);

void BM_GetComponent_8Components_ByBase(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    engine::GameObject* go = engine::GameObject::Create("Host");
    go->AddComponent<Part<1>>();
    go->AddComponent<Part<2>>();
    go->AddComponent<Part<3>>();
    go->AddComponent<Part<4>>();
    go->AddComponent<Part<5>>();
    go->AddComponent<Part<6>>();
    go->AddComponent<Ticker<9>>();
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<engine::Behaviour>());
}
BENCHMARK(BM_GetComponent_8Components_ByBase);

}  // namespace
