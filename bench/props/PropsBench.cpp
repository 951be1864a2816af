// Loading the whole play scene (four floors, every prop) against a plain JSON parse of the files it reads (bar: 8
// times, under 250 ms); one frame of the busiest floor with its looping props running, against the same frame with
// the props' components off.
#include "hospital/GameComponents.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestRuntime.h"
#include "props/furniture/Radio.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/TovanaUI.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Every layer's classes, as the app registers them: the shipped scene holds the question flow's and the
// interface's objects too.
void RegisterAll(TypeRegistry& types) { RegisterGameComponents(types); }

std::string Assets() { return std::string(HOSPITAL_SOURCE_DIR) + "/assets"; }

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every "template" named anywhere in a document: objects made from a template and fields that hold one.
void TemplatesNamed(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "template" && it->is_string())
                out.push_back(it->get<std::string>());
            else
                TemplatesNamed(*it, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) TemplatesNamed(v, out);
    }
}

// The texts the load reads, read once: the scene and each template it names, directly or through another
// template.
std::vector<std::string> SceneTexts() {
    std::vector<std::string> texts{ReadText(Assets() + "/scenes/Play.json")};
    std::set<std::string> seen;
    for (size_t i = 0; i < texts.size(); ++i) {
        std::vector<std::string> named;
        TemplatesNamed(nlohmann::json::parse(texts[i]), named);
        for (const std::string& t : named)
            if (seen.insert(t).second) texts.push_back(ReadText(Assets() + "/resources/" + t + ".json"));
    }
    return texts;
}

void BM_PlaySceneParseOnly(benchmark::State& state) {
    const std::vector<std::string> texts = SceneTexts();
    for (auto _ : state) {
        for (const std::string& t : texts) benchmark::DoNotOptimize(nlohmann::json::parse(t));
    }
    state.counters["files"] = double(texts.size());
}
BENCHMARK(BM_PlaySceneParseOnly)->Unit(benchmark::kMillisecond);

void BM_PlaySceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetWorldStatics();
        auto rt = std::make_unique<engine::testing::TestRuntime>();
        RegisterAll(rt->GetRuntime().Types());
        state.ResumeTiming();
        Scene scene = SceneManager::CreateScene("Play");
        SceneLoader::LoadSceneFile(Assets() + "/scenes/Play.json", scene);
        state.PauseTiming();
        rt.reset();
        ResetWorldStatics();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaySceneLoad)->Unit(benchmark::kMillisecond);

// The play scene entered on floor 1 (the most objects), radio, sinks and dryers running.
struct BusyFloor {
    std::unique_ptr<engine::testing::TestRuntime> rt;

    BusyFloor(bool propsOn, bool colliders) {
        ResetWorldStatics();
        rt = std::make_unique<engine::testing::TestRuntime>();
        TypeRegistry& types = rt->GetRuntime().Types();
        RegisterAll(types);
        Scene scene = SceneManager::CreateScene("Play");
        SceneLoader::LoadSceneFile(Assets() + "/scenes/Play.json", scene);
        rt->Frame();
        for (GameObject* root : scene.GetRootGameObjects())
            if (root->GetName() == "Game") root->SetActive(true);
        rt->Frame();
        TovanaUI::Instance->Toggle(false);
        CameraControll* cam = App::_Instance->m_Camera.Get();
        for (size_t f = 0; f < cam->m_FloorObjects.size(); ++f) cam->m_FloorObjects[f]->SetActive(f == 1);
        rt->Frames(3);
        for (Radio* r : cam->m_FloorObjects[1]->GetComponentsInChildren<Radio>()) r->ActionClick({});
        rt->Frames(3);
        if (!colliders) {
            for (GameObject* root : scene.GetRootGameObjects())
                for (Collider2D* c : root->GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(false);
            rt->Frames(3);
        }
        if (propsOn) return;
        // Every component of a props class, switched off.
        TypeRegistry propsOnly;
        RegisterPropsComponents(propsOnly);
        std::vector<std::string> list = propsOnly.Names();
        std::set<std::string> names(list.begin(), list.end());
        for (Behaviour* b : cam->m_FloorObjects[1]->GetComponentsInChildren<Behaviour>(true))
            if (names.count(b->GetTypeName())) b->SetEnabled(false);
        rt->Frames(3);
    }
    ~BusyFloor() {
        rt.reset();
        ResetWorldStatics();
    }
};

void BM_BusiestFloorFrame(benchmark::State& state) {
    BusyFloor floor(state.range(0) != 0, state.range(1) != 0);
    for (auto _ : state) floor.rt->Frame();
}
// props 1 against props 0, with the floor as shipped; then the same pair with every collider off in both, so the
// trigger work that both carry alike leaves the props' own per-frame work standing out.
BENCHMARK(BM_BusiestFloorFrame)
    ->ArgNames({"props", "colliders"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
