/*
 * Requests the background scene at start and, separately, offers a routine that loads a named
 * scene and writes its progress into a material. The routine learns of the end through a
 * scene-loaded listener.
 */
#include "app/startup/LevelLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Renderer.h"

void LevelLoader::Start() { engine::SceneManager::LoadScene("BG"); }

engine::Sequence LevelLoader::AsynchronousLoad(std::string scene) {
    co_await engine::NextFrame{};
    bool loaded = false;
    // The listener writes to a local of this sequence, so it is removed before the sequence ends.
    auto token = engine::SceneManager::SceneLoaded().Add([&loaded](engine::Scene) { loaded = true; });
    engine::SceneManager::LoadScene(scene);
    float progress = 0.0f;
    while (!loaded) {
        // Scales 0.9 to full: 0 gives 0, 0.9 gives 1, and anything above is capped at 1.
        const float fraction = progress / 0.9f > 1.0f ? 1.0f : progress / 0.9f;
        engine::Debug::Log("Loading progress: " + std::to_string(fraction * 100.0f) + "%");
        if (engine::Renderer* r = m_Progress.Get())
            if (auto material = r->GetSharedMaterial()) engine::MaterialProperties::SetFloat(*material, "_Alpha", fraction);
        co_await engine::NextFrame{};
        progress = 0.9f;
    }
    engine::SceneManager::SceneLoaded().Remove(token);
}
