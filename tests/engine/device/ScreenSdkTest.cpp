/*
 * Checks the reported screen orientation and the calls that the review and online services leave
 * in the SDK recorder. Orientation follows from the screen size in the runtime settings until it
 * is set. The services accept a null callback, so the calls can be checked without handling any
 * answer.
 */
#include "engine/device/DeepLinks.h"
#include "engine/device/ReviewClient.h"
#include "engine/device/Screen.h"
#include "engine/device/SdkRecorder.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::device;

namespace {

TEST(ScreenOrientationRecord, FollowsTheScreenSizeUntilSet) {
    RuntimeSettings portrait = engine::testing::TestRuntime::Defaults();
    // The default screen is wider than it is high, so swapping the sides gives a portrait one.
    std::swap(portrait.screenWidth, portrait.screenHeight);
    {
        engine::testing::TestRuntime rt(portrait);
        EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::Portrait);
        Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);
    }
    engine::testing::TestRuntime rt;
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);
}

TEST(SdkStandIns, ReviewAndOnlineServicesRecordTheirCalls) {
    engine::testing::TestRuntime rt;
    ReviewClient::RequestReviewFlow(nullptr);
    ReviewClient::LaunchReviewFlow(ReviewInfo{7}, nullptr);
    OnlineServices::InitializeAsync(nullptr);
    ASSERT_EQ(SdkRecorder::Calls().size(), 3u);
    // Index 1 is the launch, after the request at index 0; the review info is recorded as text.
    EXPECT_EQ(SdkRecorder::CallsOf("review")[1].args, std::vector<std::string>{"7"});
    EXPECT_EQ(SdkRecorder::CallsOf("online")[0].method, "InitializeAsync");
    SdkRecorder::FailNext("review", "RequestReviewFlow", "no store");
    EXPECT_THROW(ReviewClient::RequestReviewFlow(nullptr), std::runtime_error);
    // Lets the queued answers come due, which must cope with having no callback to run.
    rt.Frames(2);
}

}  // namespace
