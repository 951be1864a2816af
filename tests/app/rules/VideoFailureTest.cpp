// The chunked player on simulated players when a chunk cannot be played: the player closes, the overlay goes
// and the seconds watched before are posted once.
#include "app/media/VideoPlayerController.h"

#include "services/overlays/TovanaWorkingScreen.h"

#include "engine/device/VideoPlayer.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class VideoFailure : public ::testing::Test {
protected:
    void SetUp() override {
        TovanaWorkingScreen::ResetStatics();
        VideoPlayerController::ResetStatics();
        rt.Scene().Inactive("Canvas/Overlay/WorkingScreen");
        auto* label = rt.Scene().Add<engine::Text>("Canvas/Overlay/WorkingScreen/Message");
        overlay = rt.Scene().Add<TovanaWorkingScreen>("Canvas/Overlay", [&](TovanaWorkingScreen& w) { w.msgText = label; });
        engine::GameObject* content = rt.Scene().Inactive("Canvas/Player/Content");
        engine::GameObject* holder = rt.Scene().Object("Canvas/Player/Players");
        player = rt.Scene().Add<VideoPlayerController>("Canvas/Player", [&](VideoPlayerController& c) {
            c.VideoPlayerContent = engine::Ref<engine::GameObject>(content);
            c.videoPlayersHolder = engine::Ref<engine::Transform>(holder->GetTransform());
        });
        rt.Frame();
    }
    // The player as a video icon opens it: the overlay held until the first chunk plays.
    void Open(const std::string& url, int chunks) {
        overlay->FreezeScreen = true;
        overlay->ToggleWorkingScreen(true);
        player->GenerateVideoChunkURL(url, chunks, "Title", nullptr);
    }
    bool OverlayShown() { return overlay->Panel() && overlay->Panel()->IsActiveSelf(); }
    bool ContentShown() { return player->VideoPlayerContent->IsActiveSelf(); }

    engine::testing::TestRuntime rt;
    TovanaWorkingScreen* overlay = nullptr;
    VideoPlayerController* player = nullptr;
};

TEST_F(VideoFailure, AFirstChunkThatCannotOpenClosesThePlayerWithoutAPost) {
    Open("http://127.0.0.1:9/media/missing_0.mp4", 3);
    EXPECT_TRUE(ContentShown());
    rt.Frames(4);
    EXPECT_TRUE(rt.HasLog("Video error"));
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(ContentShown());
    EXPECT_EQ(player->postsSent, 0);
}

TEST_F(VideoFailure, ALaterChunkThatCannotOpenPostsTheSecondsWatchedOnce) {
    engine::device::VideoLibrary::SetLength("broken_0.mp4", 1.5);
    engine::device::VideoLibrary::SetLength("broken_1.mp4", 1.5);
    Open("http://127.0.0.1:9/media/broken_0.mp4", 3);
    rt.Frames(10);
    ASSERT_EQ(player->currentVP, 0);
    EXPECT_FALSE(OverlayShown());
    // Chunk 1 plays on player 1; a third into it, chunk 2 (unknown) fails to prepare on player 0.
    for (int i = 0; i < 200 && ContentShown(); ++i) rt.Frame();
    EXPECT_FALSE(ContentShown());
    EXPECT_TRUE(rt.HasLog("Video error"));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(player->postsSent, 1);
    rt.Frames(90);  // nothing left to end or post
    EXPECT_EQ(player->postsSent, 1);
}

}  // namespace
