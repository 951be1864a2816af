// Attribution: the store token to the campaign data to analytics and the backend, once per installation;
// the switches and the health check in front of every post; the dynamic-link collector; the deep-link flag.
#include "services/analytics/AnalyticsHandler.h"
#include "services/analytics/WebEngageAnalytics.h"
#include "services/attribution/TovanaAppleInAppEvents.h"
#include "services/attribution/TovanaAttributionManager.h"
#include "services/attribution/TovanaFirebase.h"
#include "tests/platform_client/LoopbackServer.h"
#include "tests/services/ServicesFakes.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/SetupManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/Device.h"
#include "engine/device/OutsideSdks.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using engine::device::SdkRecorder;

// Distinctive text, so a plain substring search over logs, SDK calls and request bodies shows
// whether the token went further than the store request.
const std::string kToken = "store-token-SECRET-81f2";
// Served as the store endpoint's answer, and expected back character for character inside the
// attribution post, so any reformatting of it on the way fails the test.
const std::string kCampaign = R"({"attribution":true,"orgId":40669820,"campaignId":542370539,"keywordId":"k-12","conversionType":"Download"})";

class Root : public engine::MonoBehaviour {};

// Fixture with a full client around the manager: loopback server, fake controller, facade and
// analytics hub. Each test starts with both attribution switches on, a healthy backend and a post
// endpoint that accepts, and changes only what it is about.
class Attribution : public ::testing::Test {
public:
    void SetUp() override {
        // These statics outlive a single test, so they are cleared before anything is built on
        // them; a leftover instance or address would carry over from the previous test.
        AnalyticsHandler::ResetStatics();
        SdkGameManager::ResetStatics();
        TovanaDLLManager::ResetStatics();
        Constants::ResetStatics();
        TovanaBackend::ResetStatics();
        SdkRecorder::Clear();
        engine::net::NetService::InstallReachabilityProvider();
        // The backend and the store endpoint share one loopback server, so a single request list
        // shows the order of calls across both.
        TovanaBackend::TovanaBackendAddress = server.Base();
        SetupManager::AttributionEndpoint = server.Base() + "/adservices/v1/";
        Constants::platformName = "Android";
        Constants::sessionID = "session-7";
        Constants::ConvertedLang = "en_us";
        auto s = rt.Scene();
        controller = s.Add<services_test::FakeController>("Controller");
        // The game name and session id set here come back as GameID and SessionID in the body of
        // the attribution post.
        controller->settings->TovanaGameName = "Hospital";
        controller->sessionId = "session-7";
        TovanaDLLManager::CreateInstance(s.Add<Root>("Client"));
        facade = TovanaDLLManager::GetInstance();
        facade->globalConfig = TovanaGlobalConfig{};
        // Turns on the switches of both flows; the table test below overwrites them for each row.
        facade->globalConfig->iosAttributionEnable = facade->globalConfig->FirebaseDynamicLinkApiEnable = 1;
        s.Add<SdkGameManager>("Client");
        s.Add<WebEngageAnalytics>("Providers/WebEngage");
        // The hub is handed the WebEngage object by its path, so the path must stay the same as
        // the one used on the line before.
        s.Add<AnalyticsHandler>("Hub", [&](AnalyticsHandler& h) { h.analyticsObj.emplace_back(s.Object("Providers/WebEngage")); });
        server.Set("/adservices/v1/", client_test::Answer{200, kCampaign, {}});
        server.Set("/productservice/health", client_test::Answer{200, R"({"status":"ok"})", {}});
        server.Set("/userservice/v1/attribution", client_test::Answer{200, R"({"Message":"Attribution saved"})", {}});
    }
    void TearDown() override {
        // The endpoint is a static that SetUp pointed at this test's server. It is put back by
        // hand, otherwise later tests would hold the address of a server that is gone.
        SetupManager::AttributionEndpoint = SetupManager::kAttributionEndpoint;
        TovanaBackend::ResetStatics();
        Constants::ResetStatics();
    }
    // Gives up silently after the frame limit and reports no failure, so the caller has to assert
    // the awaited result itself.
    void RunUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            rt.Frame();
            engine::net::NetService::CurrentClient().Wait(1);
        }
    }
    // Settles: frames with the network polled until nothing more arrives for a while.
    void Settle() {
        size_t seen = 0;
        // Ends after 40 rounds in a row without a new request; each arrival sets the count back to
        // zero. Only requests reaching the server count, not logs or events. There is no upper
        // limit, so code that keeps sending would keep this loop running.
        for (int quiet = 0; quiet < 40;) {
            rt.Frame();
            engine::net::NetService::CurrentClient().Wait(1);
            const size_t now = server.ReceivedRequests().size();
            quiet = now == seen ? quiet + 1 : 0;
            seen = now;
        }
    }
    // Covers the whole test: SdkRecorder::Clear() does not empty it, so later steps must compare
    // against an earlier count.
    std::vector<client_test::Received> Posts() {
        std::vector<client_test::Received> out;
        for (auto& r : server.ReceivedRequests())
            if (r.path == "/userservice/v1/attribution") out.push_back(r);
        return out;
    }
    // Names in the order they were sent, since the last SdkRecorder::Clear(). Unlike the posts,
    // this list can be restarted in the middle of a test.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (auto& c : SdkRecorder::CallsOf("marketing"))
            if (c.method == "trackEvent") out.push_back(c.args.at(0));
        return out;
    }
    // First call with that event name from any recorded SDK, or null if there is none. The pointer
    // refers to the recorder's own entry, so don't keep it across a Clear().
    const engine::device::SdkCall* Event(const std::string& name) {
        for (auto& c : SdkRecorder::Calls())
            if (c.method == "trackEvent" && c.args.at(0) == name) return &c;
        return nullptr;
    }
    static bool HasKey(const engine::device::SdkCall& c, const std::string& key) {
        for (auto& [k, v] : c.values)
            if (k == key) return true;
        return false;
    }
    // A second manager in the same test needs its own path. Script the token before calling this,
    // because the frame run here already asks for it.
    TovanaAttributionManager* StartManager(const std::string& path = "Attribution") {
        auto* m = rt.Scene().Add<TovanaAttributionManager>(path);
        rt.Frame();  // the token is asked for on the first frame
        return m;
    }

    // Members are destroyed in reverse order, so the server goes before the runtime. The two raw
    // pointers below refer to objects living in the runtime's scene and own nothing.
    engine::testing::TestRuntime rt;
    client_test::LoopbackServer server;
    services_test::FakeController* controller = nullptr;
    TovanaDLLManager* facade = nullptr;
};

TEST_F(Attribution, CampaignIsReportedOnceAndTheTokenGoesNowhereElse) {
    engine::device::AttributionToken::ScriptToken(kToken);
    StartManager();
    // Waits for the event as well as the post, since the event's name depends on how the post was
    // answered. The Settle() after it leaves time for a repeated post to show up.
    RunUntil([&] { return !Posts().empty() && Event("AnonymousASAData"); });
    Settle();

    std::vector<std::string> tokenCalls;
    for (auto& c : SdkRecorder::CallsOf("attribution")) tokenCalls.push_back(c.method);
    EXPECT_EQ(tokenCalls, std::vector<std::string>{"requestToken"});
    auto received = server.ReceivedRequests();
    // Fatal on purpose: the next lines index into the list.
    ASSERT_GE(received.size(), 3u);
    EXPECT_EQ(received[0].path, "/adservices/v1/");
    EXPECT_EQ(received[0].body, kToken) << "the token is the store endpoint's raw body";
    EXPECT_EQ(received[1].path, "/productservice/health");

    auto posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    // dump() turns the campaign text into a quoted JSON string, so {"attribution":true becomes
    // "{\"attribution\":true. AttributionData is therefore a string and not a nested object. The
    // comparison is on raw text, so key order counts too.
    EXPECT_EQ(posts[0].body, R"({"SessionID":"session-7","AttributionData":)" + nlohmann::json(kCampaign).dump() +
                                 R"(,"UserID":0,"GameID":"Hospital","SDKVersion":"6.0","FlowType":"ASA"})");
    EXPECT_FALSE(posts[0].HasHeader("Content-Type"));
    EXPECT_FALSE(posts[0].HasHeader("Authorization"));
    // rfind with position 0 can match only at the start, which makes this a "begins with" check.
    EXPECT_EQ(posts[0].query.rfind("language=en_us", 0), 0u) << posts[0].query;
    EXPECT_NE(posts[0].query.find("sessionID=session-7"), std::string::npos) << posts[0].query;

    EXPECT_EQ(Events(), (std::vector<std::string>{"ASACampaignData", "AnonymousASAData"}));
    ASSERT_NE(Event("ASACampaignData"), nullptr);
    EXPECT_TRUE(HasKey(*Event("ASACampaignData"), "campaignId"));
    for (const char* key : {"attribution_data", "user_id", "attribution_session"})
        EXPECT_TRUE(HasKey(*Event("AnonymousASAData"), key)) << key;
    // The stored value is what keeps a later start from reporting again; the second half of this
    // test relies on it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TovanaPlayerPrefs::ASA_DATA), 10);

    for (const auto& e : rt.Logs()) EXPECT_EQ(e.text.find(kToken), std::string::npos) << e.text;
    for (const auto& c : SdkRecorder::Calls()) EXPECT_EQ(SdkRecorder::ToJsonLine(c).find(kToken), std::string::npos);
    // Starts at 1 because request 0 is the store call, the one place where the token belongs.
    for (size_t i = 1; i < received.size(); ++i) EXPECT_EQ(received[i].body.find(kToken), std::string::npos);

    // A later start asks again but reports nothing more.
    SdkRecorder::Clear();
    StartManager("Attribution2");
    // Waits until the second start has read the stored value, so that the checks below run after
    // its decision. One post in total then means the second start added none.
    RunUntil([&] { return rt.HasLog("OnSuccessASAData pref value 10"); });
    Settle();
    EXPECT_EQ(Posts().size(), 1u);
    EXPECT_TRUE(Events().empty());
}

// Covers valid JSON of the wrong kind (an array, a string) as well as text that does not parse.
TEST_F(Attribution, CampaignDataThatIsNoObjectReportsNothing) {
    for (const char* answer : {"[1,2,3]", "{not json", "\"text\""}) {
        SCOPED_TRACE(answer);
        server.Set("/adservices/v1/", client_test::Answer{200, answer, {}});
        auto* manager = rt.Scene().Add<TovanaAttributionManager>("Manual");
        // Called directly with the answer, without going through the token request.
        manager->OnSuccessASAData(answer);
        Settle();
        EXPECT_TRUE(Posts().empty());
        EXPECT_TRUE(Events().empty());
        // Nothing is stored for a bad answer, so it does not use up the installation's one report.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(TovanaPlayerPrefs::ASA_DATA));
    }
}

// Posting: the flow's switch and a healthy backend come first; events name the user and go out only for
// store-search flows.
TEST_F(Attribution, PostsFollowTheSwitchesTheHealthAndTheUser) {
    // The first fields are the inputs, posts and events the expected outcome. postStatus matters
    // only in rows where a post is sent.
    struct Row {
        const char* name;
        AttributionType flow;
        int userID;
        bool switchOn;
        int healthStatus;
        int postStatus;
        size_t posts;
        std::vector<std::string> events;
    };
    // A dynamic link is posted but raises no event, even with a user. An unhealthy backend stops
    // the flow before the post and without a failure event, while a refused post counts as sent
    // once, is not repeated, and ends in ASADataFailure.
    const Row rows[] = {
        {"AnonymousStoreSearch", AttributionType::ASA, 0, true, 200, 200, 1, {"AnonymousASAData"}},
        {"UserStoreSearch", AttributionType::ASA, 42, true, 200, 200, 1, {"UserASAData"}},
        {"StoreSearchSwitchOff", AttributionType::ASA, 0, false, 200, 200, 0, {}},
        {"DynamicLink", AttributionType::FDL, 42, true, 200, 200, 1, {}},
        {"DynamicLinkSwitchOff", AttributionType::FDL, 0, false, 200, 200, 0, {}},
        {"BackendUnhealthy", AttributionType::ASA, 0, true, 503, 200, 0, {}},
        {"PostRefused", AttributionType::ASA, 0, true, 200, 500, 1, {"ASADataFailure"}},
    };
    auto* manager = rt.Scene().Add<TovanaAttributionManager>("Manual");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SdkRecorder::Clear();
        server.Set("/productservice/health", client_test::Answer{row.healthStatus, "{}", {}});
        server.Set("/userservice/v1/attribution", client_test::Answer{row.postStatus, R"({"Message":"m"})", {}});
        // Posts pile up over the rows: after the first two there are 2, and the switched-off third
        // must leave 2, giving a difference of 0.
        const size_t before = Posts().size();
        // Both switches move together, so the table does not tell which switch belongs to which
        // flow.
        facade->globalConfig->iosAttributionEnable = facade->globalConfig->FirebaseDynamicLinkApiEnable = row.switchOn;
        manager->PostData("session-7", row.flow, "data-" + std::string(row.name), row.userID);
        Settle();
        auto posts = Posts();
        EXPECT_EQ(posts.size() - before, row.posts);
        // Without a new post, back() would be an earlier row's request.
        if (row.posts) {
            const auto body = nlohmann::ordered_json::parse(posts.back().body);
            EXPECT_EQ(body["FlowType"], TovanaAttributionManager::NameOf(row.flow));
            EXPECT_EQ(body["UserID"], row.userID);
        }
        EXPECT_EQ(Events(), row.events);
    }
}

TEST_F(Attribution, OnlyDynamicLinksOnAndroidArePostedFromTheController) {
    auto* manager = rt.Scene().Add<TovanaAttributionManager>("Manual");
    // Switches are on and the backend is healthy here, so it is the flow itself that keeps this
    // one from being posted.
    manager->PostAttributionData(AttributionType::ASA, "x");
    Settle();
    EXPECT_TRUE(Posts().empty());
    engine::device::Device::Settings();  // "Android" by default
    manager->PostAttributionData(AttributionType::FDL, "link");
    Settle();
    EXPECT_EQ(Posts().size(), 1u);
    EXPECT_EQ(TovanaAttributionManager::GetAttributionType("ASA"), AttributionType::ASA);
    // The name is matched with its case: lower-case "asa" falls through to FDL.
    EXPECT_EQ(TovanaAttributionManager::GetAttributionType("asa"), AttributionType::FDL);
}

TEST_F(Attribution, RemoteTextsLoadedIsOnlyLogged) {
    StartManager();
    controller->DynamicJsonLoaded.Raise("");
    // The spaces at both ends belong to the logged text being searched for.
    EXPECT_TRUE(rt.HasLog(" TovanaAttributionManager DynamicJsonLoaded  ", engine::LogSeverity::Error));
}

TEST(DynamicLink, QuartersQueryPairsAndTheReport) {
    engine::testing::TestRuntime rt;
    TovanaFirebase::ResetStatics();
    auto* controller = rt.Scene().Add<services_test::FakeController>("Controller");
    controller->sessionId = "session-9";
    auto* firebase = rt.Scene().Add<TovanaFirebase>("Firebase");
    EXPECT_EQ(ITovanaFirebase::Current(), firebase);

    // The expected pieces fit a piece length of size / 4, with the second half starting at size /
    // 2. For 10 letters that is 2 and 5: "ab", "cd", then "fg", "hi", so "e" and "j" land in no
    // piece. For 8 the halves meet exactly; for 11 the numbers are again 2 and 5.
    struct Row { const char* url; const char* q[4]; };
    for (const Row& row : {Row{"abcdefgh", {"ab", "cd", "ef", "gh"}}, Row{"abcdefghij", {"ab", "cd", "fg", "hi"}},
                           Row{"abcdefghijk", {"ab", "cd", "fg", "hi"}}}) {
        SCOPED_TRACE(row.url);
        // Emptied for each row, so that no value left by the previous link can satisfy the checks.
        firebase->dynamicLinkData.clear();
        firebase->fullurl = row.url;
        // Covers three cases: a plain pair, a key that is itself an encoded address and ends up
        // under source_url, and a repeated key whose values are joined with a comma, "a" and "b+c"
        // giving "a,b c".
        firebase->nameValue = TovanaFirebase::GetNameValue("utm_source=mail&https%3A%2F%2Fx.example%2Fa=1&tag=a&tag=b+c");
        firebase->OnDynamicLink("", "");
        // The collected data is read only after this stretch of game time has been stepped.
        rt.Step(2.1f);
        EXPECT_EQ(firebase->dynamicLinkData["first_quarter_url"], row.q[0]);
        EXPECT_EQ(firebase->dynamicLinkData["second_quarter_url"], row.q[1]);
        EXPECT_EQ(firebase->dynamicLinkData["third_quarter_url"], row.q[2]);
        EXPECT_EQ(firebase->dynamicLinkData["fourth_quarter_url"], row.q[3]);
        EXPECT_EQ(firebase->dynamicLinkData["utm_source"], "mail");
        EXPECT_EQ(firebase->dynamicLinkData["tag"], "a,b c");
        EXPECT_EQ(firebase->dynamicLinkData["source_url"], "https://x.example/a");
        EXPECT_EQ(firebase->dynamicLinkData["session_id"], "session-9");
    }
    // The user id joins the link data already collected; with nothing collected, the call below
    // only logs and adds no entry.
    firebase->SendDynamicLinkData("77");
    EXPECT_EQ(firebase->dynamicLinkData["user_id"], "77");
    firebase->dynamicLinkData.clear();
    firebase->SendDynamicLinkData("");
    EXPECT_TRUE(rt.HasLog("Tovana Dynamic data is null"));
    EXPECT_TRUE(firebase->dynamicLinkData.empty());
    // A plus and %20 both become a space, while an escape with non-hex digits (%zz) or one cut
    // short (%4) stays as written.
    EXPECT_EQ(TovanaFirebase::DecodedURL("a+b%20c%zz%4"), "a b c%zz%4");
    TovanaFirebase::ResetStatics();
}

// Two runs of the app: in the first the link arrives while it is running, in the second it is the
// one the app was launched with. The inner block ends the first runtime before the second begins.
TEST(DeepLink, TheFlagFollowsTheLinksTheAppIsOpenedWith) {
    {
        engine::testing::TestRuntime rt;
        TovanaAppleInAppEvents::ResetStatics();
        auto* events = rt.Scene().Add<TovanaAppleInAppEvents>("DeepLinks");
        EXPECT_EQ(events->deeplinkURL, "[none]");
        EXPECT_FALSE(TovanaAppleInAppEvents::deepLinkActivated);
        engine::device::DeepLinks::Activate("tovana://learning");
        EXPECT_TRUE(TovanaAppleInAppEvents::deepLinkActivated);
        EXPECT_EQ(events->deeplinkURL, "tovana://learning");
        rt.Scene().Add<TovanaAppleInAppEvents>("Second");
        // The duplicate's object is looked up only after a frame has passed.
        rt.Frame();
        EXPECT_EQ(engine::GameObject::Find("Second"), nullptr) << "a second copy destroys its object";
        EXPECT_EQ(TovanaAppleInAppEvents::Instance(), events);
    }
    engine::testing::TestRuntime rt;
    // The first run left the flag set; without this reset the check below would pass on the old
    // value.
    TovanaAppleInAppEvents::ResetStatics();
    // Set before the component is added, because the flag and address are expected right after
    // Add, with no frame in between.
    engine::device::DeepLinks::SetLaunchURL("tovana://event/7");
    auto* events = rt.Scene().Add<TovanaAppleInAppEvents>("DeepLinks");
    EXPECT_TRUE(TovanaAppleInAppEvents::deepLinkActivated);
    EXPECT_EQ(events->deeplinkURL, "tovana://event/7");
    EXPECT_TRUE(rt.HasLog("DeepLink tovana://event/7"));
    TovanaAppleInAppEvents::ResetStatics();
}

}  // namespace
