// hospital: loads the build list and scene 0, then runs frames.
//   hospital                      headless until the game quits, paced to the target frame rate
//   hospital --headless --frames N   N frames of 1/60 s as fast as possible
//   hospital --headless --frames N --script FILE   scripted touches, one command a line:
//       frame | wait N | down F X Y | move F X Y | up F | cancel F | tap F X Y [HOLD] | # comment
//     (F finger id, X Y screen pixels); the script's frames run first, then the rest of the N frames.
// Options: --assets DIR (default $HOSPITAL_ASSETS or the source tree's assets), --data DIR (persistent data
// folder, default $XDG_DATA_HOME/hospital or ~/.local/share/hospital). The local backend runs in-process on
// 127.0.0.1 with its store in <data>/local-backend.
#include "backend/Server.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/device/RegisterDeviceComponents.h"
#include "engine/input/TouchScript.h"
#include "engine/net/NetService.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "app/DesktopFrontend.h"
#include "app/RegisterAppComponents.h"
#include "platform_client/RegisterPlatformClientComponents.h"
#include "platform_client/requests/SetupManager.h"
#include "props/RegisterPropsComponents.h"
#include "services/RegisterServicesComponents.h"
#include "world/RegisterWorldComponents.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Has to run before the first scene is loaded, so that the component types a scene names are
// already in the registry.
void RegisterComponents(engine::TypeRegistry& r) {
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

// A variable that is set but empty counts as unset. With neither variable the folder is relative
// to the current directory.
std::string DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/hospital";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/hospital";
    return "hospital-data";
}

// Reads a touch script; nullopt (with the line logged) when a line is malformed.
std::optional<engine::testing::TouchScript> ReadScript(const std::string& path) {
    auto text = engine::Files::ReadFile(path);
    if (!text) {
        engine::Debug::LogError("Script " + path + " cannot be read");
        return std::nullopt;
    }
    engine::testing::TouchScript script;
    std::istringstream lines(*text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank lines and comments are counted as well, so the number in the error message matches
        // the line in the file.
        ++number;
        std::istringstream in(line);
        std::string cmd;
        // A line is a comment only if its first word starts with #; leading spaces do not matter.
        if (!(in >> cmd) || cmd[0] == '#') continue;
        int finger = 0, n = 0;
        float x = 0, y = 0;
        bool ok = true;
        if (cmd == "frame") {
            script.Frame();
        } else if (cmd == "wait") {
            ok = bool(in >> n) && n >= 0;
            if (ok) script.Wait(n);
        } else if (cmd == "down" || cmd == "move") {
            // Extra words after the expected values are not read, so they do not make a line
            // malformed.
            ok = bool(in >> finger >> x >> y);
            if (ok && cmd == "down") script.Down(finger, {x, y});
            if (ok && cmd == "move") script.Move(finger, {x, y});
        } else if (cmd == "up" || cmd == "cancel") {
            ok = bool(in >> finger);
            if (ok && cmd == "up") script.Up(finger);
            if (ok && cmd == "cancel") script.Cancel(finger);
        } else if (cmd == "tap") {
            ok = bool(in >> finger >> x >> y);
            // HOLD is optional. "tap 0 100 200 5" holds for 5, while "tap 0 100 200" fails this
            // read and uses 0. That failure does not spoil the line, because ok was settled before
            // it.
            if (!(in >> n)) n = 0;
            if (ok) script.Tap(finger, {x, y}, n);
        } else {
            ok = false;
        }
        // One bad line rejects the whole script, and main then returns 1 without running any of
        // its commands.
        if (!ok) {
            engine::Debug::LogError("Script " + path + " line " + std::to_string(number) + " is malformed: " + line);
            return std::nullopt;
        }
    }
    return script;
}

int Usage() {
    std::fprintf(stderr, "usage: hospital [--headless | --window] [--shot FILE] [--scale K] [--frames N] [--script FILE] "
                         "[--assets DIR] [--data DIR]\n");
    return 2;
}

}  // namespace

// Returns 2 for bad options, 1 when the build list, scene, script or frontend's Finish fails, and
// 0 otherwise. Options are read before any folder is made, so a usage error leaves nothing behind.
int main(int argc, char** argv) {
    engine::RuntimeSettings settings;
    const char* assets = std::getenv("HOSPITAL_ASSETS");
    settings.assetRoot = assets && *assets ? assets : std::string(HOSPITAL_SOURCE_DIR) + "/assets";
    settings.persistentDataPath = DefaultDataDir();
    // A negative count means that none was given, which is why --frames refuses negative numbers.
    long frames = -1;
    std::string scriptPath;
    DesktopFrontendOptions frontendOptions;
    for (int i = 1; i < argc; ++i) {
        // Zero means the option is not one of the frontend's and is tried below; a negative result
        // is a usage error.
        if (int taken = DesktopFrontend::ReadOption(argc, argv, i, frontendOptions)) {
            if (taken < 0) return Usage();
            continue;
        }
        std::string a = argv[i];
        // Moves i onto the value as it returns it, so the loop does not read the value as an
        // option. At the end of the arguments it gives null.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            continue;
        } else if (a == "--frames") {
            const char* v = next();
            char* end = nullptr;
            // The comma expression parses first and then tests where parsing stopped: "120" is
            // accepted, "12x" is refused because end points at the x.
            if (!v || (frames = std::strtol(v, &end, 10), *end != '\0') || frames < 0) return Usage();
        } else if (a == "--script") {
            const char* v = next();
            if (!v) return Usage();
            scriptPath = v;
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
    // With an error code create_directories reports filesystem errors without throwing, so a
    // folder that cannot be made does not stop the program here.
    std::error_code ec;
    std::filesystem::create_directories(settings.persistentDataPath, ec);

    // The platform's backend runs in-process on loopback, so the app needs no server of its own.
    backend::ServerOptions backendOptions;
    backendOptions.dataDir = settings.persistentDataPath + "/local-backend";
    std::filesystem::create_directories(backendOptions.dataDir, ec);
    // Declared before the runtime and the frontend, so it is destroyed after both and outlives
    // whatever they do while shutting down.
    backend::Server localBackend(backendOptions);

    engine::Runtime runtime(settings);
    DesktopFrontend frontend(frontendOptions, settings.assetRoot);
    frontend.Start();
    // The frontend may supply a count when none was given. If it is still negative, the paced loop
    // at the end runs until the app quits.
    if (frames < 0) frames = frontend.DefaultFrames();
    if (localBackend.Start(0) > 0) {
        // Both roots must be set before scene 0 loads, so that its components find the local
        // address from their first request on. If the server fails to start, the roots stay
        // unchanged and the program goes on.
        SetupManager::Roots.localRoot = SetupManager::Roots.testRoot = localBackend.Origin();
        engine::Debug::Log("Local backend at " + localBackend.Origin());
    } else {
        engine::Debug::LogError("The local backend did not start; requests will fail");
    }
    RegisterComponents(runtime.Types());
    engine::net::NetService::InstallReachabilityProvider();
    if (!engine::SceneManager::LoadBuildList(settings.assetRoot + "/scenes/build.json")) return 1;
    if (engine::SceneManager::GetSceneCountInBuildSettings() == 0) {
        engine::Debug::LogError("The build list names no scenes");
        return 1;
    }
    bool loaded = false;
    // Added before LoadScene so that the load cannot be missed. The handler refers to a local
    // variable of main, which lives until main returns.
    engine::SceneManager::SceneLoaded().Add([&loaded](engine::Scene s) {
        loaded = true;
        engine::Debug::Log("Loaded scene " + s.GetName() + " (" + std::to_string(s.GetRootCount()) + " root objects)");
    });
    engine::SceneManager::LoadScene(0);

    const float step = 1.0f / 60.0f;
    if (frames >= 0) {
        // This extra frame has no duration and is not counted in f, so the script and the N frames
        // start with the scene already present.
        runtime.Frame(0.0f);  // loads scene 0 at its end
        if (!loaded) return 1;
        // Counts script frames too: a script of 40 frames with N = 100 leaves 60 for the loop
        // below. A script of 150 frames runs to its end and leaves none.
        long f = 0;
        if (!scriptPath.empty()) {
            auto script = ReadScript(scriptPath);
            if (!script) return 1;
            while (!runtime.IsQuitting() && script->Step([&] { frontend.Frame(runtime, step); })) ++f;
        }
        for (; f < frames && !runtime.IsQuitting(); ++f) frontend.Frame(runtime, step);
        return frontend.Finish() ? 0 : 1;
    }
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!runtime.IsQuitting()) {
        // dt runs from the start of one frame to the start of the next, so it includes the sleep.
        // The steady clock keeps it from jumping when the system time is changed.
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        frontend.Frame(runtime, dt);
        int fps = engine::Application::GetTargetFrameRate();
        // A target rate of zero or less falls back to 60, which also avoids a division by zero.
        auto budget = std::chrono::duration<float>(1.0f / float(fps > 0 ? fps : 60));
        // The deadline counts from the start of the frame: at 60 frames a second, 5 ms of work
        // leaves about 11.7 ms of sleep. A frame that overruns its budget does not sleep.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<clock::duration>(budget));
    }
    return 0;
}
