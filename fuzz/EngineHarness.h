#pragma once
// A runtime for the engine's fuzz targets: made once, with every layer's component types registered, the
// repository's assets, a temporary data folder and the log kept off stderr.
#include "app/RegisterAppComponents.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/device/RegisterDeviceComponents.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/UiComponents.h"
#include "platform_client/RegisterPlatformClientComponents.h"
#include "props/RegisterPropsComponents.h"
#include "services/RegisterServicesComponents.h"
#include "world/RegisterWorldComponents.h"

#include <cstdlib>
#include <string>

class EngineHarness {
public:
    EngineHarness() {
        engine::TypeRegistry& r = rt_.GetRuntime().Types();
        engine::RegisterPhysicsComponents(r);
        engine::RegisterRenderComponents(r);
        engine::RegisterCameraComponents(r);
        engine::RegisterUiComponents(r);
        engine::RegisterAudioComponents(r);
        engine::RegisterAnimationComponents(r);
        engine::RegisterDeviceComponents(r);
        RegisterWorldComponents(r);
        RegisterPropsComponents(r);
        RegisterPlatformClientComponents(r);
        RegisterServicesComponents(r);
        RegisterAppComponents(r);
    }

    // Loads `text` as a scene file into the active scene. Only SceneLoadError may come out of a load, and a
    // failed one leaves no object behind; whatever a good one made is destroyed again afterwards.
    void LoadScene(const std::string& text) {
        Clear();
        const int before = rt_.GetRuntime().GetObjectCount();
        try {
            engine::SceneLoader::LoadSceneText(text, "fuzz.json", engine::SceneManager::GetActiveScene());
        } catch (const engine::SceneLoadError&) {
            engine::Resources::UnloadAll();  // templates it loaded are kept by design: count without them
            if (rt_.GetRuntime().GetObjectCount() != before) std::abort();
        }
        Clear();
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
