// The game in its window, left alone: ten seconds of the home screen, then ten seconds of a floor, each in the
// app's own windowed loop (real time, paced to the display) on a virtual display of its own (Xvfb, started and
// stopped by its process id), over the in-process local backend. The count is the CPU time of the main thread
// (and, beside it, of the whole process) as a share of one core. Bars: home under a third of a core, and at most
// 1.2 times the floor's.
#include "hospital/DesktopFrontend.h"
#include "hospital/GameComponents.h"
#include "hospital/script/ScriptReader.h"
#include "hospital/script/ScriptRunner.h"
#include "hospital/LocalAccount.h"

#include "backend/Server.h"
#include "platform_client/requests/SetupManager.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TimeLockstep.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// Starts one game on a virtual display, plays it by script to the screen to measure, then lets the
// app's own loop run untouched and divides the CPU time used by the wall time passed. Both
// benchmarks share that one game, so order matters: the floor can only be reached after the home
// script has succeeded. Each repetition adds one share to a global collector, whose destructor at
// program exit stops the display and prints the medians and their ratio.
extern char** environ;

namespace {

constexpr double kSeconds = 10.0;

// Counts only the thread that calls it, so both readings of a difference must come from the main
// thread.
double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// User and system time summed over all threads of this process. Xvfb is a child process, so its
// drawing work is not in the figure.
double ProcessCpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Takes a copy because it sorts. An odd count gives the middle value, so three repetitions of
// 0.30, 0.20 and 0.24 give 0.24; an even count gives the mean of the middle two, and an empty list
// gives 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The game started once for both benchmarks: display, backend, runtime, window.
struct Game {
    Game() {
        // The search starts at a number taken from the process id, so that benches running side by
        // side seldom try the same display: process 12345 starts at 600 + 145 = 745. It ends as
        // soon as a server has been spawned.
        for (int n = 600 + int(getpid() % 200); n < 900 && xvfb < 0; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            // Either the socket or the lock file marks a display number as taken, so both are
            // looked at before trying it.
            if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            const std::string display = ":" + std::to_string(n);
            const char* argv[] = {"/usr/bin/Xvfb", display.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                                  nullptr};
            posix_spawn_file_actions_t fa;
            posix_spawn_file_actions_init(&fa);
            // Standard output goes to /dev/null and standard error follows it, which keeps the
            // display server's messages out of the benchmark's report.
            posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_adddup2(&fa, 1, 2);
            // posix_spawn does not search PATH, hence the full program path. On failure the id is
            // put back to -1, so the loop goes on to the next number.
            if (posix_spawn(&xvfb, argv[0], &fa, nullptr, const_cast<char**>(argv), environ) != 0) xvfb = -1;
            posix_spawn_file_actions_destroy(&fa);
            // The socket appears once the server listens, and a window opened earlier would find
            // no display. The wait is at most 200 times 25 ms, five seconds.
            for (int i = 0; i < 200 && xvfb > 0 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
            if (xvfb > 0) setenv("DISPLAY", display.c_str(), 1);
        }
        // These variables must be set before the front end starts: without a Wayland display to
        // choose, the window goes to the X display set above, and SDL's dummy driver plays sound
        // without a real device.
        unsetenv("WAYLAND_DISPLAY");
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        data = (std::filesystem::temp_directory_path() / ("bench-idle-" + std::to_string(getpid()))).string();
        // A folder left by an earlier process with the same id would carry its saved state into
        // this run, so it is emptied first.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);

        backend::ServerOptions o;
        o.dataDir = data + "/local-backend";
        o.logSink = [](const std::string&) {};
        const std::string resources = std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources";
        // The account is optional: without one in the resources the server keeps its default
        // options.
        if (auto account = LocalAccount::LoadFrom(resources))
            o.localAccountEmail = account->email, o.localAccountPassword = account->password;
        server.emplace(o);
        server->Start(0);

        engine::RuntimeSettings settings = engine::testing::TestRuntime::Defaults();
        settings.persistentDataPath = data;
        rt.emplace(settings);
        engine::Debug::SetStderrMuted(true);
        // Both roots point at the in-process server, and its origin is read only after Start. This
        // comes before the first scene is loaded, so that scene already finds the local address.
        SetupManager::Roots.localRoot = SetupManager::Roots.testRoot = server->Origin();
        RegisterGameComponents(rt->GetRuntime().Types());
        engine::net::NetService::InstallReachabilityProvider();
        engine::SceneManager::LoadBuildList(rt->AssetRoot() + "/scenes/build.json");
        frontend.emplace(DesktopFrontendOptions{}, rt->AssetRoot());
        frontend->Start();
        engine::SceneManager::LoadScene(0);
    }
    // At the program's end the game is left as it is (the engine's statics go first); its display and folder go.
    void Stop() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        // The test for a positive id matters: kill with -1 would signal every process the user may
        // signal. Waiting afterwards reaps the child, and resetting the id makes a second call
        // harmless.
        if (xvfb > 0) {
            kill(xvfb, SIGTERM);
            waitpid(xvfb, nullptr, 0);
        }
        xvfb = -1;
    }
    // Scripted frames of 1/60 s in lockstep with the backend, as a playthrough runs them, up to the screen to
    // measure; the measured loop runs in real time.
    bool Script(const std::string& text) {
        ScriptReader::Result script = ScriptReader::Read(text, "bench", 0);
        if (!script.ok()) {
            std::fprintf(stderr, "%s\n", script.error.c_str());
            return false;
        }
        // Each path out of the function after this line stops the lockstep again, because the
        // measured loop that follows must run on real time.
        engine::TimeLockstep::Start({server->Origin()});
        // The runner calls this for each frame it needs. Settling before and after the frame lets
        // the backend and the game catch up with each other on both sides of the step.
        ScriptRunner runner(rt->GetRuntime(), [this] {
            engine::TimeLockstep::Settle();
            frontend->Frame(rt->GetRuntime(), 1.0f / 60.0f);
            engine::TimeLockstep::Settle();
        });
        bool ok = false;
        try {
            ok = runner.Run(script.commands, "bench");
        } catch (const engine::LockstepTimeout& e) {
            std::fprintf(stderr, "%s\n", e.what());
            engine::TimeLockstep::Stop();
            return false;
        }
        engine::TimeLockstep::Stop();
        if (!ok) std::fprintf(stderr, "%s\n", runner.Error().c_str());
        return ok;
    }
    // The app's windowed loop for `seconds`: the main thread's and the process's CPU time as shares of a core.
    void Idle(benchmark::State& state, std::vector<double>& shares) {
        // Clocks and counters are read just before the loop and again just after it, so neither
        // start-up nor script work enters the differences.
        const auto start = std::chrono::steady_clock::now();
        const auto until = start + std::chrono::duration<double>(kSeconds);
        const double thread0 = ThreadCpu(), process0 = ProcessCpu();
        const int frames0 = engine::Time::GetFrameCount();
        const long drawn0 = frontend->GetDrawnFrames();
        frontend->Run(rt->GetRuntime(), [&] { return std::chrono::steady_clock::now() >= until; });
        // The loop may end a little after the deadline, so the shares are divided by the time that
        // really passed and not by kSeconds. For example, 2.5 s of CPU over 10.0 s is 0.25 of a
        // core. The process figure can exceed 1 when several threads are busy.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double thread = (ThreadCpu() - thread0) / wall, process = (ProcessCpu() - process0) / wall;
        state.SetIterationTime(wall);
        state.counters["main_thread_core"] = thread;
        state.counters["process_cores"] = process;
        state.counters["frames_per_second"] = double(engine::Time::GetFrameCount() - frames0) / wall;
        state.counters["drawn_per_second"] = double(frontend->GetDrawnFrames() - drawn0) / wall;
        shares.push_back(thread);
    }

    // The -1 means no display server is running; the constructor's search loop relies on this
    // starting value.
    pid_t xvfb = -1;
    std::string data;
    // These three are optional so that the constructor can fill them late, in this order: the
    // environment and the server's address must exist before the runtime and the window use them.
    std::optional<backend::Server> server;
    std::optional<engine::testing::TestRuntime> rt;
    std::optional<DesktopFrontend> frontend;
    // Set once the script to that screen has succeeded, so later repetitions measure without
    // playing it again. They record that the screen was reached, not that it is showing now.
    bool home = false, floor = false;
};

Game* game = nullptr;

// Made on first use, so a run whose filter selects neither benchmark starts no display. The object
// is not deleted; Report's destructor calls Stop instead.
Game& TheGame() {
    if (!game) game = new Game();
    return *game;
}

struct Report {
    std::vector<double> home, floor;
    ~Report() {
        if (game) game->Stop();
        // A run filtered to one benchmark has no ratio to show. The game is stopped before this
        // test, so the display and folder go in that case too.
        if (home.empty() || floor.empty()) return;
        const double h = Median(home), f = Median(floor);
        std::printf("idle home: median %.3f of a core (bar 0.333); idle floor: median %.3f (bar 0.333); "
                    "ratio %.2f (bar 1.2)\n",
                    h, f, f > 0 ? h / f : 0.0);
    }
} report;

// Signs in, picks the player and closes the tutorial. Waits for the working overlay to go come
// before the taps that follow a screen change, since a tap made under it might not reach its
// button. The last wait lets the home screen come to rest before measuring.
const char* kToHome = R"(
wait 8s until active "Platform/OnboardingPanels(Clone)/GetStarted/Screen"
wait 2s until not active Platform/Overlay/WorkingScreen
tap 0 @"Platform/OnboardingPanels(Clone)/GetStarted/Screen/Login"
wait 60 until active "Platform/RegistrationPanels(Clone)/SignInScreen"
wait 8s until not active Platform/Overlay/WorkingScreen
type "Platform/RegistrationPanels(Clone)/SignInScreen/EmailField" family@hospital.local
type "Platform/RegistrationPanels(Clone)/SignInScreen/PasswordField" local-family-password
tap 0 @"Platform/RegistrationPanels(Clone)/SignInScreen/SignIn"
wait 3s until active Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Picker/PickPlayerPanel
wait 2s until not active Platform/Overlay/WorkingScreen
tap 0 @Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Picker/PickPlayerPanel/Continue
wait 2s until screen home
wait 3s until not active Platform/Overlay/WorkingScreen
wait 3s until active Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Tutorial
tap 0 @Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Tutorial/Close
wait 60 until not active Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Tutorial
wait 2s
)";

// Begins on the home screen, so it works only after kToHome has run.
const char* kToFloor = R"(
tap 0 @Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Home/Play
wait 3s until not screen home
wait 2s until screen title
wait 45
tap 0 @Title/GUI/PlayScale/Play 2
wait 1s until active Title/GUI/Levels
tap 0 @Title/GUI/Levels/Floor1Left 2
wait 2s until screen world
wait 2s
)";

void IdleHome(benchmark::State& state) {
    Game& game = TheGame();
    // A failed script leaves the flag false, so the next repetition tries again.
    if (!game.home && !(game.home = game.Script(kToHome))) return state.SkipWithError("the home screen was not reached");
    for (auto _ : state) game.Idle(state, report.home);
}
// One iteration is already a full ten-second run, so the count is fixed at 1 instead of being
// chosen by the library. The three repetitions supply the values for the median, and manual time
// takes the wall time that Idle reports.
BENCHMARK(IdleHome)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

void IdleFloor(benchmark::State& state) {
    Game& game = TheGame();
    if (!game.home) return state.SkipWithError("the home screen was not reached");
    if (!game.floor && !(game.floor = game.Script(kToFloor))) return state.SkipWithError("the floor was not reached");
    for (auto _ : state) game.Idle(state, report.floor);
}
BENCHMARK(IdleFloor)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
