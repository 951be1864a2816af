// The shipped home screen on the desktop's real back ends over the in-process local backend. The preschool
// balloon: the backend's tracing page loads unseen, takes the start-up message, lands and is shown; a trace over
// the pointer exits with the question attempted, the reward is paid and the page leaves the screen. The video
// list: a video's chunks decode in turn on the two players into the one picture, and its watch time is posted.
// A restart: the splash plays the video the first launch stored, on the decoder, to its end.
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

namespace {

const std::string kResources = std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources";
const std::string kMenu = "Platform/MenuPanels/MainMenuPanelsLandscape(Clone)";

void ResetStatics() {
    ResetPlatformClientStatics();
    ResetServicesStatics();
    ResetAppStatics();
}

// Strokes of the page's own character, sent to its pad as touches.
const char* kTrace = R"((function () {
  var pad = document.getElementById('pad');
  function send(type, p) {
    pad.dispatchEvent(new PointerEvent(type, { clientX: p.x, clientY: p.y, bubbles: true, pointerId: 1,
                                               pointerType: 'touch', isPrimary: true }));
  }
  TracingPage.strokes().forEach(function (s) {
    send('pointerdown', s[0]);
    for (var i = 1; i < s.length; ++i) send('pointermove', s[i]);
    send('pointerup', s[s.length - 1]);
  });
  return TracingPage.character();
})())";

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
            rt->Frame();
            TovanaDLLManager::Http().Wait(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        }
        return true;
    }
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
    static std::string PlainText(const std::string& path) {
        engine::GameObject* go = Obj(path);
        engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    static void Press(const std::string& path) {
        engine::GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<engine::Button>()->GetOnClick().Invoke();
    }
    // The family account signed in as a grown-up does: the onboarding's login link, the sign-in screen's
    // e-mail and password, and the picker's first child.
    void SignIn() {
        const std::string firstPage = "Platform/OnboardingPanels(Clone)/GetStarted/Screen";
        const std::string signIn = "Platform/RegistrationPanels(Clone)/SignInScreen";
        const std::string picker = "Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Picker/PickPlayerPanel";
        ASSERT_TRUE(Until([&] { return Active(firstPage) && !Active("Platform/Overlay/WorkingScreen"); })) << rt->LogText();
        Press(firstPage + "/Login");
        ASSERT_TRUE(Until([&] { return Active(signIn); })) << rt->LogText();
        auto account = LocalAccount::LoadFrom(kResources);
        ASSERT_TRUE(account.has_value());
        Obj(signIn + "/EmailField")->GetComponent<engine::InputField>()->SetText(account->email);
        Obj(signIn + "/PasswordField")->GetComponent<engine::InputField>()->SetText(account->password);
        Press(signIn + "/SignIn");
        ASSERT_TRUE(Until([&] { return Active(picker) && !Active("Platform/Overlay/WorkingScreen"); })) << rt->LogText();
        Press(picker + "/Continue");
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

    void ToVideoList() {
        ASSERT_NO_FATAL_FAILURE(ToHome());
        ASSERT_TRUE(Until([] { return Obj(kMenu + "/Home/Content/VideosHolder/VideoIcon"); })) << rt->LogText();
        Press(kMenu + "/Home/Content/VideosHolder/VideoIcon");
        ASSERT_TRUE(Until([] {
            return Active(kMenu + "/VideosList") && !Active("Platform/Overlay/WorkingScreen") &&
                   Obj(kMenu + "/VideosList/Scroll View/Viewport/Grid/VideoIcon(Clone)");
        })) << rt->LogText();
    }

    std::string dataDir;
    std::optional<engine::testing::TestRuntime> rt;
    std::optional<backend::Server> server;
};

TEST_F(HomeDesktop, BalloonOpensTheRealPageWhoseTraceIsRewardedAndHidden) {
    ASSERT_NO_FATAL_FAILURE(ToHome());

    // The grown-ups' area, past the parental gate solved as a grown-up does (slider 1 to the second target,
    // slider 2 to the first), makes the preschool child current.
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

    std::vector<std::pair<std::string, float>> rewards;
    const engine::EventToken paid =
        TovanaRewardSystem::RewardEvent.Add([&](std::string id, float amount) { rewards.emplace_back(id, amount); });
    rt->ClearLogs();
    Press(kMenu + "/Home/Balloon");
    TovanaUnityJSBridge* bridge = nullptr;
    ASSERT_TRUE(Until([&] { return (bridge = TovanaUnityJSBridge::instance.Get()) && Desktop(bridge); })) << rt->LogText();
    engine::frontend::DesktopWebView* desktop = Desktop(bridge);

    // Unseen while it loads and takes its start-up message; the overlay holds the screen until the page says it
    // has landed.
    bool seenEarly = false;
    ASSERT_TRUE(Until([&] {
        seenEarly |= Active("Platform/Overlay/WorkingScreen") && desktop->IsMapped();
        return bridge->isCached || rt->HasLog("Tracing page failed");
    })) << rt->LogText();
    ASSERT_TRUE(bridge->isCached) << rt->LogText();
    EXPECT_TRUE(rt->HasLog("TracingMainScreen({\"LockedData\":"));
    ASSERT_TRUE(Until([&] {
        seenEarly |= Active("Platform/Overlay/WorkingScreen") && desktop->IsMapped();
        return !Active("Platform/Overlay/WorkingScreen");
    })) << rt->LogText();
    EXPECT_FALSE(seenEarly) << "the page was on screen before it landed";
    ASSERT_TRUE(Until([&] { return desktop->IsMapped() && desktop->GetOpacity() == 1.0f; }, 5.0));
    EXPECT_FALSE(bridge->exitFromWeb);

    // A trace of the page's character: the page exits with the question attempted.
    std::optional<engine::device::WebViewResult> traced;
    bridge->webView->EvaluateJavaScript(kTrace, [&](const engine::device::WebViewResult& r) { traced = r; });
    ASSERT_TRUE(Until([&] { return traced.has_value() && bridge->exitFromWeb; })) << rt->LogText();
    EXPECT_EQ(traced->data, "A");
    EXPECT_EQ(rewards, (std::vector<std::pair<std::string, float>>{{"compulsory", 1.0f}}));
    EXPECT_TRUE(Until([&] { return !desktop->IsMapped(); }, 5.0)) << "the hidden page leaves the screen after its fade";
    EXPECT_TRUE(Obj(kMenu + "/Tracing/TracingWebView(Clone)")) << "the page is kept for the next opening";
    EXPECT_FALSE(rt->HasLog("Exception"));
    TovanaRewardSystem::RewardEvent.Remove(paid);
}

const std::string kFirstVideo = kMenu + "/VideosList/Scroll View/Viewport/Grid/VideoIcon(Clone)";

TEST_F(HomeDesktop, AVideosChunksDecodeInTurnIntoOnePictureAndItsWatchTimeIsPosted) {
    ASSERT_NO_FATAL_FAILURE(ToVideoList());
    rt->ClearLogs();
    Press(kFirstVideo);
    VideoPlayerController* player = nullptr;
    ASSERT_TRUE(Until([&] { return (player = VideoPlayerController::instance.Get()) && player->currentVP == 0; }));

    // At the pace of real time: each chunk ends on its own player and the other one takes over.
    std::vector<int> turns{0};
    bool blank = false;
    ASSERT_TRUE(Until(
        [&] {
            if (player->currentVP >= 0 && player->currentVP != turns.back()) turns.push_back(player->currentVP);
            const std::shared_ptr<engine::Texture2D>& t = player->videoTexture;
            blank |= turns.size() > 1 && (!t || t->width == 0);
            return player->postsSent == 1;
        },
        30.0, 16))
        << rt->LogText();
    EXPECT_EQ(turns, (std::vector<int>{0, 1, 0})) << "three chunks on players 0, 1, 0";
    EXPECT_FALSE(blank) << "the picture stayed across the hand-overs";
    EXPECT_TRUE(rt->HasLog("Next chunk prepared"));
    EXPECT_TRUE(Until([&] { return rt->HasLog("OnSuccessVideoConsumed"); }));
    EXPECT_FALSE(rt->HasLog("Video error"));
    EXPECT_FALSE(rt->HasLog("Exception"));
}

// A second chunk that is no video, or whose server stops mid-answer: the decoder's error closes the player, the
// overlay goes, the seconds of the first chunk are posted once and the list is touchable again.
TEST_F(HomeDesktop, AChunkThatCannotBeDecodedClosesThePlayerAndGivesTheListBack) {
    ASSERT_NO_FATAL_FAILURE(ToVideoList());
    VideoIcon* icon = Obj(kFirstVideo)->GetComponent<VideoIcon>();
    ASSERT_NE(icon, nullptr);
    const std::vector<std::string> chunks = VideoPlayerController::ChunkAddresses(icon->VideoUrl, icon->NoOfChunks);
    ASSERT_GE(chunks.size(), 2u);
    const std::string second = chunks[1].substr(server->Origin().size());
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut mid-answer" : "not a video");
        server->ClearKnobs();
        if (cut)
            server->CloseConnection(second);
        else
            server->ForceStatus(second, 200, std::string(4096, 'x'));
        rt->ClearLogs();
        Press(kFirstVideo);
        VideoPlayerController* player = nullptr;
        ASSERT_TRUE(Until([&] { return (player = VideoPlayerController::instance.Get()) && player->currentVP == 0; }));
        const int postsBefore = player->postsSent;
        ASSERT_TRUE(Until([&] { return rt->HasLog("Video error"); }, 30.0, 16)) << rt->LogText();
        ASSERT_TRUE(Until([] { return !Active(kMenu + "/VideoPlayer/Content") && !Active("Platform/Overlay/WorkingScreen"); }, 5.0));
        EXPECT_EQ(player->postsSent, postsBefore + 1);
        EXPECT_TRUE(Active(kMenu + "/VideosList"));
        EXPECT_FALSE(rt->HasLog("Exception"));
    }
}

TEST_F(HomeDesktop, ARestartsSplashPlaysTheStoredVideoToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(ToHome());
    const std::string stored = dataDir + "/Splash/en_us1.mp4";
    ASSERT_TRUE(Until([&] { return std::filesystem::exists(stored); })) << stored;
    Until([] { return false; }, 0.5);  // the download's last bytes and its rename

    ASSERT_NO_FATAL_FAILURE(Launch());
    engine::SceneManager::LoadScene(0);
    rt->Frame();
    const std::string box = "Platform/Splash/VideoParent/SplashVideo(Clone)";
    ASSERT_TRUE(Until([&] { return Active(box); })) << rt->LogText();
    engine::device::VideoPlayer* player = Obj(box)->GetComponentInChildren<engine::device::VideoPlayer>(true);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->HasBackend()) << "the splash video decodes for real";
    bool pictured = false;
    ASSERT_TRUE(Until(
        [&] {
            if (engine::device::VideoPlayer* p = Obj(box) ? player : nullptr) {
                const std::shared_ptr<engine::Texture2D> t = p->GetTexture();
                pictured |= t && t->width > 0 && !t->rgba.empty();
            }
            return rt->HasLog("Splash video reached its end") || rt->HasLog("Splash video cannot play");
        },
        30.0, 16))
        << rt->LogText();
    EXPECT_FALSE(rt->HasLog("Splash video cannot play")) << rt->LogText();
    EXPECT_TRUE(pictured) << "the stored video's pictures reached the splash";
    ASSERT_TRUE(Until(HomeShown)) << rt->LogText();
    EXPECT_FALSE(Active("Platform/PopUp/Root")) << "the stored tokens log in by themselves";
    EXPECT_FALSE(rt->HasLog("Exception"));
}

}  // namespace
