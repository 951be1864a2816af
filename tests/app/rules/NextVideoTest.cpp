// What follows a video of the cached page: the title the player shows must be the video it plays next,
// which after the last one is the first.
#include "platform_client/facade/CacheAccessError.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class Root : public engine::MonoBehaviour {};

TEST(NextVideo, FollowsThePageAndStartsOverAfterTheLast) {
    engine::testing::TestRuntime rt;
    engine::Debug::SetStderrMuted(true);
    TovanaDLLManager::ResetStatics();
    TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Root"));
    TovanaDLLManager& f = *TovanaDLLManager::GetInstance();
    EXPECT_THROW(f.NextVideoTitle("A_0.mp4"), CacheMissError) << "no page cached yet";
    VideoContentDTO page;
    for (int i = 0; i < 3; ++i) {
        Video v;
        v.Id = i + 1;
        v.VideoURL = std::string(1, char('A' + i)) + "_0.mp4";
        v.VideoTitle = "title " + std::string(1, char('A' + i));
        v.NoOfVideoChunks = i + 1;
        page.video.push_back(v);
    }
    f.videoContentDTO = page;
    const struct {
        const char* finished;
        const char* title;
        const char* url;
        int chunks;
    } cases[] = {
        {"A_0.mp4", "title B", "B_0.mp4", 2},
        {"B_0.mp4", "title C", "C_0.mp4", 3},
        {"C_0.mp4", "title A", "A_0.mp4", 1},        // the last: back to the first
        {"unknown_0.mp4", "title A", "A_0.mp4", 1},  // not on the page: the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finished);
        EXPECT_EQ(f.NextVideoTitle(c.finished), c.title);
        EXPECT_EQ(f.NextVideoURL(c.finished), c.url);
        EXPECT_EQ(f.NoOfChunksInNextVideo(c.finished), c.chunks);
    }
    TovanaDLLManager::ResetStatics();
}

}  // namespace
