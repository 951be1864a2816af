// A long session over the shipped scenes and the in-process local backend: the family account signs in once,
// then 3,000 scripted trips home screen -> title -> a floor -> title -> home screen (the floors in turn). The
// resident memory after the last 1,000 trips against after the first 1,000 (bar: at most 2 MB more), and the
// median frame time of the last 1,000 trips against the first 1,000 (bar 1.1x). HOSPITAL_SOAK_TRIPS=N runs
// N trips instead (the two figures then compare the first and the last third).
#include "app/GameComponents.h"
#include "app/script/ScriptReader.h"
#include "app/script/ScriptRunner.h"
#include "app/standins/LocalAccountStandIn.h"

#include "backend/Server.h"
#include "platform_client/requests/SetupManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/device/VideoPlayer.h"
#include "engine/net/NetService.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kSource = HOSPITAL_SOURCE_DIR;

// One trip from the usable home screen back to it; FLOOR and SIDE change from trip to trip.
const char* kTrip = R"(
tap 0 @Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Home/Play
wait 100000 until not screen home
wait 600 until screen title
wait 45
tap 0 @Title/GUI/PlayScale/Play 2
wait 1s until active Title/GUI/Levels
tap 0 @Title/GUI/Levels/FloorFLOORSIDE 2
wait 2s until screen world
wait 30
tap 0 @Game/App/GUI/Home 2
wait 1.5s until screen title
wait 45
tap 0 @Title/GUI/PlatformHome
wait 600 until screen home
wait 600 until not active Platform/Overlay/WorkingScreen
)";

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The app as `hospital --headless --seed 1` composes it, on a data folder of its own.
struct Session {
    std::string data;
    std::optional<backend::Server> server;
    std::optional<engine::Runtime> runtime;

    Session() {
        data = (std::filesystem::temp_directory_path() / ("hospital-bench-soak-" + std::to_string(getpid()))).string();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data + "/local-backend");
        backend::ServerOptions o;
        o.dataDir = data + "/local-backend";
        o.testKnobs = true;
        if (auto account = LocalAccountStandIn::LoadFrom(kSource + "/assets/resources"))
            o.localAccountEmail = account->email, o.localAccountPassword = account->password;
        server.emplace(o);
        const int port = server->Start(0);
        engine::RuntimeSettings settings;
        settings.assetRoot = kSource + "/assets";
        settings.persistentDataPath = data;
        engine::Debug::SetStderrMuted(true);
        runtime.emplace(settings);
        engine::Random::InitState(1);
        if (port > 0) SetupManager::Roots.localRoot = SetupManager::Roots.testRoot = server->Origin();
        engine::device::VideoLibrary::LoadManifest(kSource + "/assets/media/video-lengths.json");
        RegisterGameComponents(runtime->Types());
        engine::net::NetService::InstallReachabilityProvider();
        engine::SceneManager::LoadBuildList(kSource + "/assets/scenes/build.json");
        engine::SceneManager::LoadScene(0);
        runtime->Frame(0.0f);
    }
    ~Session() {
        runtime.reset();
        server->Stop();
        std::filesystem::remove_all(data);
    }
};

void BM_SoakTripsHomeTitleFloor(benchmark::State& state) {
    int trips = 3000;
    if (const char* n = std::getenv("HOSPITAL_SOAK_TRIPS"); n && std::atoi(n) >= 3) trips = std::atoi(n);
    const int third = trips / 3;
    for (auto _ : state) {
        Session session;
        double frameSeconds = 0;
        long frames = 0;
        ScriptRunner runner(*session.runtime, [&] {
            const auto t0 = std::chrono::steady_clock::now();
            session.runtime->Frame(1.0f / 60.0f);
            frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ++frames;
        });
        const auto login = ScriptReader::ReadFile(kSource + "/tests/playthrough/lib/login-to-home.script");
        if (!login.ok() || !runner.Run(login.commands, "login-to-home.script")) {
            state.SkipWithError(("sign-in failed: " + (login.ok() ? runner.Error() : login.error)).c_str());
            return;
        }
        std::vector<std::pair<std::string, ScriptReader::Result>> legs;
        for (int floor = 0; floor < 4; ++floor)
            for (const char* side : {"Left", "Right"}) {
                std::string label = "trip to Floor" + std::to_string(floor) + side;
                legs.emplace_back(label, ScriptReader::Read(Replace(Replace(kTrip, "FLOOR", std::to_string(floor)), "SIDE", side), label));
            }
        std::vector<double> early, late;  // each trip's mean frame time (ms)
        double rssEarly = 0;
        for (int trip = 0; trip < trips; ++trip) {
            const auto& [label, leg] = legs[size_t(trip) % legs.size()];
            frameSeconds = 0;
            frames = 0;
            if (!runner.Run(leg.commands, label)) {
                state.SkipWithError(("trip " + std::to_string(trip + 1) + ": " + runner.Error()).c_str());
                return;
            }
            const double ms = frames ? 1000.0 * frameSeconds / double(frames) : 0.0;
            if (trip < third) early.push_back(ms);
            if (trip >= trips - third) late.push_back(ms);
            if (trip + 1 == third) rssEarly = ResidentMb();
        }
        const double rssLate = ResidentMb();
        const double frameEarly = Median(early), frameLate = Median(late);
        state.counters["rss_after_first_MB"] = rssEarly;
        state.counters["rss_after_last_MB"] = rssLate;
        state.counters["rss_growth_MB"] = rssLate - rssEarly;
        state.counters["frame_ms_first"] = frameEarly;
        state.counters["frame_ms_last"] = frameLate;
        state.counters["frame_ratio"] = frameEarly > 0 ? frameLate / frameEarly : 0.0;
        std::printf("%d trips: RSS %.1f MB after the first %d, %.1f MB after the last %d: growth %.2f MB (bar 2); "
                    "median frame %.3f ms first, %.3f ms last: ratio %.3f (bar 1.1)\n",
                    trips, rssEarly, third, rssLate, third, rssLate - rssEarly, frameEarly, frameLate,
                    frameEarly > 0 ? frameLate / frameEarly : 0.0);
    }
}
BENCHMARK(BM_SoakTripsHomeTitleFloor)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
