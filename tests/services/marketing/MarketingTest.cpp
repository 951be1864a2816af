// Taps on marketing messages: which custom-data keys name a screen, how names become screens, the two
// events, the kept in-app payload, and payloads that do not read.
#include "services/marketing/TovanaWebEngageController.h"

#include "engine/device/OutsideSdks.h"
#include "engine/device/SdkRecorder.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Screens = TovanaWebEngageController::Screens;

// The two static events are recorded as plain strings in one list, so a test can check their order
// as well as their number.
class Marketing : public ::testing::Test {
public:
    // The order matters. The statics and the recorder are cleared before the controller is added,
    // because adding it registers the SDK callbacks that one test reads back. The listeners come
    // after the reset.
    void SetUp() override {
        TovanaWebEngageController::ResetStatics();
        engine::device::SdkRecorder::Clear();
        controller = rt.Scene().Add<TovanaWebEngageController>("Marketing");
        TovanaWebEngageController::tovanaWebEngageNotificationHandler.Add([this](Screens s) {
            events.push_back("screen " + TovanaWebEngageController::NameOfScreen(s));
        });
        TovanaWebEngageController::tovanaWebEngageNotfiData.Add([this](bool b) { events.push_back(b ? "data true" : "data false"); });
    }
    // Both listeners hold this fixture's pointer in static events, so they must go before the
    // fixture does.
    void TearDown() override { TovanaWebEngageController::ResetStatics(); }
    // A push tap through the SDK, delivered on the next frame.
    void Push(const std::string& customData) {
        // The custom data is pasted in as raw JSON, not as a quoted string, so a row can also pass
        // something that is not a list or a value of the wrong type.
        engine::device::MarketingSdk::DeliverPushClick(R"({"userData":{"source":"x","customData":)" + customData +
                                                       R"(},"deeplink":"app://"})");
        rt.Frame();
    }
    engine::testing::TestRuntime rt;
    TovanaWebEngageController* controller = nullptr;
    std::vector<std::string> events;
};

TEST_F(Marketing, RegistersOnlyTheTwoTapCallbacks) {
    std::vector<std::string> methods;
    for (const auto& c : engine::device::SdkRecorder::CallsOf("marketing")) methods.push_back(c.method);
    // The whole list is compared, so registering a further callback, or the same two in another
    // order, fails here.
    EXPECT_EQ(methods, (std::vector<std::string>{"setPushClickCallback", "setInAppClickCallback"}));
    EXPECT_EQ(TovanaWebEngageController::Instance.Get(), controller);
}

TEST_F(Marketing, PushScreensAreRoutedByKeyAndName) {
    // An empty event list with the stored screen still at SplashScreen means the payload changed
    // nothing.
    struct Row {
        const char* name;
        const char* customData;
        std::vector<std::string> events;
        Screens stored;
    };
    // A key counts when it contains "Screen" in that case, even within a longer word. The value
    // may be a name in either case or the digits of a defined screen: "12" is VideoScreen, while
    // "6" is undefined and gives none. An unknown value still raises both events, whereas a key
    // that does not match raises neither. Two matches raise two pairs and the last one stays
    // stored.
    const Row rows[] = {
        {"LowerCaseName", R"([{"key":"Screen","value":"videoscreen"}])", {"screen VideoScreen", "data true"}, Screens::VideoScreen},
        {"KeyInsideALongerWord", R"([{"key":"TargetScreenName","value":"LearningContent"}])",
         {"screen LearningContent", "data true"}, Screens::LearningContent},
        {"LowerCaseKeyIsIgnored", R"([{"key":"screen","value":"VideoScreen"}])", {}, Screens::SplashScreen},
        {"UnknownNameIsNone", R"([{"key":"Screen","value":"Moon"}])", {"screen none", "data true"}, Screens::none},
        {"DefinedNumber", R"([{"key":"Screen","value":"12"}])", {"screen VideoScreen", "data true"}, Screens::VideoScreen},
        {"UndefinedNumberIsNone", R"([{"key":"Screen","value":"6"}])", {"screen none", "data true"}, Screens::none},
        {"HugeNumberIsNone", R"([{"key":"Screen","value":"99999999999999"}])", {"screen none", "data true"}, Screens::none},
        {"ListIsNoName", R"([{"key":"Screen","value":"VideoScreen,HomeScreen"}])", {"screen none", "data true"}, Screens::none},
        {"EachMatchInTurn", R"([{"key":"Screen","value":"HomeScreen"},{"key":"x","value":"y"},{"key":"Screen2","value":"In_GameScreen"}])",
         {"screen HomeScreen", "data true", "screen In_GameScreen", "data true"}, Screens::In_GameScreen},
        {"WrongTypeReadsNothing", R"([{"key":"Screen","value":12}])", {}, Screens::SplashScreen},
        {"NotAList", R"({"key":"Screen","value":"HomeScreen"})", {}, Screens::SplashScreen},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events.clear();
        // The static is set to a known screen before each row; otherwise a row that should change
        // nothing would see the value left by the row before it.
        TovanaWebEngageController::WebEngageCallbackScreen = Screens::SplashScreen;
        Push(row.customData);
        EXPECT_EQ(events, row.events);
        EXPECT_EQ(TovanaWebEngageController::WebEngageCallbackScreen, row.stored);
    }
    events.clear();
    // Text that is not JSON must be dropped without an event and without an exception escaping
    // from the frame.
    engine::device::MarketingSdk::DeliverPushClick("not json at all");
    rt.Frame();
    EXPECT_TRUE(events.empty());
}

TEST_F(Marketing, TapsBeforeAnyListenerStillStoreTheScreen) {
    // With no listener left, the events reach nobody, as when a tap arrives before the app has
    // subscribed. The stored screen is then the only trace, so it must be written regardless.
    TovanaWebEngageController::tovanaWebEngageNotificationHandler.Clear();
    TovanaWebEngageController::tovanaWebEngageNotfiData.Clear();
    TovanaWebEngageController::HandleScreen("ShopGameScreen");
    EXPECT_EQ(TovanaWebEngageController::WebEngageCallbackScreen, Screens::ShopGameScreen);
    EXPECT_TRUE(rt.HasLog("ScreenNameShopGameScreen"));
}

TEST_F(Marketing, InAppPayloadIsKeptAndABadOneKeepsThePrevious) {
    engine::device::MarketingSdk::DeliverInAppClick(
        R"({"id":"m1","actions":[{"actionEId":"a","isPrime":true,"sdkId":3}],"layoutAttributes":{"image_steps":{"s1":"one"},"icon_url":"u"},"config":{"hideLogo":true},"isActive":true})");
    rt.Frame();
    // A reference to the static response, valid for the whole test; later payloads change the same
    // object.
    const auto& kept = TovanaWebEngageController::webEngageInAppCallbackResponse;
    EXPECT_EQ(kept.id, "m1");
    // An assert, because the next check indexes the first action.
    ASSERT_EQ(kept.actions.size(), 1u);
    EXPECT_EQ(kept.actions[0].sdkId, 3);
    EXPECT_EQ(kept.layoutAttributes.image_steps.s1, "one");
    EXPECT_TRUE(kept.config.hideLogo);
    // The id is a number where a text is expected, so reading fails as a whole. The kept response
    // must be replaced only after a payload has been read completely, or "m1" would be lost here.
    engine::device::MarketingSdk::DeliverInAppClick(R"({"id":7})");
    rt.Frame();
    EXPECT_EQ(TovanaWebEngageController::webEngageInAppCallbackResponse.id, "m1");
    EXPECT_TRUE(rt.HasLog("the in-app response is not correct"));
    // In-app taps only store their payload; the two screen events belong to push taps.
    EXPECT_TRUE(events.empty()) << "an in-app tap opens nothing";
}

TEST_F(Marketing, PushPayloadKeepsTheSdkLayout) {
    // The payload mixes spellings such as ContentAvailable, cta_list and mainCta. The record's
    // fields must map to exactly these names, so renaming one in the style of its neighbours makes
    // its value go missing.
    const auto r = RecordJson::ReadExact<WebEngagePushCallbackResponse>(
        R"({"userData":{"aps":{"ContentAvailable":1,"MutableContent":1,"alert":{"title":"T"}},"cta_list":[{"mainCta":{"ctaId":"c"}}],"expandableDetails":{"ratingScale":5}},"deeplink":"d"})");
    EXPECT_EQ(r.userData.aps.ContentAvailable, 1);
    EXPECT_EQ(r.userData.aps.MutableContent, 1);
    EXPECT_EQ(r.userData.aps.alert.title, "T");
    // at() throws on an empty list, so an unread list shows up as a failed test and not as
    // undefined behaviour.
    EXPECT_EQ(r.userData.cta_list.at(0).mainCta.ctaId, "c");
    EXPECT_EQ(r.userData.expandableDetails.ratingScale, 5);
    EXPECT_EQ(r.deeplink, "d");
}

}  // namespace
