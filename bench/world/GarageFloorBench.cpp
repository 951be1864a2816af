// One frame of the shipped floor 0 with the shelf open and scrolling (20 characters), the robot following, the
// ambulance and the background traffic running and a full rail of garments; against the same floor with
// those components switched off (their objects stay, so both runs carry the same scene).
#include "hospital/GameComponents.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestRuntime.h"
#include "world/RegisterWorldComponents.h"
#include "world/camera/CharSelectionRefactor.h"
#include "world/characters/Character.h"
#include "world/core/App.h"
#include "world/core/TovanaUI.h"
#include "world/effects/Robot.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

Transform* Child(Transform* root, const std::string& path) {
    Transform* t = root->Find(path);
    if (!t) throw std::runtime_error("no " + path);
    return t;
}

struct GarageFloor {
    std::unique_ptr<engine::testing::TestRuntime> rt;
    CharSelectionRefactor* shelf = nullptr;

    GarageFloor(bool running, bool colliders) {
        ResetWorldStatics();
        rt = std::make_unique<engine::testing::TestRuntime>();
        RegisterGameComponents(rt->GetRuntime().Types());  // the app's own list, so the shipped scene loads whole
        Scene scene = SceneManager::CreateScene("Play");
        SceneLoader::LoadSceneFile(rt->AssetRoot() + "/scenes/Play.json", scene);
        Transform* game = nullptr;
        for (GameObject* root : scene.GetRootGameObjects())
            if (root->GetName() == "Game") game = root->GetTransform();
        if (!game) throw std::runtime_error("no Game");
        game->GetGameObject()->SetActive(true);
        rt->Frame();
        TovanaUI::Instance->Toggle(false);

        // The rail of five hangers comes down to floor 0.
        Transform* rail = Child(game, "Floor2/Rail");
        rail->SetParent(Child(game, "Floor0"), true);
        rail->SetPosition({30, -6, 0});

        shelf = App::_Instance->m_CharSelectionR.Get();
        shelf->TogglePanel();
        if (Robot* robot = Robot::m_Instance.Get()) robot->SwitchToFollow();
        rt->Step(2);
        // Topped up once the ambulance's trip has taken its patient from the shelf.
        Transform* rig = Child(game, "Shelf/Rig");
        GameObject* model = shelf->LiveCharacters().back()->GetGameObject();
        for (int i = 0; shelf->LiveCharacters().size() < 20; ++i) {
            GameObject* copy = Instantiate(model, rig);
            copy->SetName("Shelf_Copy" + std::to_string(i));
            shelf->m_CharactersInGUI.emplace_back(copy->GetComponent<Character>());
        }
        shelf->RecalculateGUICharacterPositions();
        rt->Frame();
        if (!colliders) {
            for (Collider2D* c : game->GetGameObject()->GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(false);
            rt->Frame();
        }

        if (!running) {
            for (const char* path : {"Shelf", "Floor0/Robot", "Floor0/Garage", "Floor0/Rail"})
                for (MonoBehaviour* b : Child(game, path)->GetComponentsInChildren<MonoBehaviour>(true)) b->SetEnabled(false);
        }
    }
    ~GarageFloor() {
        rt.reset();
        ResetWorldStatics();
    }

    void Frame() {
        // A finger keeps the open shelf scrolling and keeps it from closing.
        shelf->m_DragPower = 0.5f;
        shelf->m_TimerToClose = CharSelectionRefactor::kCloseSeconds;
        rt->Frame();
    }
};

void BM_GarageFloorFrame(benchmark::State& state) {
    GarageFloor f(state.range(0) != 0, state.range(1) != 0);
    for (auto _ : state) f.Frame();
    state.counters["shelf"] = double(f.shelf->LiveCharacters().size());
    state.counters["opened"] = f.shelf->m_Opened ? 1 : 0;
}
// running 0: the components switched off (the baseline); 1: all running. Then the same pair with every collider off
// in both, so the trigger work that both carry alike leaves the components' own per-frame work standing out.
BENCHMARK(BM_GarageFloorFrame)
    ->ArgNames({"running", "colliders"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
