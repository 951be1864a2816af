// The grids' cell rules of the recommendation and video lists, and the video chunk addresses.
#include "app/home/TovanaHomeGameScreen.h"
#include "app/media/VideoContent.h"
#include "app/media/VideoPlayerController.h"

#include <gtest/gtest.h>

namespace {

TEST(CellSize, RecommendationGrid) {
    struct Case {
        bool portrait;
        int w, h;
        float parent;
        float x, y;
        bool one;
    };
    const Case cases[] = {
        {true, 1080, 2400, 0, 630, 472.26f, false},     // tall phone: 450 margin
        {true, 720, 1600, 0, 670, 670 / 1.334f, false},  // as tall but narrow: 50 margin
        {true, 1080, 1620, 0, 640, 480, false},         // ratio 1.5: cells kept
        {false, 2400, 1080, 0, 640.32f, 480, true},     // wide, tall screen: 600 margin, one row
        {false, 1280, 960, 900, 500.25f, 375, false},   // ratio 1.33: from the parent's height
    };
    for (const Case& c : cases) {
        bool one = false;
        engine::Vector2 s = TovanaHomeGameScreen::CellSizeFor(c.portrait, c.w, c.h, c.parent, {640, 480}, one);
        EXPECT_NEAR(s.x, c.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.y, c.y, 0.01f) << c.w << "x" << c.h;
        EXPECT_EQ(one, c.one) << c.w << "x" << c.h;
    }
}

TEST(CellSize, VideoGrid) {
    bool one = false;
    engine::Vector2 s = VideoContent::CellSizeFor(false, 1280, 720, 0, {640, 480}, one);
    EXPECT_NEAR(s.x, 693.68f, 0.01f);
    EXPECT_NEAR(s.y, 520.0f, 0.01f);
    EXPECT_TRUE(one);
    s = VideoContent::CellSizeFor(true, 1080, 2400, 0, {640, 480}, one);
    EXPECT_NEAR(s.x, 630.0f, 0.01f);
    EXPECT_NEAR(s.y, 472.26f, 0.01f);
    EXPECT_FALSE(one);
}

TEST(VideoChunks, AddressesFromTheFirstChunk) {
    using V = std::vector<std::string>;
    EXPECT_EQ(VideoPlayerController::ChunkAddresses("http://h/media/clip_0.mp4", 3),
              (V{"http://h/media/clip_0.mp4", "http://h/media/clip_1.mp4", "http://h/media/clip_2.mp4"}));
    V eleven = VideoPlayerController::ChunkAddresses("http://h/media/clip_0.mp4", 11);
    ASSERT_EQ(eleven.size(), 11u);
    EXPECT_EQ(eleven.back(), "http://h/media/clip_10.mp4");
    EXPECT_EQ(VideoPlayerController::ChunkAddresses("http://h/media/clip_0.mp4", 1), (V{"http://h/media/clip_0.mp4"}));
    // Refused: no digit before the extension, no extension, no chunks.
    for (auto [url, n] : {std::pair<const char*, int>{"http://h/media/clip.mp4", 2}, {"http://h/media/clip_0", 2},
                          {"http://h/media/clip_0.mp4", 0}, {"0.mp4", 2}})
        EXPECT_TRUE(VideoPlayerController::ChunkAddresses(url, n).empty()) << url << " " << n;
}

}  // namespace
