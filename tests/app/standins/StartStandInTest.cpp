// The shipped start scene over the local backend: it loads and validates, the family account exists from
// the first start and logs in, and the start-up stops cleanly when offline or when the server is down.
#include "app/GameComponents.h"
#include "app/standins/LocalAccountStandIn.h"
#include "app/standins/SetupControllerStandIn.h"

#include "backend/Server.h"
#include "platform_client/RegisterPlatformClientComponents.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/SetupManager.h"
#include "services/RegisterServicesComponents.h"
#include "services/localisation/LocaliseHyperText.h"
#include "services/localisation/LocaliseText.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/device/RegisterDeviceComponents.h"
#include "engine/net/NetService.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>

namespace {

// Runs the real start scene against a backend server living in the same process, with its store
// below the test runtime's data path. The fixture starts the server, points the client at its
// origin and loads the build list; each test then calls Load itself, so it can change the server's
// answers first. Progress is made by stepping frames and the HTTP client together until an object
// becomes active, after which texts, preferences and the server's logs are compared.
const std::string kResources = std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources";

// Used for the fixture's server and again for the second start in the first test; passing the same
// folder gives both the same store.
backend::ServerOptions Options(const std::string& dataDir) {
    backend::ServerOptions o;
    o.testKnobs = true;
    o.dataDir = dataDir;
    o.passwordIterations = 1000;
    auto account = LocalAccountStandIn::LoadFrom(kResources);
    // The comma joins both assignments under the one condition, so email and password are set
    // together or not at all.
    if (account) o.localAccountEmail = account->email, o.localAccountPassword = account->password;
    return o;
}

class StartScene : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformClientStatics();
        ResetServicesStatics();
        ResetAppStatics();
        server.emplace(Options(rt.DataPath() + "/local-backend"));
        // Port 0 lets the system pick a free port, so the origin on the next line is only known
        // once the server has started.
        server->Start(0);
        SetupManager::Roots.localRoot = SetupManager::Roots.testRoot = server->Origin();
        RegisterGameComponents(rt.GetRuntime().Types());
        engine::net::NetService::InstallReachabilityProvider();
        // A fatal failure here keeps the test body from running, but TearDown still follows and
        // stops the server.
        ASSERT_TRUE(engine::SceneManager::LoadBuildList(rt.AssetRoot() + "/scenes/build.json"));
    }
    void TearDown() override {
        server->Stop();
        ResetPlatformClientStatics();
        ResetServicesStatics();
        ResetAppStatics();
    }
    void Load() {
        engine::SceneManager::LoadScene(0);
        rt.Frame();
    }
    // Gives up after 3000 rounds without reporting a failure, so callers check the condition again
    // afterwards. The condition is tested before each frame; if it already holds, no frame runs.
    void RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
    }
    // An object below an active root, inactive ones too.
    static engine::GameObject* Obj(const std::string& path) {
        // Splits at the first slash: "Platform/PopUp/Root" finds the root "Platform" and then
        // "PopUp/Root" below it. Paths need at least one slash.
        engine::GameObject* root = engine::GameObject::Find(path.substr(0, path.find('/')));
        engine::Transform* t = root ? root->GetTransform()->Find(path.substr(path.find('/') + 1)) : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }
    // An object that cannot be found counts as not active.
    static bool Active(const char* path) {
        engine::GameObject* go = Obj(path);
        return go && go->IsActiveInHierarchy();
    }
    template <class T>
    static std::string TextOf(const char* path) {
        engine::GameObject* go = Obj(path);
        T* t = go ? go->GetComponent<T>() : nullptr;
        // The marker keeps a missing object or component apart from a text that is really empty.
        return t ? t->GetText() : "<none>";
    }

    engine::testing::TestRuntime rt;
    // Optional so that a test can replace the server while it runs; declared after the runtime, so
    // it is destroyed first.
    std::optional<backend::Server> server;
};

TEST_F(StartScene, FamilyAccountLogsInWithoutThePasswordInAnyLog) {
    auto account = LocalAccountStandIn::LoadFrom(kResources);
    ASSERT_TRUE(account.has_value());
    Load();
    ASSERT_NE(SetupControllerStandIn::Instance.Get(), nullptr) << rt.LogText();
    RunUntil([] { return Active("Platform/PopUp/Root"); });
    ASSERT_TRUE(Active("Platform/PopUp/Root")) << rt.LogText();
    EXPECT_EQ(TextOf<LocaliseText>("Platform/PopUp/Root/Panel/Header"), "Welcome!");
    // The click event is invoked directly, without a simulated touch, so the test does not depend
    // on the layout.
    Obj("Platform/PopUp/Root/Panel/Buttons/One")->GetComponent<engine::Button>()->GetOnClick().Invoke();
    RunUntil([] { return Active("Platform/MainMenu"); });
    EXPECT_TRUE(Active("Platform/MainMenu"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SetupControllerStandIn::OnboardingCompletedKey), 1);
    EXPECT_EQ(TovanaDLLManager::GetInstance()->PlayersCount(), 1);
    // The account was read from the same resources as the server's, so this searches the client's
    // log, and the next line the server's, for the very password used.
    for (const auto& e : engine::Debug::Entries()) EXPECT_EQ(e.text.find(account->password), std::string::npos) << e.text;
    for (const auto& line : server->ServerLog()) EXPECT_EQ(line.find(account->password), std::string::npos) << line;

    // A second start over the same store makes no second account.
    server->Stop();
    // emplace destroys the first server before it builds the second, so the two never hold the
    // store at once.
    server.emplace(Options(rt.DataPath() + "/local-backend"));
    int made = 0;
    // Each matching line adds one, as the comparison converts to 1 or 0.
    for (const auto& line : server->ServerLog()) made += line.find("local account made") != std::string::npos;
    EXPECT_EQ(made, 0);
}

TEST_F(StartScene, OfflineStartStopsWithItsMessage) {
    Load();
    TovanaDLLManager::Http().SetReachabilitySetting(engine::NetworkReachability::NotReachable);
    const char* panel = "ErrorCanvas/ErrorView/Panel";
    RunUntil([panel] { return Active(panel); });
    // The panel has to stay open over further frames, not just flash up.
    rt.Frames(5);
    EXPECT_TRUE(Active(panel));
    EXPECT_EQ(TextOf<LocaliseText>("ErrorCanvas/ErrorView/Panel/InfoScreen/Layout/InfoMessageText"),
              "Please check your internet connection.");
    EXPECT_FALSE(Active("Platform/PopUp/Root"));
    // An empty request log shows that the start-up stopped before it reached the server at all.
    EXPECT_TRUE(server->RequestLog().empty());
    EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
}

TEST_F(StartScene, ServerNotOnlineShowsItsMessageAndSendsNoMore) {
    // Set before Load so that the first status request already gets it. The reply is a successful
    // 200 whose body says offline, unlike the 500 in the next test, and the pop-up shows the text
    // from that body.
    server->ForceStatus("/apis/v1/server/status", 200, R"({"serverstatus":"offline","en_us":"Back soon!"})");
    Load();
    RunUntil([] { return Active("Platform/PopUp/Root"); });
    EXPECT_EQ(TextOf<LocaliseHyperText>("Platform/PopUp/Root/Panel/Content"), "Back soon!");
    EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
    // The status request is the only one; nothing follows it once the server says it is offline.
    EXPECT_EQ(server->RequestLog().size(), 1u);
}

TEST_F(StartScene, UnreachableServerOffersARetry) {
    server->ForceStatus("/apis/v1/server/status", 500, R"({"Message":"down"})");
    Load();
    RunUntil([] { return Active("Platform/PopUp/Root"); });
    EXPECT_EQ(TextOf<LocaliseHyperText>("Platform/PopUp/Root/Panel/Content"), "Could not connect to our server");
    EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
    // The forced status has to go before the button is pressed, or the retry would get the same
    // 500 again.
    server->ClearKnobs();
    Obj("Platform/PopUp/Root/Panel/Buttons/One")->GetComponent<engine::Button>()->GetOnClick().Invoke();
    // The pop-up is already open with the error, so waiting for it to be active could end at once.
    // The header tells the welcome dialog from the error.
    RunUntil([] { return Active("Platform/PopUp/Root") && TextOf<LocaliseText>("Platform/PopUp/Root/Panel/Header") == "Welcome!"; });
    EXPECT_EQ(TextOf<LocaliseText>("Platform/PopUp/Root/Panel/Header"), "Welcome!");
}

}  // namespace
