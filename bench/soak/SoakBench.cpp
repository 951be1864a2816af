// A long session over the shipped scenes and the in-process local backend: the family account signs in once,
// then 3,000 scripted trips home screen -> title -> a floor -> title -> home screen (the floors and their sides
// in turn, no lift question on the way). The resident memory after the last 1,000 trips against after the
// first 1,000 (bar: at most 2 MB more), and the median frame time of the last 1,000 trips against the first
// 1,000 (bar 1.1x), a frame's time being the game thread's CPU time. HOSPITAL_SOAK_TRIPS=N runs N trips
// instead (the figures then compare the thirds).
#include "hospital/GameComponents.h"
#include "hospital/LocalAccount.h"
#include "hospital/script/ScriptReader.h"
#include "hospital/script/ScriptRunner.h"

#include "backend/Server.h"
#include "platform_client/requests/SetupManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeLockstep.h"
#include "engine/device/VideoPlayer.h"
#include "engine/net/NetService.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kSource = HOSPITAL_SOURCE_DIR;

// The family account's first sign-in, up to the usable home screen. The frames run in lockstep with the
// in-process backend (as a scripted run of the app does), so each wait is game time.
const char* kSignIn = R"(
wait 10s until active "Platform/OnboardingPanels(Clone)/GetStarted/Screen"
wait 10s until not active Platform/Overlay/WorkingScreen
tap 0 @"Platform/OnboardingPanels(Clone)/GetStarted/Screen/Login"
wait 10s until active "Platform/RegistrationPanels(Clone)/SignInScreen"
wait 10s until not active Platform/Overlay/WorkingScreen
type "Platform/RegistrationPanels(Clone)/SignInScreen/EmailField" EMAIL
type "Platform/RegistrationPanels(Clone)/SignInScreen/PasswordField" PASSWORD
tap 0 @"Platform/RegistrationPanels(Clone)/SignInScreen/SignIn"
wait 10s until active Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Picker/PickPlayerPanel
wait 10s until not active Platform/Overlay/WorkingScreen
tap 0 @Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Picker/PickPlayerPanel/Continue
wait 10s until active Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Tutorial
tap 0 @Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Tutorial/Close
wait 10s until not active Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Tutorial
wait 10s until not active Platform/Overlay/WorkingScreen
)";

// One trip from the usable home screen back to it; FLOOR and SIDE change from trip to trip.
const char* kTrip = R"(
tap 0 @Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Home/Play
wait 10s until not screen home
wait 10s until screen title
wait 45
tap 0 @Title/GUI/PlayScale/Play 2
wait 1s until active Title/GUI/Levels
tap 0 @Title/GUI/Levels/FloorFLOORSIDE 2
wait 10s until screen world
wait 30
tap 0 @Game/App/GUI/Home 2
wait 10s until screen title
wait 45
tap 0 @Title/GUI/PlatformHome
wait 10s until screen home
wait 10s until not active Platform/Overlay/WorkingScreen
)";

// The resident memory of the heap and the other private mappings (RssAnon), in MB: file-backed pages (the
// libraries' code) come and go with the machine's memory pressure and would hide or fake a growth.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0) return std::atof(line.c_str() + 8) / 1024.0;
    return 0;
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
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

// The backend's seed content with lift questions so rare that none comes during the trips (each floor chosen
// on the title screen is a lift request): the session stays on the trips' road.
std::string QuestionFreeSeed(const std::string& dir) {
    namespace fs = std::filesystem;
    fs::copy(kSource + "/backend/data", dir, fs::copy_options::recursive);
    std::ifstream in(dir + "/config.json");
    nlohmann::json config = nlohmann::json::parse(in);
    config["CompulsoryFrequency"] = 1000000;
    std::ofstream(dir + "/config.json") << config.dump(1);
    return dir;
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
        o.seedDir = QuestionFreeSeed(data + "/seed");
        o.testKnobs = false;  // as the shipped app runs it: no request log growing with the session
        if (auto account = LocalAccount::LoadFrom(kSource + "/assets/resources"))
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
        engine::TimeLockstep::Start(port > 0 ? std::vector<std::string>{server->Origin()} : std::vector<std::string>{});
        runtime->Frame(0.0f);
        engine::TimeLockstep::Settle();
    }
    ~Session() {
        engine::TimeLockstep::Stop();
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
        // A frame's time is the game thread's CPU time in it: the machine's other load, and the waits for the
        // backend between frames, do not count.
        ScriptRunner runner(*session.runtime, [&] {
            engine::TimeLockstep::Settle();
            const double t0 = ThreadSeconds();
            session.runtime->Frame(1.0f / 60.0f);
            frameSeconds += ThreadSeconds() - t0;
            ++frames;
            engine::TimeLockstep::Settle();
        });
        // A run's failure, or an exchange that outlasted the lockstep's limit: the cause, else "".
        auto run = [&runner](const auto& commands, const std::string& label) -> std::string {
            try {
                return runner.Run(commands, label) ? std::string() : runner.Error();
            } catch (const engine::LockstepTimeout& e) {
                return e.what();
            }
        };
        const auto account = LocalAccount::LoadFrom(kSource + "/assets/resources");
        const auto login = ScriptReader::Read(
            Replace(Replace(kSignIn, "EMAIL", account ? account->email : ""), "PASSWORD", account ? account->password : ""),
            "sign-in");
        if (const std::string failed = login.ok() ? run(login.commands, "sign-in") : login.error; !failed.empty()) {
            state.SkipWithError(("sign-in failed: " + failed).c_str());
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
            if (const std::string failed = run(leg.commands, label); !failed.empty()) {
                state.SkipWithError(("trip " + std::to_string(trip + 1) + ": " + failed).c_str());
                return;
            }
            const double ms = frames ? 1000.0 * frameSeconds / double(frames) : 0.0;
            if (trip < third) early.push_back(ms);
            if (trip >= trips - third) late.push_back(ms);
            if (trip + 1 == third) rssEarly = ResidentMb();
            if (std::getenv("HOSPITAL_SOAK_VERBOSE") && trip % 250 == 0)
                std::printf("trip %d: %ld frames, %.3f ms a frame, %d objects, %.1f MB\n", trip, frames, ms,
                            session.runtime->GetObjectCount(), ResidentMb());
        }
        const double rssLate = ResidentMb();
        const double frameEarly = Median(early), frameLate = Median(late);
        state.counters["rss_after_first_MB"] = rssEarly;
        state.counters["rss_after_last_MB"] = rssLate;
        state.counters["rss_growth_MB"] = rssLate - rssEarly;
        state.counters["frame_ms_first"] = frameEarly;
        state.counters["frame_ms_last"] = frameLate;
        state.counters["frame_ratio"] = frameEarly > 0 ? frameLate / frameEarly : 0.0;
        std::printf("%d trips: RSS (anonymous) %.1f MB after the first %d, %.1f MB after the last %d: growth %.2f MB (bar 2); "
                    "median frame %.3f ms first, %.3f ms last: ratio %.3f (bar 1.1)\n",
                    trips, rssEarly, third, rssLate, third, rssLate - rssEarly, frameEarly, frameLate,
                    frameEarly > 0 ? frameLate / frameEarly : 0.0);
    }
}
BENCHMARK(BM_SoakTripsHomeTitleFloor)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
