// hospital: loads the build list and scene 0, then runs frames.
//   hospital                         until the game quits, one frame per display refresh at most
//   hospital --headless --frames N   N frames of 1/60 s as fast as the in-process backend answers
//   hospital --headless --frames N --script FILE
//                                    FILE's playthrough commands first (format: hospital/script/ScriptReader.h),
//                                    then the rest of the N frames; exit status 1 when a check fails
// Options: --assets DIR (default $HOSPITAL_ASSETS or the source tree's assets), --data DIR (persistent data
// folder, default $XDG_DATA_HOME/hospital or ~/.local/share/hospital), --seed N (the game's random sequence),
// --offline (the device reports no network, so the start-up stops at its internet check), --verbose (every log
// line on standard error too, not only warnings and errors).
// One app at a time on a data folder: a second start on a folder in use says so and exits 1. Every log line
// goes to <data>/hospital.log (kept under 2 MB; the older lines in hospital.log.1 to .3).
// The local backend runs in-process on 127.0.0.1 with its store in <data>/local-backend and its seed content
// from $HOSPITAL_BACKEND_SEED when set (a playthrough's changed seed), else the source tree's.
// Scripted and shot runs (--frames, --script, --shot) keep the game's clock in lockstep with the in-process
// backend (rule and knobs in hospital/script/ScriptReader.h): $HOSPITAL_EXCHANGE_LIMIT is the wall-clock limit of
// one exchange in seconds (default 30), $HOSPITAL_BACKEND_DELAY_MS delays every backend answer.
// Bad input (an option's value, the data folder, the backend's store, a script, a scene that fails to load
// in a headless run) is one line on standard error naming it and the cause, and exit status 1; usage
// errors exit 2.
#include "hospital/DataFolderLock.h"
#include "hospital/DesktopFrontend.h"
#include "hospital/GameComponents.h"
#include "hospital/LocalAccount.h"
#include "hospital/LogFile.h"
#include "hospital/script/ScriptReader.h"
#include "hospital/script/ScriptRunner.h"
#include "world/helpers/Clock.h"
#include "backend/Server.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeLockstep.h"
#include "engine/device/VideoPlayer.h"
#include "engine/net/NetService.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "platform_client/requests/SetupManager.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace {


std::string DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/hospital";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/hospital";
    return "hospital-data";
}

struct Options {
    long frames = -1;  // -1: until the game quits
    std::string scriptPath;
    std::string assets;
    std::string data;
    std::optional<int> seed;
    bool offline = false;
    bool verbose = false;
    double exchangeLimit = engine::TimeLockstep::kDefaultLimitSeconds;  // $HOSPITAL_EXCHANGE_LIMIT
    int backendDelayMs = 0;                                              // $HOSPITAL_BACKEND_DELAY_MS
    DesktopFrontendOptions frontend;
};

// Bad input: one line and exit status 1.
int Fail(const std::string& message) {
    std::fprintf(stderr, "hospital: %s\n", message.c_str());
    return 1;
}

int Usage(const std::string& problem) {
    std::fprintf(stderr, "hospital: %s\nusage: hospital [--headless | --window] [--shot FILE] [--scale K] [--labels] "
                         "[--frames N] [--script FILE] [--seed N] [--assets DIR] [--data DIR] [--offline] [--verbose]\n",
                 problem.c_str());
    return 2;
}

// Plain decimal digits only, within range: no sign, no spaces, no empty text.
template <class T>
bool Digits(const char* text, T& out) {
    size_t n = std::strlen(text);
    if (n == 0 || text[0] < '0' || text[0] > '9') return false;
    auto [end, ec] = std::from_chars(text, text + n, out);
    return ec == std::errc() && end == text + n;
}

// Parses argv; returns an exit status when the run must stop.
std::optional<int> Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        if (int taken = DesktopFrontend::ReadOption(argc, argv, i, o.frontend)) {
            if (taken < 0) return Usage(std::string("bad value for ") + argv[i]);
            continue;
        }
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--frames" || a == "--seed") {
            const char* v = value();
            if (!v) return Usage(a + " needs a value");
            bool ok = false;
            if (a == "--frames") {
                ok = Digits(v, o.frames);
            } else {
                int seed = 0;
                ok = Digits(v, seed);
                if (ok) o.seed = seed;
            }
            if (!ok) return Fail(a + " \"" + v + "\": expected plain decimal digits within range");
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--script" || a == "--assets" || a == "--data") {
            const char* v = value();
            if (!v) return Usage(a + " needs a value");
            if (!*v) return Fail(a + " \"\": an empty path");
            (a == "--script" ? o.scriptPath : a == "--assets" ? o.assets : o.data) = v;
        } else {
            return Usage("unknown argument \"" + a + "\"");
        }
    }
    return std::nullopt;
}

// The lockstep's settings from the environment; the cause for one line when one is malformed.
std::optional<std::string> ReadEnvironment(Options& o) {
    if (const char* v = std::getenv("HOSPITAL_EXCHANGE_LIMIT"); v && *v) {
        char* end = nullptr;
        const double seconds = std::strtod(v, &end);
        if (*end != '\0' || !(seconds > 0) || seconds > 86400 || v[0] < '0' || v[0] > '9')
            return std::string("HOSPITAL_EXCHANGE_LIMIT \"") + v + "\": expected seconds above 0 (at most a day)";
        o.exchangeLimit = seconds;
    }
    if (const char* v = std::getenv("HOSPITAL_BACKEND_DELAY_MS"); v && *v) {
        if (!Digits(v, o.backendDelayMs) || o.backendDelayMs > 3600000)
            return std::string("HOSPITAL_BACKEND_DELAY_MS \"") + v + "\": expected milliseconds from 0 to 3600000";
    }
    return std::nullopt;
}

// The folder exists (made when missing) and takes a file; otherwise the cause, for one line.
std::optional<std::string> PrepareFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto st = fs::status(dir, ec);
    if (fs::exists(st) && !fs::is_directory(st)) return "not a folder";
    if (!fs::exists(st)) {
        fs::create_directories(dir, ec);
        if (ec) return "cannot be made: " + ec.message();
    }
    fs::directory_iterator it(dir, ec);
    if (ec) return "cannot be read: " + ec.message();
    std::string probe = (fs::path(dir) / ".hospital-write-check").string();
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out || !(out << "x") || !out.flush()) {
            int err = errno;
            return std::string("cannot be written: ") + (err ? std::strerror(err) : "write failed");
        }
    }
    fs::remove(probe, ec);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    const char* assetsEnv = std::getenv("HOSPITAL_ASSETS");
    o.assets = assetsEnv && *assetsEnv ? assetsEnv : std::string(HOSPITAL_SOURCE_DIR) + "/assets";
    o.data = DefaultDataDir();
    if (auto status = Parse(argc, argv, o)) return *status;
    if (auto bad = ReadEnvironment(o)) return Fail(*bad);
    std::optional<ScriptReader::Result> script;
    if (!o.scriptPath.empty()) {
        script = ScriptReader::ReadFile(o.scriptPath);
        if (!script->ok()) return Fail(script->error);
    }
    if (auto bad = PrepareFolder(o.data)) return Fail("data folder " + o.data + ": " + *bad);
    DataFolderLock lock;
    if (std::string why; !lock.Take(o.data, why)) return Fail("data folder " + o.data + ": " + why);
    // The whole log goes to the data folder; the console keeps warnings, errors and the app's own lines.
    if (!o.verbose) engine::Debug::SetStderrFilter(&LogFile::ForConsole);
    LogFile logFile(o.data + "/hospital.log");
    if (std::string why; !logFile.Open(why))
        engine::Debug::LogWarning("The log file " + logFile.GetPath() + " cannot be written: " + why);

    // The platform's backend runs in-process on loopback, so the app needs no server of its own.
    backend::ServerOptions backendOptions;
    backendOptions.dataDir = o.data + "/local-backend";
    // A playthrough may check the requests the game sent; the delay is a knob too.
    backendOptions.testKnobs = script.has_value() || o.backendDelayMs > 0;
    backendOptions.logSink = [](const std::string& line) { engine::Debug::Log("local-backend | " + line); };
    if (const char* seed = std::getenv("HOSPITAL_BACKEND_SEED"); seed && *seed) backendOptions.seedDir = seed;
    // The device's family account, made by the backend when its store lacks it.
    if (auto account = LocalAccount::LoadFrom(o.assets + "/resources")) {
        backendOptions.localAccountEmail = account->email;
        backendOptions.localAccountPassword = account->password;
    }
    // The older action road's account headers are the app's own settings record: the in-process backend
    // accepts what the app sends on that road.
    if (auto text = engine::Files::ReadFile(o.assets + "/resources/Tovana/TovanaSettings.json")) {
        const nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
        if (record.is_object() && record.value("TovanaAccountName", nlohmann::json()).is_string() &&
            record.value("TovanaAccountPassword", nlohmann::json()).is_string()) {
            backendOptions.legacyAccount = record["TovanaAccountName"].get<std::string>();
            backendOptions.legacyPassword = record["TovanaAccountPassword"].get<std::string>();
        }
    }
    if (auto bad = PrepareFolder(backendOptions.dataDir))
        return Fail("backend folder " + backendOptions.dataDir + ": " + *bad);
    std::optional<backend::Server> localBackend;
    try {
        localBackend.emplace(backendOptions);
    } catch (const std::exception& e) {
        return Fail("backend store in " + backendOptions.dataDir + " cannot be opened: " + e.what());
    }

    engine::RuntimeSettings settings;
    settings.assetRoot = o.assets;
    settings.persistentDataPath = o.data;
    engine::Runtime runtime(settings);
    DesktopFrontend frontend(o.frontend, o.assets);
    frontend.Start();
    if (o.frames < 0) o.frames = frontend.DefaultFrames();
    // Without a window a scene that fails to load ends the run; a window shows the error and stays open.
    const bool headless = !frontend.HasWindow();
    if (o.seed) engine::Random::InitState(*o.seed);
    // A scripted run is the same on every machine at every hour: its wall clocks read 10:10.
    if (script) Clock::TimeOfDay = [] { return 10 * 3600.0 + 10 * 60.0; };
    // The port of the last run when it is free, so addresses the game keeps (cached pictures) stay valid.
    const std::string portFile = backendOptions.dataDir + "/port";
    int lastPort = 0;
    if (auto text = engine::Files::ReadFile(portFile); text && !Digits(text->c_str(), lastPort)) lastPort = 0;
    int port = lastPort > 0 && lastPort < 65536 ? localBackend->Start(lastPort) : -1;
    if (port <= 0) port = localBackend->Start(0);
    if (port > 0 && port != lastPort) engine::Files::WriteFileAtomic(portFile, std::to_string(port));
    if (port > 0) {
        SetupManager::Roots.localRoot = SetupManager::Roots.testRoot = localBackend->Origin();
        engine::Debug::Log("Local backend at " + localBackend->Origin());
        if (o.backendDelayMs > 0) localBackend->DelayAnswers("*", std::chrono::milliseconds(o.backendDelayMs));
    } else {
        engine::Debug::LogError("The local backend did not start; requests will fail");
    }
    // The lengths of the videos the player knows (the splash and the video library's chunks).
    if (!engine::device::VideoLibrary::LoadManifest(o.assets + "/media/video-lengths.json"))
        engine::Debug::LogWarning("No video lengths: videos will not play");
    RegisterGameComponents(runtime.Types());
    engine::net::NetService::InstallReachabilityProvider();
    if (o.offline) engine::net::NetService::CurrentClient().SetReachabilitySetting(engine::NetworkReachability::NotReachable);
    if (!engine::SceneManager::LoadBuildList(o.assets + "/scenes/build.json"))
        return Fail("build list " + o.assets + "/scenes/build.json cannot be read");
    if (engine::SceneManager::GetSceneCountInBuildSettings() == 0) return Fail("the build list names no scenes");
    bool loaded = false;
    std::optional<std::string> sceneError;
    engine::SceneManager::SceneLoaded().Add([&loaded](engine::Scene s) {
        loaded = true;
        engine::Debug::Log("Loaded scene " + s.GetName() + " (" + std::to_string(s.GetRootCount()) + " root objects)");
    });
    engine::SceneManager::SceneLoadFailed().Add([&sceneError](std::string message) {
        if (!sceneError) sceneError = std::move(message);
    });
    engine::SceneManager::LoadScene(0);

    const float step = 1.0f / 60.0f;
    struct SceneFailed {};
    // Between frames the in-process backend's answers come in (see TimeLockstep), so checks see them settled.
    auto frame = [&] {
        engine::TimeLockstep::Settle();
        frontend.Frame(runtime, step);
        engine::TimeLockstep::Settle();
        if (sceneError && headless) throw SceneFailed{};
    };
    try {
        if (o.frames >= 0 || script) {
            engine::TimeLockstep::Start(port > 0 ? std::vector<std::string>{localBackend->Origin()} : std::vector<std::string>{},
                                        o.exchangeLimit);
            runtime.Frame(0.0f);  // loads scene 0 at its end
            engine::TimeLockstep::Settle();
            if (sceneError) throw SceneFailed{};
            if (!loaded) return Fail("scene 0 did not load");
            long f = 0;
            if (script) {
                ScriptRunner runner(runtime, frame);
                // `backend down` refuses every connection; `backend up` serves again on the same port.
                runner.SetBackendControl([&localBackend, port](bool up) {
                    if (!up) {
                        localBackend->Stop();
                        return true;
                    }
                    return port > 0 && localBackend->Start(port) == port;
                });
                runner.SetBackendDelay([&localBackend](int ms) { localBackend->DelayAnswers("*", std::chrono::milliseconds(ms)); });
                runner.SetRequestLog([&localBackend] {
                    std::vector<ScriptRunner::Request> out;
                    for (const backend::LoggedRequest& r : localBackend->RequestLog()) out.push_back({r.method, r.path, r.body});
                    return out;
                });
                bool ok = runner.Run(script->commands, o.scriptPath);
                f = runner.Frames();
                if (!ok) return Fail(runner.Error());
            }
            for (; f < o.frames && !runtime.IsQuitting(); ++f) frame();
            engine::Debug::Log("Ran " + std::to_string(f) + " frames");
            return frontend.Finish() ? 0 : Fail("the picture could not be written");
        }
        frontend.Run(runtime, [&] { return sceneError && headless; });
        DesktopFrontend::Close(runtime);
        if (sceneError && headless) throw SceneFailed{};
    } catch (const SceneFailed&) {
        return Fail("scene load failed: " + *sceneError);
    } catch (const engine::LockstepTimeout& e) {
        return Fail(e.what());
    }
    return 0;
}
