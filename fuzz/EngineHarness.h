#pragma once
// A runtime for the engine's fuzz targets: made once, with every component type the app registers, the
// repository's assets, a temporary data folder and the log kept off stderr.
#include "hospital/GameComponents.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"

#include <cstdlib>
#include <string>

class EngineHarness {
public:
    EngineHarness() { RegisterGameComponents(rt_.GetRuntime().Types()); }

    // Loads `text` as a scene file into the active scene. Only SceneLoadError may come out of a load, and a
    // failed one leaves no object behind; whatever a good one made is destroyed again afterwards. Returns the
    // load error's message, "" when it loaded.
    std::string LoadScene(const std::string& text) {
        Clear();
        const int before = rt_.GetRuntime().GetObjectCount();
        std::string error;
        try {
            engine::SceneLoader::LoadSceneText(text, "fuzz.json", engine::SceneManager::GetActiveScene());
        } catch (const engine::SceneLoadError& e) {
            error = e.what();
            engine::Resources::UnloadAll();  // templates it loaded are kept by design: count without them
            if (rt_.GetRuntime().GetObjectCount() != before) std::abort();
        }
        Clear();
        return error;
    }

    // A scene whose only object is `entry` (a template instance: {"template": ..., "override": ...}).
    static std::string InstanceScene(const std::string& entry) {
        return "{ \"scene\": \"Fuzz\", \"objects\": [ " + entry + " ] }";
    }

private:
    void Clear() {
        for (engine::Scene scene : engine::SceneManager::GetLoadedScenes())
            for (engine::GameObject* root : scene.GetRootGameObjects()) engine::DestroyImmediate(root);
        engine::Resources::UnloadAll();
        rt_.Frame();
        engine::Debug::ClearEntries();
    }

    engine::testing::TestRuntime rt_;
};
