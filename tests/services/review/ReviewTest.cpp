/*
 * Checks when the app asks for a review, how a request and a launch report back, and that the
 * online services start once. Arrivals are counted in the stored preferences and compared with a
 * remote switch; the manager first fetches review information and then launches with it, and a
 * finished launch stores a mark that ends all later prompts. The older panel decides by time away
 * and number of plays, on a clock and time zone set by its fixture. Outcomes arrive on later
 * frames, so the tests run frames between asking and checking.
 */
#include "engine/core/GameObject.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/Device.h"
#include "engine/device/ReviewClient.h"
#include "engine/device/SdkRecorder.h"
#include "engine/device/UrlOpener.h"
#include "engine/testing/TestRuntime.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "services/RegisterServicesComponents.h"
#include "services/gaming/InitializeGamingServices.h"
#include "services/review/AndroidInAppRating.h"
#include "services/review/TovanaAndroidReviewManager.h"
#include "services/review/TovanaReview.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using engine::device::ReviewClient;
using engine::device::ReviewErrorCode;
using engine::device::SdkRecorder;

namespace {

// An empty component that the facade is created on.
class Root : public engine::MonoBehaviour {};

// Clears the service and facade statics on both sides of each test and offers helpers to set the
// remote switches and to read the recorded SDK calls.
class Review : public ::testing::Test {
protected:
    // The members are built before this body runs and destroyed after the destructor's body, so
    // both resets happen while the runtime is alive. The fixture derived from this one also finds
    // the statics already reset in its own constructor.
    Review() {
        ResetServicesStatics();
        TovanaDLLManager::ResetStatics();
    }
    ~Review() override {
        ResetServicesStatics();
        TovanaDLLManager::ResetStatics();
    }

    // The remote switches as the backend delivers them (the rating group's entries); null: no facade at all.
    void RatingSwitch(const char* entries) {
        // The old facade is dropped first, so one test can go through several sets of switches.
        // With null the method stops here and no facade remains.
        TovanaDLLManager::ResetStatics();
        if (!entries) return;
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Root"));
        // The entries are pasted into the "Data" array as they are, so several must be separated
        // by commas by the caller.
        const std::string json = std::string(R"([{"Type":"Generic","SubType":"Rating","Data":[)") + entries + "]}]";
        TovanaDLLManager::GetInstance()->CachedDynamicJsonData(
            RecordJson::ReadMapped<std::vector<DynamicJsonRootObject>>(json));
    }

    // Keeps the order of the calls, so comparing the result also checks that a request comes
    // before its launch.
    std::vector<std::string> Methods(const std::string& sdk) const {
        std::vector<std::string> out;
        for (const auto& c : SdkRecorder::CallsOf(sdk)) out.push_back(c.method);
        return out;
    }

    engine::testing::TestRuntime rt;
};

// Asks for three sessions before the first prompt.
constexpr const char* kThree = R"({"Key":"Generic_Rating_minsession","Value":3})";

// Each home-screen arrival counts a session, then asks whether to prompt.
std::vector<bool> Arrivals(int n) {
    std::vector<bool> prompts;
    for (int i = 0; i < n; ++i) {
        // A new object for every arrival: the count has to come from the stored preferences, since
        // nothing kept in the object would survive to the next round.
        AndroidInAppRating rating;
        rating.SetAndroidSessionCount();
        prompts.push_back(rating.CanShowRatingPopUp());
    }
    return prompts;
}

// Each row gives the expected answers of consecutive arrivals, and the length of that list decides
// how many arrivals are made.
TEST_F(Review, PromptThresholds) {
    struct Row {
        const char* name;
        const char* switches;             // the rating group's entries; null: no facade
        std::optional<std::string> done;  // stored under "ANDROID_REVIEW_DONE"
        std::vector<bool> prompts;
    };
    // With a minimum of 3 the counts 1, 2, 3, 4 give no, no, yes, yes: reaching the minimum is
    // enough, and prompts go on until a review is done. Without the switch or the facade there is
    // no minimum, so the first arrival prompts. A stored done text stops prompts whatever it says,
    // not only "DONE".
    const Row rows[] = {
        {"ThirdArrivalOfThree", kThree, std::nullopt, {false, false, true, true}},
        {"AbsentSwitchPromptsAtOnce", R"({"Key":"Generic_Rating_cooldown","Value":5})", std::nullopt, {true}},
        {"NoFacadePromptsAtOnce", nullptr, std::nullopt, {true}},
        {"AnyDoneTextStops", kThree, std::string("later"), {false, false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Wipes the session count and the done mark of the row before. It has to come before the
        // done text is saved, or it would delete that too.
        TovanaPlayerPrefs::DeleteAll();
        RatingSwitch(row.switches);
        if (row.done) TovanaPlayerPrefs::SavePrefs(TovanaPlayerPrefs::ANDROID_REVIEW_DONE, *row.done);
        EXPECT_EQ(Arrivals(int(row.prompts.size())), row.prompts);
    }
    // Written by the second arrival of the first row, with a minimum of 3 and a count of 2.
    EXPECT_TRUE(rt.HasLog("MinSession3/Current Session2"));
    EXPECT_TRUE(rt.HasLog("AndroidInAppRating :: CanShowRatingPopUp  false"));
}

// The road as the root controller and the home screen drive it.
TEST_F(Review, RequestEarlyLaunchOnTheThirdArrivalThenNeverAgain) {
    RatingSwitch(kThree);
    auto* manager = rt.Scene().Add<TovanaAndroidReviewManager>("ReviewManager");
    std::vector<std::string> outcomes;
    // The information is fetched well ahead, so it is ready when the third arrival wants to
    // launch.
    manager->RequestReviewInfoObject([&] { outcomes.push_back("RequestReviewSuccess"); },
                                     [&] { outcomes.push_back("RequestReviewError"); });
    EXPECT_TRUE(outcomes.empty());  // answers on a later frame
    rt.Frames(2);
    EXPECT_EQ(outcomes, std::vector<std::string>{"RequestReviewSuccess"});
    EXPECT_TRUE(manager->GetReviewInfo().has_value());

    // Arrivals 1 and 2 are below the minimum, 3 launches, and 4 and 5 are stopped by the done mark
    // although their counts are high enough.
    for (int arrival = 1; arrival <= 5; ++arrival) {
        AndroidInAppRating rating;
        rating.SetAndroidSessionCount();
        if (!rating.CanShowRatingPopUp()) continue;
        // The callback uses an object of its own because the one in the loop may be gone by then;
        // the done mark goes to the preferences, where the next arrival finds it.
        manager->LaunchTheInAppReviewFlow([&] { AndroidInAppRating().AndroidRatingReviewDone(); outcomes.push_back("launched"); },
                                          [&] { outcomes.push_back("LaunchReviewError"); });
        // The launch must finish before the next arrival. Without these frames the done mark would
        // not be stored yet and arrival 4 would prompt again.
        rt.Frames(2);
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"RequestReviewSuccess", "launched"}));
    // The information serves a single launch and is dropped afterwards; another launch would need
    // a new request.
    EXPECT_FALSE(manager->GetReviewInfo().has_value());
    EXPECT_EQ(TovanaPlayerPrefs::GetStringPrefs(TovanaPlayerPrefs::ANDROID_REVIEW_DONE), "DONE");
    EXPECT_EQ(Methods("review"), (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow"}));
    EXPECT_EQ(ReviewClient::LaunchCount(), 1);
}

TEST_F(Review, ClientErrorsReachTheErrorCallbacks) {
    // The script prepares the client's failure, and the outcomes list every callback in the order
    // it should arrive.
    struct Row {
        const char* name;
        std::function<void()> script;
        bool request;  // request first (else launch without information)
        std::vector<std::string> outcomes;
    };
    // A failed request leaves no information, so the launch after it fails too, and each step
    // reports its own error. An exception from the client must end in the same error callback as a
    // refusal and must not reach the caller.
    const Row rows[] = {
        {"RequestRefused", [] { ReviewClient::SetRequestOutcome(ReviewErrorCode::ErrorRequestingFlow); }, true,
         {"request error", "launch error"}},
        {"LaunchWithoutInformation", [] {}, false, {"launch error"}},
        {"LaunchRefused", [] { ReviewClient::SetLaunchOutcome(ReviewErrorCode::ErrorLaunchingFlow); }, true,
         {"request ok", "launch error"}},
        {"ClientThrows", [] { SdkRecorder::FailNext("review", "RequestReviewFlow", "no store"); }, true,
         {"request error", "launch error"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The client's outcomes are shared by the rows, so both are set back to success before the
        // script changes one of them.
        ReviewClient::SetRequestOutcome(ReviewErrorCode::NoError);
        ReviewClient::SetLaunchOutcome(ReviewErrorCode::NoError);
        row.script();
        // A new manager for each row, so that no review information is carried over and
        // "LaunchWithoutInformation" really starts with none.
        auto* manager = rt.Scene().Add<TovanaAndroidReviewManager>(row.name);
        std::vector<std::string> outcomes;
        if (row.request) {
            manager->RequestReviewInfoObject([&] { outcomes.push_back("request ok"); },
                                             [&] { outcomes.push_back("request error"); });
            rt.Frames(2);
        }
        manager->LaunchTheInAppReviewFlow([&] { outcomes.push_back("launch ok"); },
                                          [&] { outcomes.push_back("launch error"); });
        rt.Frames(2);
        EXPECT_EQ(outcomes, row.outcomes);
    }
    // A refused launch does not count, not even in the row where the information had been fetched
    // successfully.
    EXPECT_EQ(ReviewClient::LaunchCount(), 0);
}

// ---- the older panel

class OlderPanel : public Review {
protected:
    // The offset is fixed so that local midnight is the same on every machine, and the clock hook
    // reads the member on each call. The panel is placed under the component, switched off, before
    // the first frame runs.
    OlderPanel() {
        device::Device::Settings().utcOffsetHours = 2.0;
        // 2024-03-10 23:30 UTC: 01:30 on 11 March at the device.
        now = std::chrono::system_clock::time_point(std::chrono::seconds(1710113400));
        TovanaReview::UtcNow = [this] { return now; };
        review = rt.Scene().Add<TovanaReview>("Review");
        panel = GameObject::Create("ReviewPanel", review->GetTransform());
        panel->SetActive(false);
        rt.Frame();
    }
    // File times count steps of 100 nanoseconds, ten million to a second, so Days(7) is
    // 6,048,000,000,000.
    static int64_t Days(double d) { return int64_t(d * 86400.0) * 10'000'000; }

    std::chrono::system_clock::time_point now;
    TovanaReview* review = nullptr;
    GameObject* panel = nullptr;
};

// At 23:30 UTC the device is already in the next day, so cutting the UTC time to its date would
// give a midnight 22 hours too early. The 11644473600 seconds lie between 1601, where file times
// begin, and 1970.
TEST_F(OlderPanel, TodaysMidnightIsTheDevicesLocalMidnightAsUtcFileTime) {
    // 11 March 00:00 at UTC+2 is 10 March 22:00 UTC: 1710108000 s after 1970.
    EXPECT_EQ(TovanaReview::LocalMidnightFileTime(now), (1710108000LL + 11644473600LL) * 10'000'000LL);
    // The second argument moves the result by whole days; with a fixed offset, seven days are
    // exactly seven times 24 hours.
    EXPECT_EQ(TovanaReview::LocalMidnightFileTime(now, 7) - TovanaReview::LocalMidnightFileTime(now), Days(7));
}

TEST_F(OlderPanel, OpensAfterMoreThanAWeekAwayAndMoreThanFourteenPlays) {
    // Last-play values are built back from the same midnight that the panel measures from, so the
    // row with exactly seven days hits the limit to the tick.
    const int64_t midnight = TovanaReview::LocalMidnightFileTime(now);
    struct Row {
        const char* name;
        std::optional<std::string> lastPlay;
        int plays;
        bool opens;
    };
    // Both limits are strict: seven days or 14 plays are not enough. A missing or unreadable last
    // play keeps the panel shut instead of counting as very long ago. The negative value is there
    // because subtracting it from midnight would exceed the range of int64_t.
    const Row rows[] = {
        {"EightDaysFifteenPlays", std::to_string(midnight - Days(8)), 15, true},
        {"EightDaysFourteenPlays", std::to_string(midnight - Days(8)), 14, false},
        {"SixDaysFifteenPlays", std::to_string(midnight - Days(6)), 15, false},
        {"ExactlySevenDays", std::to_string(midnight - Days(7)), 15, false},
        {"NeverPlayed", std::nullopt, 15, false},
        {"UnreadableLastPlay", std::string("12ab"), 15, false},
        {"NegativeLastPlay", std::string("-9223372036854775807"), 15, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TovanaPlayerPrefs::DeleteAll();
        if (row.lastPlay) TovanaPlayerPrefs::SavePrefs(TovanaReview::kLastPlayKey, *row.lastPlay);
        TovanaPlayerPrefs::SavePrefs(TovanaReview::kTimesPlayedKey, row.plays);
        // Closed again before each row, or a row that should not open would see the panel left
        // open by an earlier one.
        panel->SetActive(false);
        // Only the return from a pause makes the panel check its limits, so each row goes through
        // a full pause and resume.
        rt.GetRuntime().SetApplicationPaused(true);
        rt.GetRuntime().SetApplicationPaused(false);  // back from the background
        EXPECT_EQ(panel->IsActiveSelf(), row.opens);
    }
    review->GoToReview();
    // The site opened must be the component's own siteUrl, whatever value that field holds.
    EXPECT_EQ(device::UrlOpener::Opened().back(), review->siteUrl);
    review->CloseReviewPanel();
    EXPECT_FALSE(panel->IsActiveSelf());
}

// ---- online services

TEST_F(Review, GamingServicesStartOnceWithoutBlockingOrLogging) {
    // The start is made to fail, so the test also shows that a failure stays silent and is not
    // tried again.
    device::OnlineServices::SetFailure("no network");
    rt.Scene().Add<InitializeGamingServices>("GamingServices");
    // Cleared after the component is added, so the later check for an empty log covers only the
    // start itself.
    rt.ClearLogs();
    rt.Frame();  // first frame: the start is asked for, nothing waits
    EXPECT_EQ(device::OnlineServices::StartCount(), 1);
    rt.Frames(5);
    // One call after six frames: the failed start is not repeated on later frames.
    EXPECT_EQ(Methods("online"), std::vector<std::string>{"InitializeAsync"});
    EXPECT_TRUE(rt.Logs().empty()) << rt.LogText();

    // This time the call itself throws, where before it failed later. The component has to catch
    // that as well.
    SdkRecorder::FailNext("online", "InitializeAsync", "layer missing");
    rt.Scene().Add<InitializeGamingServices>("Second");
    rt.Frames(2);
    EXPECT_EQ(device::OnlineServices::StartCount(), 1);  // the throwing layer counted no start
    // The recorder notes the call before it throws, so there are two calls but still only one
    // start.
    EXPECT_EQ(SdkRecorder::CallsOf("online").size(), 2u);
}

}  // namespace
