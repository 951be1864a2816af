/*
 * Drives the device layer through a test runtime: permissions, device facts, links, the review
 * flow, recorded SDK calls and posted callbacks. Answers to requests are queued and run when the
 * test steps a frame, so the tests make a request, check that nothing has come yet where that
 * matters, step, and then check. Deep links are the exception and reach their handlers at once.
 * The device classes are used through static calls, so each test creates its TestRuntime before
 * touching them.
 */
#include "engine/device/DeepLinks.h"
#include "engine/device/Device.h"
#include "engine/device/Later.h"
#include "engine/device/OutsideSdks.h"
#include "engine/device/Permissions.h"
#include "engine/device/ReviewClient.h"
#include "engine/device/UrlOpener.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using namespace engine::device;

namespace {

// One row per outcome: the policy to set, the callback it must reach and whether the permission
// counts as granted afterwards.
struct PermissionCase {
    const char* name;
    PermissionOutcome policy;
    const char* expected;  // which callback runs
    bool grantedAfter;
};

class PermissionAnswer : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(PermissionAnswer, ArrivesOnALaterFrameThroughItsCallback) {
    engine::testing::TestRuntime rt;
    const std::string perm = "android.permission.WRITE_EXTERNAL_STORAGE";
    Permissions::SetPolicy(perm, GetParam().policy);
    std::vector<std::string> calls;
    PermissionCallbacks cb;
    // Each callback adds its own tag to one shared list, so a wrong callback, a second one or none
    // at all shows in the same check.
    cb.onGranted = [&](const std::string& p) { calls.push_back("granted:" + p); };
    cb.onDenied = [&](const std::string& p) { calls.push_back("denied:" + p); };
    cb.onDeniedAndDontAskAgain = [&](const std::string& p) { calls.push_back("never:" + p); };
    Permissions::RequestPermissionAsync({perm}, cb);
    EXPECT_TRUE(calls.empty()) << "the answer must not come during the request";
    rt.Frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::string(GetParam().expected) + ":" + perm);
    EXPECT_EQ(Permissions::IsPermissionGranted(perm), GetParam().grantedAfter);
    // Further frames would expose an answer that stays queued after it has run.
    rt.Frames(3);
    EXPECT_EQ(calls.size(), 1u) << "one answer per request";
}

INSTANTIATE_TEST_SUITE_P(Device, PermissionAnswer,
                         ::testing::Values(PermissionCase{"Granted", PermissionOutcome::Granted, "granted", true},
                                           PermissionCase{"Denied", PermissionOutcome::Denied, "denied", false},
                                           PermissionCase{"DontAskAgain", PermissionOutcome::DeniedAndDontAskAgain,
                                                          "never", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An answer may itself make a request. That request must wait for the next frame, or a callback
// that keeps asking could hold a single frame forever. The count therefore goes to 1 on the first
// frame and to 2 on the second.
TEST(Device, RequestMadeDuringAnAnswerWaitsForTheNextFrame) {
    engine::testing::TestRuntime rt;
    int answers = 0;
    // Declared before `first`, whose callback captures it by reference and uses it when the frame
    // runs.
    PermissionCallbacks again;
    again.onGranted = [&](const std::string&) { ++answers; };
    PermissionCallbacks first;
    first.onGranted = [&](const std::string& p) {
        ++answers;
        Permissions::RequestPermissionAsync({p}, again);
    };
    Permissions::RequestPermissionAsync({"camera"}, first);
    rt.Frame();
    EXPECT_EQ(answers, 1);
    rt.Frame();
    EXPECT_EQ(answers, 2);
}

TEST(Device, FactsComeFromSettings) {
    engine::testing::TestRuntime rt;
    EXPECT_EQ(Device::GetPlatformName(), "Android");
    EXPECT_EQ(Device::GetAndroidSdkLevel(), 33);
    EXPECT_EQ(Device::GetExternalStoragePath(), rt.DataPath() + "/external");
    EXPECT_EQ(Device::GetDeviceUniqueIdentifier(), "");
    // Settings are read at the time of the call, so a change made while the runtime is up shows in
    // the next answer.
    Device::Settings().uniqueDeviceId = "abc";
    Device::Settings().androidSdkLevel = 28;
    EXPECT_EQ(Device::GetDeviceUniqueIdentifier(), "abc");
    EXPECT_EQ(Device::GetAndroidSdkLevel(), 28);
}

TEST(Device, UrlOpenerRecordsEverythingButLaunchesOnlyWebAndMail) {
    engine::testing::TestRuntime rt;
    struct Row {
        const char* url;
        bool launchable;
    } rows[] = {{"https://example.org/page", true},
                {"HTTP://example.org", true},
                {"mailto:someone@example.org?subject=Hi%20there", true},
                {"file:///etc/passwd", false},
                {"javascript:alert(1)", false},
                {"https://example.org/\nx", false},
                {"http://", false},
                {"--help", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(UrlOpener::IsLaunchable(row.url), row.launchable);
        UrlOpener::OpenURL(row.url);
    }
    // Refused addresses are recorded too, so the count equals all the rows and not just the three
    // launchable ones.
    EXPECT_EQ(UrlOpener::Opened().size(), std::size(rows));
}

TEST(Device, ReviewFlowAnswersLaterWithScriptedOutcomes) {
    engine::testing::TestRuntime rt;
    std::optional<ReviewInfo> info;
    // Starts with a code the test does not expect, so a callback that never runs cannot pass as
    // NoError.
    ReviewErrorCode requestCode = ReviewErrorCode::ErrorRequestingFlow;
    ReviewClient::RequestReviewFlow([&](std::optional<ReviewInfo> i, ReviewErrorCode c) {
        info = i;
        requestCode = c;
    });
    rt.Frame();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(requestCode, ReviewErrorCode::NoError);

    std::vector<ReviewErrorCode> launches;
    // Without review info the answer is NoReviewInfo, even though the scripted outcome below is in
    // place before the frame delivers it.
    ReviewClient::LaunchReviewFlow(std::nullopt, [&](ReviewErrorCode c) { launches.push_back(c); });
    ReviewClient::SetLaunchOutcome(ReviewErrorCode::ErrorLaunchingFlow);
    ReviewClient::LaunchReviewFlow(info, [&](ReviewErrorCode c) { launches.push_back(c); });
    rt.Frame();
    EXPECT_EQ(launches, (std::vector<ReviewErrorCode>{ReviewErrorCode::NoReviewInfo,
                                                      ReviewErrorCode::ErrorLaunchingFlow}));
    // Neither launch succeeded, one for lack of info and one by script, so the count stays at
    // zero.
    EXPECT_EQ(ReviewClient::LaunchCount(), 0);
}

TEST(Device, MarketingRecorderKeepsOrderAndTypedValues) {
    engine::testing::TestRuntime rt;
    const std::string log = rt.DataPath() + "/sdk-calls.jsonl";
    // Set before the first call, since the file is expected to hold all four.
    SdkRecorder::SetLogFile(log);
    MarketingSdk::Engage();
    MarketingSdk::TrackEvent("Level_Start", {{"level", 3}, {"score", 1.5f}, {"win", true}, {"name", std::string("a")},
                                             {"at", DateTime{1000}}});
    // Arms one failure for the named SDK and method. The matching call throws, yet it is still
    // recorded, marked as failed, and the Login after it goes through.
    SdkRecorder::FailNext("marketing", "setEmail", "Failed to set email");
    EXPECT_THROW(MarketingSdk::SetEmail("x@example.org"), std::runtime_error);
    MarketingSdk::Login("42");

    const auto& calls = SdkRecorder::CallsOf("marketing");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "engage");
    EXPECT_EQ(calls[1].method, "trackEvent");
    // The values keep the order in which they were passed and their own types, so they are read by
    // position and by exact type; std::get throws if the type differs.
    const SdkMap& m = calls[1].values;
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0].first, "level");
    EXPECT_EQ(std::get<int>(m[0].second), 3);
    EXPECT_FLOAT_EQ(std::get<float>(m[1].second), 1.5f);
    EXPECT_TRUE(std::get<bool>(m[2].second));
    EXPECT_EQ(std::get<std::string>(m[3].second), "a");
    EXPECT_EQ(std::get<DateTime>(m[4].second).unixMillis, 1000);
    EXPECT_TRUE(calls[2].failed);
    EXPECT_FALSE(calls[3].failed);

    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // One line per call, the failed one included.
    ASSERT_EQ(lines.size(), 4u);
    // The keys stand in the order of the call, not sorted, and a DateTime is written as an object
    // with its milliseconds, so DateTime{1000} becomes {"date":1000}.
    EXPECT_EQ(lines[1],
              R"({"sdk":"marketing","method":"trackEvent","args":["Level_Start"],"values":{"level":3,"score":1.5,)"
              R"("win":true,"name":"a","at":{"date":1000}}})");
}

// A long session keeps only a window of the newest calls in memory; the file still gets every one.
TEST(Device, RecorderKeepsAWindowOfTheNewestCalls) {
    engine::testing::TestRuntime rt;
    const std::string log = rt.DataPath() + "/sdk-calls.jsonl";
    SdkRecorder::SetLogFile(log);
    // More than five times the kept amount, so old calls must have been dropped by the end.
    const int total = int(SdkRecorder::kKeptCalls) * 5 + 7;
    for (int i = 0; i < total; ++i) MarketingSdk::Login(std::to_string(i));
    const auto& calls = SdkRecorder::Calls();
    ASSERT_GE(calls.size(), SdkRecorder::kKeptCalls);
    // The window may grow to twice kKeptCalls, so code that reads it must not count on an exact
    // size.
    EXPECT_LE(calls.size(), 2 * SdkRecorder::kKeptCalls);
    // Each call carries its own number, so the kept ones must be the last numbers in a row. If 150
    // of 507 calls were kept, the first would be "357" and the last "506".
    for (size_t i = 0; i < calls.size(); ++i)
        ASSERT_EQ(calls[i].args, std::vector<std::string>{std::to_string(total - int(calls.size()) + int(i))})
            << "the newest, in order";
    std::ifstream in(log);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, total);
}

// A push click is queued like the other answers: the callback gets the JSON text unchanged on the
// next frame, not inside DeliverPushClick.
TEST(Device, PushClickIsDeliveredOnTheNextFrame) {
    engine::testing::TestRuntime rt;
    std::vector<std::string> taps;
    MarketingSdk::SetPushClickCallback([&](const std::string& json) { taps.push_back(json); });
    MarketingSdk::DeliverPushClick(R"({"screen":"Video"})");
    EXPECT_TRUE(taps.empty());
    rt.Frame();
    EXPECT_EQ(taps, std::vector<std::string>{R"({"screen":"Video"})"});
}

TEST(Device, DeepLinkAndOnlineServices) {
    engine::testing::TestRuntime rt;
    DeepLinks::SetLaunchURL("app://start");
    std::string seen;
    DeepLinks::OnDeepLinkActivated().Add([&](std::string url) { seen = url; });
    // The handler runs inside Activate, with no frame needed, and the new link replaces the launch
    // link as the current one.
    DeepLinks::Activate("app://open?screen=2");
    EXPECT_EQ(seen, "app://open?screen=2");
    EXPECT_EQ(DeepLinks::GetAbsoluteURL(), "app://open?screen=2");

    std::vector<std::string> results;
    OnlineServices::InitializeAsync([&](bool ok, const std::string& e) { results.push_back(ok ? "ok" : e); });
    // Set between the two requests, and the first one must report it as well.
    OnlineServices::SetFailure("offline");
    OnlineServices::InitializeAsync([&](bool ok, const std::string& e) { results.push_back(ok ? "ok" : e); });
    rt.Frame();
    EXPECT_EQ(results, (std::vector<std::string>{"offline", "offline"}))
        << "the outcome is the one in force when the answer comes";
}

// An exception thrown by a posted callback stays with that callback: it is logged as an error with
// its text, and the callbacks queued behind it run in the same frame.
TEST(Device, AFailingCallbackIsLoggedAndTheRestStillRun) {
    engine::testing::TestRuntime rt;
    int ran = 0;
    Later::Post([] { throw std::runtime_error("boom"); });
    Later::Post([&] { ++ran; });
    rt.Frame();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(rt.HasLog("boom", LogSeverity::Error));
}

}  // namespace
