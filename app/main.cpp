// hospital: loads the build list and scene 0, then runs frames.
//   hospital                      headless until the game quits, paced to the target frame rate
//   hospital --headless --frames N   N frames of 1/60 s as fast as possible
// Options: --assets DIR (default $HOSPITAL_ASSETS or the source tree's assets), --data DIR (persistent data
// folder, default $XDG_DATA_HOME/hospital or ~/.local/share/hospital).
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

#if __has_include("engine/physics/Physics2D.h")
#include "engine/physics/Physics2D.h"
#define HOSPITAL_HAS_PHYSICS 1
#endif
#if __has_include("engine/render/RegisterRenderComponents.h")
#include "engine/render/RegisterRenderComponents.h"
#define HOSPITAL_HAS_RENDER 1
#endif
#if __has_include("engine/render/Camera.h")
#include "engine/render/Camera.h"
#define HOSPITAL_HAS_CAMERA 1
#endif
#if __has_include("engine/ui/UiComponents.h")
#include "engine/ui/UiComponents.h"
#define HOSPITAL_HAS_UI 1
#endif
#if __has_include("engine/audio/AudioComponents.h")
#include "engine/audio/AudioComponents.h"
#define HOSPITAL_HAS_AUDIO 1
#endif
#if __has_include("engine/animation/RegisterAnimationComponents.h")
#include "engine/animation/RegisterAnimationComponents.h"
#define HOSPITAL_HAS_ANIMATION 1
#endif
#if __has_include("engine/device/RegisterDeviceComponents.h")
#include "engine/device/RegisterDeviceComponents.h"
#define HOSPITAL_HAS_DEVICE 1
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

void RegisterComponents(engine::TypeRegistry& r) {
    (void)r;
#ifdef HOSPITAL_HAS_PHYSICS
    engine::RegisterPhysicsComponents(r);
#endif
#ifdef HOSPITAL_HAS_RENDER
    engine::RegisterRenderComponents(r);
#endif
#ifdef HOSPITAL_HAS_CAMERA
    engine::RegisterCameraComponents(r);
#endif
#ifdef HOSPITAL_HAS_UI
    engine::RegisterUiComponents(r);
#endif
#ifdef HOSPITAL_HAS_AUDIO
    engine::RegisterAudioComponents(r);
#endif
#ifdef HOSPITAL_HAS_ANIMATION
    engine::RegisterAnimationComponents(r);
#endif
#ifdef HOSPITAL_HAS_DEVICE
    engine::RegisterDeviceComponents(r);
#endif
}

std::string DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/hospital";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/hospital";
    return "hospital-data";
}

int Usage() {
    std::fprintf(stderr, "usage: hospital [--headless] [--frames N] [--assets DIR] [--data DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    engine::RuntimeSettings settings;
    const char* assets = std::getenv("HOSPITAL_ASSETS");
    settings.assetRoot = assets && *assets ? assets : std::string(HOSPITAL_SOURCE_DIR) + "/assets";
    settings.persistentDataPath = DefaultDataDir();
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            continue;
        } else if (a == "--frames") {
            const char* v = next();
            char* end = nullptr;
            if (!v || (frames = std::strtol(v, &end, 10), *end != '\0') || frames < 0) return Usage();
        } else if (a == "--assets") {
            const char* v = next();
            if (!v) return Usage();
            settings.assetRoot = v;
        } else if (a == "--data") {
            const char* v = next();
            if (!v) return Usage();
            settings.persistentDataPath = v;
        } else {
            return Usage();
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(settings.persistentDataPath, ec);

    engine::Runtime runtime(settings);
    RegisterComponents(runtime.Types());
    if (!engine::SceneManager::LoadBuildList(settings.assetRoot + "/scenes/build.json")) return 1;
    if (engine::SceneManager::GetSceneCountInBuildSettings() == 0) {
        engine::Debug::LogError("The build list names no scenes");
        return 1;
    }
    bool loaded = false;
    engine::SceneManager::SceneLoaded().Add([&loaded](engine::Scene s) {
        loaded = true;
        engine::Debug::Log("Loaded scene " + s.GetName() + " (" + std::to_string(s.GetRootCount()) + " root objects)");
    });
    engine::SceneManager::LoadScene(0);

    const float step = 1.0f / 60.0f;
    if (frames >= 0) {
        runtime.Frame(0.0f);  // loads scene 0 at its end
        if (!loaded) return 1;
        for (long f = 0; f < frames && !runtime.IsQuitting(); ++f) runtime.Frame(step);
        return 0;
    }
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!runtime.IsQuitting()) {
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        runtime.Frame(dt);
        int fps = engine::Application::GetTargetFrameRate();
        auto budget = std::chrono::duration<float>(1.0f / float(fps > 0 ? fps : 60));
        std::this_thread::sleep_until(now + std::chrono::duration_cast<clock::duration>(budget));
    }
    return 0;
}
