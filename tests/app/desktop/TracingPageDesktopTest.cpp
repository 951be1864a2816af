// The shipped home screen on the desktop's real back ends over the in-process local backend. The preschool
// balloon: the backend's tracing page loads unseen, takes the start-up message, lands and is shown; a trace over
// the pointer exits with the question attempted, the reward is paid and the page leaves the screen. The video
// list: a video's chunks decode in turn on the two players into the one picture, and its watch time is posted.
// A restart: the splash plays the video the first launch stored, on the decoder, to its end.
#include "HomeDesktop.h"

#include "hospital/DesktopFrontend.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using namespace desktoptest;

TEST_F(HomeDesktop, BalloonOpensTheRealPageWhoseTraceIsRewardedAndHidden) {
    ASSERT_NO_FATAL_FAILURE(ToPreschoolHome());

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

// The window closed while a video plays: the app's close runs the player's own way out, and the seconds watched
// reach the backend once before the app is gone.
TEST_F(HomeDesktop, ClosingTheAppMidVideoPostsTheSecondsWatchedOnce) {
    ASSERT_NO_FATAL_FAILURE(ToVideoList());
    Press(kFirstVideo);
    VideoPlayerController* player = nullptr;
    ASSERT_TRUE(Until(
        [&] {
            player = VideoPlayerController::instance.Get();
            return player && player->currentVP >= 0 && player->CalculateCurrentConsumedVideoLength(player->currentVP) >= 2.0;
        },
        30.0, 16))
        << rt->LogText();
    auto posts = [this] {
        std::vector<std::string> bodies;
        for (const backend::LoggedRequest& r : server->RequestLog())
            if (r.path.find("/videos/consumed") != std::string::npos) bodies.push_back(r.body);
        return bodies;
    };
    ASSERT_TRUE(posts().empty());
    DesktopFrontend::Close(rt->GetRuntime());
    const std::vector<std::string> sent = posts();
    ASSERT_EQ(sent.size(), 1u) << rt->LogText();
    const nlohmann::json body = nlohmann::json::parse(sent[0]);
    EXPECT_GE(body.at("ScreenTime").get<int>(), 2);
    EXPECT_EQ(engine::net::NetService::CurrentClient().GetRunningCount(), 0u) << "answered before the app is gone";
    DesktopFrontend::Close(rt->GetRuntime());  // a second close (a signal after the window) posts nothing more
    EXPECT_EQ(posts().size(), 1u);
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
