// A cold start of the shipped start scene with stored tokens up to the usable home screen, frames back to
// back on the test clock over the in-process local backend; beside it, the engine's loader alone loading the
// same scene and template files the start reads, in the same order (bar: the cold start at most 2 times that,
// and at most 100 ms). Printed too: the start's requests replayed by a plain client in the same order and the
// same grouping (the requests one frame sent go out together).
#include "hospital/GameComponents.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "hospital/LocalAccount.h"
#include "app/startup/TovanaSplashScreen.h"

#include "backend/Server.h"
#include "tests/app/LoadedObjects.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/SetupManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/net/NetService.h"
#include "engine/net/Request.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// Paths opened with fopen (how the scene loader reads scene and template files) while set.
std::mutex openedLock;
std::vector<std::string>* openedFiles = nullptr;

}  // namespace

// Passes every call on to the C library's fopen; only notes the path.
extern "C" FILE* fopen(const char* path, const char* mode) {
    using Fopen = FILE* (*)(const char*, const char*);
    static const Fopen real = reinterpret_cast<Fopen>(dlsym(RTLD_NEXT, "fopen"));
    {
        std::lock_guard<std::mutex> lock(openedLock);
        if (openedFiles && path) openedFiles->push_back(path);
    }
    return real(path, mode);
}

namespace {

// Each run's wall time (ms), to print both medians, their ratio and their difference when the program ends.
struct Medians {
    std::vector<double> coldStart, loaderAlone, plainReplay;
    static double Median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    ~Medians() {
        if (coldStart.empty()) return;
        const double cold = Median(coldStart);
        std::printf("cold start to home: median %.2f ms (bar 100)\n", cold);
        if (!loaderAlone.empty()) {
            const double loader = Median(loaderAlone);
            std::printf("the loader alone on the same files: median %.2f ms; ratio %.2f (bar 2)\n", loader,
                        loader > 0 ? cold / loader : 0.0);
        }
        if (!plainReplay.empty()) {
            const double plain = Median(plainReplay);
            std::printf("plain client replay of its requests: median %.2f ms; ratio %.2f\n", plain,
                        plain > 0 ? cold / plain : 0.0);
        }
    }
};
Medians medians;

double MsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void ResetStatics() {
    ResetPlatformClientStatics();
    ResetServicesStatics();
    ResetAppStatics();
}

using loaded::Active;
using loaded::Obj;

// The home screen as the player sees it: shown, no splash over it, no busy overlay.
bool HomeUsable() {
    TovanaSplashScreen* splash = TovanaSplashScreen::instance.Get();
    if (splash && splash->GetGameObject()->IsActiveInHierarchy() && !splash->VideoAnimationEnded()) return false;
    TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
    engine::GameObject* screen = home ? home->homeGameScreen.Get() : nullptr;
    return screen && screen->IsActiveInHierarchy() && !Active("Platform/Overlay/WorkingScreen");
}

// One device: a data folder with the local backend's store and the game's stored login.
struct Device {
    std::string data;
    std::optional<backend::Server> server;

    Device() {
        data = (std::filesystem::temp_directory_path() / ("hospital-bench-start-" + std::to_string(getpid()))).string();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        backend::ServerOptions o;
        o.testKnobs = true;
        o.dataDir = data + "/local-backend";
        o.passwordIterations = 1000;
        if (auto account = LocalAccount::LoadFrom(std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources"))
            o.localAccountEmail = account->email, o.localAccountPassword = account->password;
        server.emplace(o);
        server->Start(0);
    }
    ~Device() {
        server->Stop();
        std::filesystem::remove_all(data);
    }
};

// Runs scene 0 in a runtime over the device's folder until `done`, frames back to back. Each frame, the
// request lines it logged are added to `sent` (frame index, address).
struct Launch {
    engine::testing::TestRuntime rt;
    explicit Launch(const Device& d) : rt(Settings(d)) {
        ResetStatics();
        SetupManager::Roots.localRoot = SetupManager::Roots.testRoot = d.server->Origin();
        RegisterGameComponents(rt.GetRuntime().Types());
        engine::net::NetService::InstallReachabilityProvider();
        engine::SceneManager::LoadBuildList(rt.AssetRoot() + "/scenes/build.json");
    }
    ~Launch() { ResetStatics(); }
    static engine::RuntimeSettings Settings(const Device& d) {
        engine::RuntimeSettings s = engine::testing::TestRuntime::Defaults();
        s.persistentDataPath = d.data;
        return s;
    }
    int frames = 0;
    bool Run(const std::function<bool()>& done, std::vector<std::pair<int, std::string>>* sent = nullptr,
             bool fromStart = true) {
        if (fromStart) engine::SceneManager::LoadScene(0);
        const std::string origin = SetupManager::Roots.localRoot;
        size_t seen = 0;
        for (int frame = 0; frame < 200000; ++frame) {
            rt.Frame();
            ++frames;
            if (sent) {
                auto entries = engine::Debug::Entries();
                for (; seen < entries.size(); ++seen)
                    if (entries[seen].text.rfind(origin, 0) == 0) sent->emplace_back(frame, entries[seen].text.substr(origin.size()));
            }
            if (done()) return true;
        }
        return false;
    }
};

// A first launch logs in and stores the tokens (and the splash video), so every later launch is a restart.
Device& StoredTokens() {
    static Device device;
    static bool ready = [] {
        Launch first(device);
        // Signed in as a returning grown-up does: the onboarding's login link, the sign-in screen, the first child.
        const std::string firstPage = "Platform/OnboardingPanels(Clone)/GetStarted/Screen";
        const std::string signIn = "Platform/RegistrationPanels(Clone)/SignInScreen";
        const std::string picker = "Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Picker/PickPlayerPanel";
        auto press = [](const std::string& path) { Obj(path)->GetComponent<engine::Button>()->GetOnClick().Invoke(); };
        auto idle = [] { return !Active("Platform/Overlay/WorkingScreen"); };
        auto account = LocalAccount::LoadFrom(std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources");
        bool ok = account && first.Run([&] { return Active(firstPage) && idle(); });
        if (ok) press(firstPage + "/Login");
        ok = ok && first.Run([&] { return Active(signIn); }, nullptr, false);
        if (ok) {
            Obj(signIn + "/EmailField")->GetComponent<engine::InputField>()->SetText(account->email);
            Obj(signIn + "/PasswordField")->GetComponent<engine::InputField>()->SetText(account->password);
            press(signIn + "/SignIn");
        }
        ok = ok && first.Run([&] { return Active(picker) && idle(); }, nullptr, false);
        if (ok) press(picker + "/Continue");
        ok = ok && first.Run(HomeUsable, nullptr, false);
        // Lets the splash video finish downloading.
        for (int i = 0; i < 20000 && !std::filesystem::exists(device.data + "/Splash/en_us1.mp4"); ++i) {
            first.rt.Frame();
            TovanaDLLManager::Http().Wait(1);
        }
        return ok;
    }();
    (void)ready;
    return device;
}

void BM_ColdStartToHome(benchmark::State& state) {
    Device& device = StoredTokens();
    for (auto _ : state) {
        state.PauseTiming();
        auto launch = std::make_unique<Launch>(device);
        device.server->ClearRequestLog();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (!launch->Run(HomeUsable)) state.SkipWithError("the home screen never became usable");
        medians.coldStart.push_back(MsSince(t0));
        state.PauseTiming();
        state.counters["requests"] = double(device.server->RequestLog().size());
        state.counters["frames"] = double(launch->frames);
        state.counters["objects"] = double(launch->rt.GetRuntime().GetObjectCount());
        launch.reset();
        state.ResumeTiming();
    }
}

// The scene and template files one restart reads, in the order it first reads them.
struct StartFiles {
    std::vector<std::string> scenes, templates;  // scene file paths / template paths under the resources folder
    std::vector<bool> isScene;                   // per file in read order: a scene, else the next template
};

const StartFiles& RecordedFiles() {
    static const StartFiles files = [] {
        Device& device = StoredTokens();
        std::vector<std::string> opened;
        std::string scenesDir, resourcesDir;
        {
            Launch launch(device);
            scenesDir = launch.rt.AssetRoot() + "/scenes/";
            resourcesDir = engine::Resources::GetRoot() + "/";
            {
                std::lock_guard<std::mutex> lock(openedLock);
                openedFiles = &opened;
            }
            launch.Run(HomeUsable);
            std::lock_guard<std::mutex> lock(openedLock);
            openedFiles = nullptr;
        }
        StartFiles f;
        std::vector<std::string> seen;
        auto json = [](const std::string& p) { return p.size() > 5 && p.compare(p.size() - 5, 5, ".json") == 0; };
        for (const std::string& p : opened) {
            if (!json(p) || std::find(seen.begin(), seen.end(), p) != seen.end()) continue;
            if (p.rfind(scenesDir, 0) == 0 && p.find('/', scenesDir.size()) == std::string::npos) {
                f.scenes.push_back(p);
                f.isScene.push_back(true);
            } else if (p.rfind(resourcesDir, 0) == 0) {
                f.templates.push_back(p.substr(resourcesDir.size(), p.size() - resourcesDir.size() - 5));
                f.isScene.push_back(false);
            } else {
                continue;
            }
            seen.push_back(p);
        }
        return f;
    }();
    return files;
}

// The baseline: a runtime set up as for a launch loads the start's scene files into scenes of their own and its
// templates by path, in the order the start read them (a template another file names is loaded with that file).
void BM_LoaderAloneSameFiles(benchmark::State& state) {
    Device& device = StoredTokens();
    const StartFiles& files = RecordedFiles();
    for (auto _ : state) {
        state.PauseTiming();
        auto launch = std::make_unique<Launch>(device);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        size_t scene = 0, templ = 0;
        for (bool isScene : files.isScene) {
            if (isScene) {
                const std::string& path = files.scenes[scene++];
                const std::string name = std::filesystem::path(path).stem().string();
                engine::SceneLoader::LoadSceneFile(path, engine::SceneManager::CreateScene(name));
            } else if (!engine::Resources::Load(files.templates[templ++])) {
                state.SkipWithError("a template of the start did not load");
            }
        }
        medians.loaderAlone.push_back(MsSince(t0));
        state.PauseTiming();
        launch.reset();
        state.ResumeTiming();
    }
    state.counters["scenes"] = double(files.scenes.size());
    state.counters["templates"] = double(files.templates.size());
}

// The requests of one restart, grouped by the frame that sent them.
std::vector<std::vector<backend::LoggedRequest>> RecordedGroups() {
    Device& device = StoredTokens();
    std::vector<std::pair<int, std::string>> sent;
    {
        Launch launch(device);
        device.server->ClearRequestLog();
        launch.Run(HomeUsable, &sent);
    }
    std::vector<std::vector<backend::LoggedRequest>> groups;
    std::map<int, size_t> groupOfFrame;
    std::vector<bool> used(sent.size(), false);
    for (const backend::LoggedRequest& r : device.server->RequestLog()) {
        const std::string address = r.path + (r.query.empty() ? "" : "?" + r.query);
        int frame = -1;
        for (size_t i = 0; i < sent.size(); ++i)
            if (!used[i] && sent[i].second == address) {
                used[i] = true;
                frame = sent[i].first;
                for (size_t j = i + 1; j < sent.size() && sent[j].second == address && sent[j].first == frame; ++j) used[j] = true;
                break;
            }
        if (frame < 0 && groups.empty()) frame = 0;
        if (frame < 0) {
            groups.back().push_back(r);  // not logged by the client: with the request before it
            continue;
        }
        auto [it, fresh] = groupOfFrame.emplace(frame, groups.size());
        if (fresh) groups.emplace_back();
        groups[it->second].push_back(r);
    }
    return groups;
}

void BM_PlainClientReplay(benchmark::State& state) {
    Device& device = StoredTokens();
    static const auto groups = RecordedGroups();
    engine::testing::TestRuntime rt;
    engine::net::HttpClient& client = engine::net::NetService::CurrentClient();
    const std::string origin = device.server->Origin();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& group : groups) {
            std::vector<std::shared_ptr<engine::net::Request>> requests;
            for (const backend::LoggedRequest& r : group) {
                const std::string url = origin + r.path + (r.query.empty() ? "" : "?" + r.query);
                std::shared_ptr<engine::net::Request> q;
                if (r.method == "POST")
                    q = engine::net::Request::Post(url, r.body);
                else if (r.method == "PUT")
                    q = engine::net::Request::Put(url, r.body);
                else if (r.method == "DELETE")
                    q = engine::net::Request::Delete(url);
                else
                    q = engine::net::Request::Get(url);
                for (const auto& [name, value] : r.headers) q->SetRequestHeader(name, value);
                q->Send(client);
                requests.push_back(std::move(q));
            }
            for (bool all = false; !all;) {
                client.Poll();
                all = true;
                for (const auto& q : requests) all = all && q->IsDone();
            }
        }
        medians.plainReplay.push_back(MsSince(t0));
    }
    size_t count = 0;
    for (const auto& g : groups) count += g.size();
    state.counters["requests"] = double(count);
    state.counters["groups"] = double(groups.size());
}

BENCHMARK(BM_LoaderAloneSameFiles)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainClientReplay)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ColdStartToHome)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
