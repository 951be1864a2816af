// Touch rays and the trigger step against 1,000 colliders, beside plain scans of every collider.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kColliders = 1000;
constexpr int kMovingTriggers = 300;

// Props spread over four floors 60 x 9 units, as in the hospital; every third one a circle.
struct Scene {
    std::unique_ptr<engine::testing::TestRuntime> rt = std::make_unique<engine::testing::TestRuntime>();
    std::vector<Collider2D*> colliders;
    std::vector<Shape2D> shapes;  // the same outlines, for the plain scans
    Camera* camera = nullptr;
    std::mt19937 rng{42};

    Scene() {
        std::uniform_real_distribution<float> x(-20, 40), y(0, 38), z(-20, 0), s(0.3f, 2.5f);
        for (int i = 0; i < kColliders; ++i) {
            std::string name = "c" + std::to_string(i);
            Collider2D* c;
            if (i % 3 == 0) {
                auto* circle = rt->Scene().Add<CircleCollider2D>(name);
                circle->SetRadius(s(rng) * 0.5f);
                c = circle;
            } else {
                auto* box = rt->Scene().Add<BoxCollider2D>(name);
                box->SetSize({s(rng), s(rng)});
                c = box;
            }
            c->GetTransform()->SetPosition({x(rng), y(rng), z(rng)});
            colliders.push_back(c);
        }
        for (Collider2D* c : colliders) {
            shapes.emplace_back();
            c->BuildWorldShape(shapes.back());
        }
        camera = rt->Scene().Add<Camera>("Main Camera");
        camera->GetTransform()->SetPosition({9, 4.5f, -30});
        rt->Frames(1);
    }
};

Scene& Shared() {
    static Scene scene;
    return scene;
}

std::vector<Vector3> Touches() {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> x(0, 2340), y(0, 1080);
    std::vector<Vector3> t;
    for (int i = 0; i < 64; ++i) t.push_back({x(rng), y(rng), 0});
    return t;
}

void BM_CameraRay(benchmark::State& state) {
    Scene& s = Shared();
    auto touches = Touches();
    size_t i = 0;
    for (auto _ : state) {
        Ray ray = s.camera->ScreenPointToRay(touches[i++ & 63]);
        benchmark::DoNotOptimize(Physics2D::GetRayIntersection(ray));
    }
}
BENCHMARK(BM_CameraRay);

// Baseline: the same camera ray tested against every collider's outline in a loop.
void BM_CameraRayPlainScan(benchmark::State& state) {
    Scene& s = Shared();
    auto touches = Touches();
    size_t i = 0;
    for (auto _ : state) {
        Ray ray = s.camera->ScreenPointToRay(touches[i++ & 63]);
        int best = -1;
        float bestT = 0;
        for (int k = 0; k < kColliders; ++k) {
            float t = (s.colliders[k]->GetDepth() - ray.origin.z) / ray.direction.z;
            Vector2 p{ray.origin.x + ray.direction.x * t, ray.origin.y + ray.direction.y * t};
            if (t >= 0 && (best < 0 || t < bestT) && Geometry2D::Contains(s.shapes[k], p)) {
                best = k;
                bestT = t;
            }
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_CameraRayPlainScan);

// A ground ray: straight down from a random point, 100 units long.
void BM_Raycast2D(benchmark::State& state) {
    Scene& s = Shared();
    (void)s;
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> x(-20, 40), y(0, 38);
    std::vector<Vector2> origins;
    for (int i = 0; i < 64; ++i) origins.push_back({x(rng), y(rng)});
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::Raycast(origins[i++ & 63], {0, -1}, 100));
}
BENCHMARK(BM_Raycast2D);

void BM_Raycast2DPlainScan(benchmark::State& state) {
    Scene& s = Shared();
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> x(-20, 40), y(0, 38);
    std::vector<Vector2> origins;
    for (int i = 0; i < 64; ++i) origins.push_back({x(rng), y(rng)});
    size_t i = 0;
    for (auto _ : state) {
        Vector2 o = origins[i++ & 63];
        float best = 100;
        int found = -1;
        for (int k = 0; k < kColliders; ++k) {
            ShapeRayHit h;
            if (Geometry2D::Raycast(s.shapes[k], o, {0, -1}, best, h)) {
                best = h.distance;
                found = k;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Raycast2DPlainScan);

// One fixed step of trigger tracking: 300 triggers move a little, then enter/stay/exit are worked out.
void BM_TriggerStep(benchmark::State& state) {
    Scene s;  // its own scene: this one moves things
    for (int k = 0; k < kMovingTriggers; ++k) s.colliders[k]->SetIsTrigger(true);
    Physics2DWorld& world = s.rt->GetRuntime().Service<Physics2DWorld>();
    world.StepTriggers();
    int step = 0;
    for (auto _ : state) {
        // The moves are the game's work; the step (bringing moved colliders up to date included) is timed.
        state.PauseTiming();
        float dx = (step++ & 1) ? 0.05f : -0.05f;
        for (int k = 0; k < kMovingTriggers; ++k) {
            Transform* t = s.colliders[k]->GetTransform();
            Vector3 p = t->GetPosition();
            t->SetPosition({p.x + dx, p.y, p.z});
        }
        state.ResumeTiming();
        world.StepTriggers();
    }
    state.counters["pairs"] = world.PairCount();
}
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

}  // namespace
