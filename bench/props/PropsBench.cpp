// Loading the whole play scene (four floors, every prop) against a plain JSON parse of the same files; one frame
// of the busiest floor with its looping props running, against the same frame with the props' components off.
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

#include <filesystem>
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

// The scene and every template file, read once.
std::vector<std::string> SceneTexts() {
    std::vector<std::string> texts;
    auto add = [&](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        texts.push_back(s.str());
    };
    add(Assets() + "/scenes/Play.json");
    for (const auto& e : std::filesystem::recursive_directory_iterator(Assets() + "/resources"))
        if (e.is_regular_file() && e.path().extension() == ".json") add(e.path());
    return texts;
}

void BM_PlaySceneParseOnly(benchmark::State& state) {
    const std::vector<std::string> texts = SceneTexts();
    for (auto _ : state) {
        for (const std::string& t : texts) benchmark::DoNotOptimize(nlohmann::json::parse(t));
    }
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

    explicit BusyFloor(bool propsOn) {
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
    BusyFloor floor(state.range(0) != 0);
    for (auto _ : state) floor.rt->Frame();
}
BENCHMARK(BM_BusiestFloorFrame)->Arg(1)->Arg(0)->ArgName("props")->Unit(benchmark::kMicrosecond);

}  // namespace
