#pragma once
// The shipped home screen on the desktop's real back ends over the in-process local backend, on a virtual
// display of the test program's own.
#include "tests/engine/frontend/media/TraceStrokes.h"
#include "tests/app/LoadedObjects.h"
#include "MediaFixture.h"

#include "accounts/parental/TovanaParentalLock.h"
#include "hospital/GameComponents.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "app/media/VideoIcon.h"
#include "app/media/VideoPlayerController.h"
#include "hospital/LocalAccount.h"
#include "app/web/TovanaUnityJSBridge.h"

#include "backend/Server.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/SetupManager.h"
#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/device/VideoPlayer.h"
#include "engine/device/WebView.h"
#include "engine/frontend/DesktopVideo.h"
#include "engine/frontend/DesktopWebView.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/GtkLoop.h"
#include "engine/net/NetService.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

namespace desktoptest {

const std::string kResources = std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources";
const std::string kMenu = "Platform/MenuPanels/MainMenuPanelsLandscape(Clone)";

inline void ResetStatics() {
    ResetPlatformClientStatics();
    ResetServicesStatics();
    ResetAppStatics();
}

class HomeDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists("/usr/bin/Xvfb")) << "xvfb is not installed (see .ci/packages)";
        ASSERT_TRUE(media::VirtualDisplay::Shared().Ready()) << "Xvfb did not start";
        setenv("NO_AT_BRIDGE", "1", 1);
        ASSERT_TRUE(engine::frontend::GtkLoop::Start());
        std::string folder = (std::filesystem::temp_directory_path() / "app-desktop-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        dataDir = folder;

        backend::ServerOptions o;
        o.dataDir = dataDir + "/local-backend";
        o.passwordIterations = 1000;
        o.testKnobs = true;
        auto account = LocalAccount::LoadFrom(kResources);
        ASSERT_TRUE(account.has_value());
        o.localAccountEmail = account->email, o.localAccountPassword = account->password;
        server.emplace(o);
        server->Start(0);
        Launch();
    }
    void TearDown() override {
        if (server) server->Stop();
        frontend.reset();  // the game window goes first, letting its web views out
        ResetStatics();
        rt.reset();  // the views go before the display
        engine::frontend::GtkLoop::Pump();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // A launch of the app on this device (its data folder kept from launch to launch), with the real back ends.
    void Launch() {
        ResetStatics();
        rt.reset();
        engine::RuntimeSettings settings = engine::testing::TestRuntime::Defaults();
        settings.persistentDataPath = dataDir;
        rt.emplace(settings);
        engine::frontend::DesktopWebViewSettings web;
        web.loadTimeoutSeconds = 10.0f;
        engine::frontend::DesktopWebView::Install(web);
        engine::frontend::DesktopVideo::Install();
        SetupManager::Roots.localRoot = SetupManager::Roots.testRoot = server->Origin();
        RegisterGameComponents(rt->GetRuntime().Types());
        engine::net::NetService::InstallReachabilityProvider();
        ASSERT_TRUE(engine::SceneManager::LoadBuildList(rt->AssetRoot() + "/scenes/build.json"));
    }

    // Frames of the test clock until `done`; replies and the page run beside it, so each frame gives them a
    // moment, and `wallSeconds` bounds the whole wait.
    bool Until(const std::function<bool()>& done, double wallSeconds = 30.0, int sleepMs = 1) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            if (frontend) frontend->PumpEvents();
            rt->Frame();
            if (frontend) frontend->Draw();
            TovanaDLLManager::Http().Wait(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        }
        return true;
    }
    static engine::GameObject* Obj(const std::string& path) { return loaded::Obj(path); }
    static bool Active(const std::string& path) { return loaded::Active(path); }
    static std::string PlainText(const std::string& path) { return loaded::PlainText(path); }
    static void Press(const std::string& path) {
        engine::GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<engine::Button>()->GetOnClick().Invoke();
    }
    // The family account signed in as a grown-up does: the onboarding's login link, the sign-in screen's
    // e-mail and password, and the picker's first child.
    void SignIn() {
        auto account = LocalAccount::LoadFrom(kResources);
        ASSERT_TRUE(account.has_value());
        loaded::SignIn(account->email, account->password, [&](const std::function<bool()>& done) { return Until(done); },
                       [&] { return rt->LogText(); });
    }
    static bool HomeShown() {
        TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
        engine::GameObject* screen = home ? home->homeGameScreen.Get() : nullptr;
        return screen && screen->IsActiveInHierarchy();
    }
    static engine::frontend::DesktopWebView* Desktop(TovanaUnityJSBridge* bridge) {
        engine::device::WebView* view = bridge ? bridge->webView.Get() : nullptr;
        return view ? dynamic_cast<engine::frontend::DesktopWebView*>(view->GetBackend()) : nullptr;
    }

    void ToHome() {
        engine::SceneManager::LoadScene(0);
        rt->Frame();
        ASSERT_NO_FATAL_FAILURE(SignIn());
        ASSERT_TRUE(Until(HomeShown)) << rt->LogText();
        ASSERT_TRUE(Until([] { return !Active("Platform/Overlay/WorkingScreen"); }));
    }

    // The home screen of the family's preschool child: the grown-ups' area, past the parental gate solved as
    // a grown-up does (slider 1 to the second target, slider 2 to the first), makes it current.
    void ToPreschoolHome() {
        ASSERT_NO_FATAL_FAILURE(ToHome());
        Press(kMenu + "/Home/TopPanel/GrownUps");
        ASSERT_TRUE(Until([] { return Active("ParentalLock(Clone)/Panel"); })) << rt->LogText();
        for (int i = 0; i < 40; ++i) rt->Frame();  // the panel grows in
        TovanaParentalLock* lock = Obj("ParentalLock(Clone)")->GetComponentInChildren<TovanaParentalLock>(true);
        ASSERT_NE(lock, nullptr);
        lock->_slider1->SetValue(lock->tree2_SlideVal);
        lock->_slider2->SetValue(lock->tree1_SlideVal);
        ASSERT_TRUE(Until([] { return !Obj("ParentalLock(Clone)"); })) << rt->LogText();
        ASSERT_TRUE(Until([] { return Active(kMenu + "/ParentScreen") && !Active("Platform/Overlay/WorkingScreen"); }))
            << rt->LogText();
        Press(kMenu + "/ParentScreen/Settings");
        ASSERT_TRUE(Until([] { return Active(kMenu + "/Dashboard"); })) << rt->LogText();
        // The panel's player switch opens the picker; its next arrow shows the preschool child.
        const std::string picker = kMenu + "/Picker/PickPlayerPanel";
        Press(kMenu + "/Dashboard/ChangePlayer");
        ASSERT_TRUE(Until([&] { return Active(picker) && !Active("Platform/Overlay/WorkingScreen"); })) << rt->LogText();
        Press(picker + "/Next");
        ASSERT_EQ(PlainText(picker + "/Name"), "Pip");
        Press(picker + "/Continue");
        ASSERT_TRUE(Until([&] {
            return !Active(picker) && !Active("Platform/Overlay/WorkingScreen") &&
                   PlainText(kMenu + "/ParentScreen/PlayerName") == "Pip";
        })) << rt->LogText();
        Press(kMenu + "/Dashboard/Back");
        ASSERT_TRUE(Until(HomeShown));
    }

    void ToVideoList() {
        ASSERT_NO_FATAL_FAILURE(ToHome());
        ASSERT_TRUE(Until([] { return Obj(kMenu + "/Home/Content/VideosHolder/VideoIcon"); })) << rt->LogText();
        Press(kMenu + "/Home/Content/VideosHolder/VideoIcon");
        ASSERT_TRUE(Until([] {
            return Active(kMenu + "/VideosList") && !Active("Platform/Overlay/WorkingScreen") &&
                   Obj(kMenu + "/VideosList/Scroll View/Viewport/Grid/VideoIcon(Clone)");
        })) << rt->LogText();
    }

    // The game in a window of its own, as the app shows it: its web views become child windows of it.
    void OpenWindow() {
        engine::frontend::FrontendSettings s;
        s.artFolder = rt->AssetRoot() + "/art";
        s.audioFolder = rt->AssetRoot() + "/audio";
        frontend.emplace(s);
        ASSERT_TRUE(frontend->OpenWindow());
        frontend->InstallMedia(dataDir + "/webview");
    }

    std::string dataDir;
    std::optional<engine::testing::TestRuntime> rt;
    std::optional<engine::frontend::Frontend> frontend;  // only while a test shows the game in a window
    std::optional<backend::Server> server;
};

}  // namespace desktoptest
