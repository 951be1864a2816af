// One frame of a floor with 300 ordered, touchable props and 10 running tweens; one touch dispatch on it.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestRuntime.h"
#include "world/RegisterWorldComponents.h"
#include "world/camera/CameraControll.h"
#include "world/core/InputProcess.h"
#include "world/core/InteractableObject.h"
#include "world/core/ObjectBottom.h"
#include "world/core/TovanaUI.h"
#include "world/tweens/TweenPosition.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace engine;

namespace {

struct Floor {
    std::unique_ptr<engine::testing::TestRuntime> rt;
    InputProcess* input = nullptr;
    Camera* camera = nullptr;

    Floor() {
        ResetWorldStatics();
        rt = std::make_unique<engine::testing::TestRuntime>();
        rt->Scene().Add<TovanaUI>("Platform/UI")->Toggle(false);
        GameObject* camGo = rt->Scene().Object("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->GetTransform()->SetPosition({15, 2, -50});
        camera = camGo->AddComponent<Camera>();
        camera->SetOrthographicSize(6);
        auto* floors = rt->Scene().Add<CameraControll>("Floors");
        floors->m_FloorRects = {Rect{0, 0, 30, 6}};
        input = rt->Scene().Add<InputProcess>("Input");
        for (int i = 0; i < 300; ++i) {
            GameObject* go = rt->Scene().Object("Floor/Prop" + std::to_string(i));
            // Ten rows of 30 props, 1 apart in x and 0.5 apart in y. Prop 65 is column 5 of row 2,
            // at (5.5, 1.5). The boxes are 0.8 high, so neighbouring rows overlap.
            go->GetTransform()->SetPosition({float(i % 30) + 0.5f, float(i / 30) * 0.5f + 0.5f, 0});
            go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
            go->AddComponent<ObjectBottom>();
            auto* o = go->AddComponent<InteractableObject>();
            o->m_CanOrder = false;  // ordered below, with the floors given directly
            o->m_CameraControll(floors);
            o->m_CanOrder = true;
        }
        for (int i = 0; i < 10; ++i) {
            GameObject* go = rt->Scene().Object("Floor/Mover" + std::to_string(i));
            TweenPosition* t = TweenPosition::Begin(go, 2.0f, Vector3{5, float(i), 0}, Vector3{0, float(i), 0});
            // Ping-pong tweens turn round at each end instead of finishing, so all ten still run
            // however many frames the benchmark takes.
            t->style = UITweener::Style::PingPong;
        }
        rt->Frames(2);  // first frames: every prop finds its floor and orders itself
    }
    ~Floor() {
        rt.reset();
        ResetWorldStatics();
    }
};

void BM_FloorFrame(benchmark::State& state) {
    Floor f;
    for (auto _ : state) f.rt->Frame();
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMicrosecond);

void BM_TouchDispatch(benchmark::State& state) {
    Floor f;
    // This is the centre of prop 130 (column 10, row 4). The boxes in the rows above and below end
    // 0.1 short of it, so exactly one prop lies under the finger.
    Vector3 screen = f.camera->WorldToScreenPoint({10.5f, 2.5f, 0});
    // The list must have its finger slots before slot 0 is written in the loop.
    f.input->m_MousePos.resize(InputProcess::kFingerSlots);
    int64_t served = 0;
    for (auto _ : state) {
        f.input->m_MousePos[0] = Vector3{screen.x, screen.y, 0};
        served += f.input->MouseDown(0) ? 1 : 0;
        // Each press is paired with a release, so the next iteration starts with the finger up
        // again.
        f.input->MouseUp(0);
    }
    // kAvgIterations divides the total by the iteration count: 1 means every press was served, 0
    // that none was, which would show that the timing covers misses only.
    state.counters["served"] = benchmark::Counter(double(served), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TouchDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
