// The shipped start scene over the local backend: the start-up's requests in order up to the home screen,
// and every failing step of the chain released and retried.
#include "app/GameComponents.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "app/standins/LocalAccountStandIn.h"
#include "app/startup/TovanaSetupController.h"

#include "backend/Server.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/SetupManager.h"
#include "services/localisation/LocaliseText.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

void ResetStatics() {
    ResetPlatformClientStatics();
    ResetServicesStatics();
    ResetAppStatics();
}

const std::string kResources = std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources";

backend::ServerOptions Options(const std::string& dataDir) {
    backend::ServerOptions o;
    o.testKnobs = true;
    o.dataDir = dataDir;
    o.passwordIterations = 1000;
    auto account = LocalAccountStandIn::LoadFrom(kResources);
    if (account) o.localAccountEmail = account->email, o.localAccountPassword = account->password;
    return o;
}

class StartChain : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        server.emplace(Options(rt.DataPath() + "/local-backend"));
        server->Start(0);
        SetupManager::Roots.localRoot = SetupManager::Roots.testRoot = server->Origin();
        RegisterGameComponents(rt.GetRuntime().Types());
        engine::net::NetService::InstallReachabilityProvider();
        ASSERT_TRUE(engine::SceneManager::LoadBuildList(rt.AssetRoot() + "/scenes/build.json"));
    }
    void Load() {
        engine::SceneManager::LoadScene(0);
        rt.Frame();
    }
    void TearDown() override {
        server->Stop();
        ResetStatics();
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
        return done();
    }
    // An object of any loaded scene (the surviving canvas too), inactive ones included.
    static engine::GameObject* Obj(const std::string& path) {
        const size_t slash = path.find('/');
        for (engine::Scene scene : engine::SceneManager::GetLoadedScenes())
            for (engine::GameObject* g : scene.GetRootGameObjects()) {
                if (g->GetName() != path.substr(0, slash)) continue;
                if (slash == std::string::npos) return g;
                if (engine::Transform* t = g->GetTransform()->Find(path.substr(slash + 1))) return t->GetGameObject();
            }
        return nullptr;
    }
    static bool Active(const std::string& path) {
        engine::GameObject* go = Obj(path);
        return go && go->IsActiveInHierarchy();
    }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* go = Obj(path);
        LocaliseText* t = go ? go->GetComponent<LocaliseText>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    static void Press(const std::string& path) { Obj(path)->GetComponent<engine::Button>()->GetOnClick().Invoke(); }
    static bool HomeShown() {
        TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
        engine::GameObject* screen = home ? home->homeGameScreen.Get() : nullptr;
        return screen && screen->IsActiveInHierarchy();
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : server->RequestLog()) paths.push_back(r.path);
        return paths;
    }

    engine::testing::TestRuntime rt;
    std::optional<backend::Server> server;
};

// Positions of the first request to each path; -1 when it never came.
int FirstAt(const std::vector<std::string>& paths, const std::string& path) {
    for (size_t i = 0; i < paths.size(); ++i)
        if (paths[i] == path) return int(i);
    return -1;
}

const std::string kStatus = "/apis/v1/server/status";
const std::string kLocale = "/apis/productservice/v1/locale/converter";
const std::string kConfig = "/apis/productservice/v1/config";
const std::string kSplash = "/apis/productservice/v1/splash";
const std::string kGameJson = "/apis/productservice/v1/game/json";
const std::string kVersion = "/apis/productservice/v1/game/version";
const std::string kInterest = "/apis/productservice/v1/interest";
const std::string kGrade = "/apis/productservice/v1/grade";
const std::string kSubject = "/apis/productservice/v1/subject";
const std::string kLogin = "/apis/userservice/v1/login";

TEST_F(StartChain, FreshStartAsksInOrderAndOpensHomeWithoutThePasswordInAnyLog) {
    auto account = LocalAccountStandIn::LoadFrom(kResources);
    ASSERT_TRUE(account.has_value());
    Load();
    ASSERT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root"); })) << rt.LogText();
    EXPECT_EQ(TextOf("Platform/PopUp/Root/Panel/Header"), "Welcome!");
    EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
    Press("Platform/PopUp/Root/Panel/Buttons/One");
    ASSERT_TRUE(RunUntil(HomeShown)) << rt.LogText();
    ASSERT_TRUE(RunUntil([] { return !Active("Platform/Overlay/WorkingScreen"); }));

    // Each step waits for the one before; requests of one step may arrive in any order.
    const std::vector<std::vector<std::string>> steps = {
        {kStatus}, {kLocale}, {kConfig, kSplash, kGameJson}, {kVersion}, {kInterest}, {kGrade}, {kSubject}, {kLogin}};
    const std::vector<std::string> paths = Paths();
    int last = -1;
    for (const auto& step : steps) {
        int latest = -1;
        for (const auto& path : step) {
            const int at = FirstAt(paths, path);
            ASSERT_GE(at, 0) << path;
            EXPECT_GT(at, last) << path << " came before the step it waits for";
            latest = std::max(latest, at);
        }
        last = latest;
    }
    for (const auto& e : engine::Debug::Entries()) EXPECT_EQ(e.text.find(account->password), std::string::npos) << e.text;

    // The root controller made the client's file system: the splash video is stored for the next launch.
    const std::string stored = rt.DataPath() + "/Splash/en_us1.mp4";
    EXPECT_TRUE(RunUntil([&stored] { return std::filesystem::exists(stored); }, 20000)) << stored;
}

// A failed step shows the failure pop-up with its Retry, holds no overlay and goes no further; with the
// backend healthy again the Retry repeats the step and the start-up goes on to the login. The splash record
// and the version check do not stop the start: without them it goes on (built-in animation, no update).
// (The configuration and game records are asked for beside the splash record, whose branch goes on.)
struct FailedStep {
    std::string path;
    bool cut;    // the connection is cut after the headers, else the answer is a 500
    bool stops;  // the start waits for a Retry
};

class StartChainStep : public StartChain, public ::testing::WithParamInterface<FailedStep> {};

TEST_P(StartChainStep, IsReleasedAndRetried) {
    const FailedStep& c = GetParam();
    if (c.cut)
        server->CloseConnection(c.path);
    else
        server->ForceStatus(c.path, 500);
    Load();
    ASSERT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root"); })) << rt.LogText();
    if (!c.stops) {
        EXPECT_EQ(TextOf("Platform/PopUp/Root/Panel/Header"), "Welcome!");
        return;
    }
    EXPECT_NE(TextOf("Platform/PopUp/Root/Panel/Header"), "Welcome!");
    // The Retry's own text once the remote texts are in, its built-in one before.
    const std::string retry = TextOf("Platform/PopUp/Root/Panel/Buttons/One/Label");
    EXPECT_TRUE(retry == "Try again" || retry == "Retry") << retry;
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(Active("Platform/PopUp/Root"));
    EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
    EXPECT_EQ(FirstAt(Paths(), kLogin), -1);
    server->ClearKnobs();
    Press("Platform/PopUp/Root/Panel/Buttons/One");
    EXPECT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root") && TextOf("Platform/PopUp/Root/Panel/Header") == "Welcome!"; }))
        << rt.LogText();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StartChainStep,
    ::testing::Values(FailedStep{kStatus, false, true}, FailedStep{kStatus, true, true}, FailedStep{kLocale, false, true},
                      FailedStep{kInterest, false, true}, FailedStep{kGrade, false, true}, FailedStep{kSubject, true, true},
                      FailedStep{kSplash, false, false}, FailedStep{kVersion, false, false}),
    [](const ::testing::TestParamInfo<FailedStep>& info) {
        std::string name = info.param.path.substr(info.param.path.rfind('/') + 1) + (info.param.cut ? "Cut" : "500");
        return name;
    });

// The version answer decides once, after the splash: a forced update holds the start at its pop-up; an
// offered one waits for Cancel, then the start goes on to the login.
struct VersionAnswer {
    const char* name;
    const char* body;
    const char* header;
    bool cancelGoesOn;
};

class StartChainVersion : public StartChain, public ::testing::WithParamInterface<VersionAnswer> {};

TEST_P(StartChainVersion, DecidesOnce) {
    const VersionAnswer& c = GetParam();
    server->ForceStatus(kVersion, 200, c.body);
    Load();
    ASSERT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root"); })) << rt.LogText();
    EXPECT_EQ(TextOf("Platform/PopUp/Root/Panel/Header"), c.header);
    RunUntil([] { return false; }, 60);
    EXPECT_TRUE(Active("Platform/PopUp/Root"));
    EXPECT_EQ(FirstAt(Paths(), kInterest), -1);  // the settings step has not run
    if (!c.cancelGoesOn) return;
    Press("Platform/PopUp/Root/Panel/Buttons/Two");
    EXPECT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root") && TextOf("Platform/PopUp/Root/Panel/Header") == "Welcome!"; }))
        << rt.LogText();
    const std::vector<std::string> paths = Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), kVersion), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), kInterest), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, StartChainVersion,
                         ::testing::Values(VersionAnswer{"Forced", R"({"forceUpdate":true,"showWarning":true})", "Update needed", false},
                                           VersionAnswer{"Offered", R"({"forceUpdate":false,"showWarning":true})", "Update available", true}),
                         [](const ::testing::TestParamInfo<VersionAnswer>& info) { return std::string(info.param.name); });

// A reset (e.g. a refused token refresh) forgets the stored data, reloads scene 0 after 0.5 s and runs the
// settings step again with one onboarding copy, without a second start-up chain.
TEST_F(StartChain, ResetScenesReloadsOnceWithOneOnboarding) {
    Load();
    ASSERT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root"); })) << rt.LogText();
    Press("Platform/PopUp/Root/Panel/Buttons/One");
    ASSERT_TRUE(RunUntil(HomeShown)) << rt.LogText();
    const auto statusCount = [this] {
        const std::vector<std::string> paths = Paths();
        return std::count(paths.begin(), paths.end(), kStatus);
    };
    const auto onboardings = [] {
        std::function<int(engine::Transform*)> count = [&count](engine::Transform* t) {
            int n = t->GetGameObject()->GetName() == "OnboardingPanels(Clone)";
            for (int i = 0; i < t->GetChildCount(); ++i) n += count(t->GetChild(i));
            return n;
        };
        int n = 0;
        for (engine::Scene scene : engine::SceneManager::GetLoadedScenes())
            for (engine::GameObject* g : scene.GetRootGameObjects()) n += count(g->GetTransform());
        return n;
    };
    const auto before = statusCount();
    rt.ClearLogs();
    TovanaSetupController::Instance->ResetScenes();
    const std::string playing = engine::SceneManager::GetActiveScene().GetName();
    ASSERT_NE(playing, "Start");
    rt.Frames(20);  // 0.4 s: not yet
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), playing);
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().GetName() == "Start"; }, 10));
    ASSERT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root") && TextOf("Platform/PopUp/Root/Panel/Header") == "Welcome!"; }))
        << rt.LogText();
    EXPECT_EQ(onboardings(), 1);
    EXPECT_EQ(statusCount(), before);
}

}  // namespace
