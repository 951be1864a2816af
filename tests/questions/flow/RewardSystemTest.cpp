// The reward system's gate: the stored compulsory counter against the server's frequency, the balloon
// press, routing by subject, and the shop and revive starts.
#include "tests/questions/QuestionsFixture.h"
#include "services/audio/TovanaAudioManager.h"

namespace {

using namespace questions_test;
using engine::PlayerPrefs;

// Sends requests to the reward system and checks which of them start a question set, which are
// paid at once and which lead elsewhere. A compulsory request passes through a stored counter, and
// a shop or revive request goes by subject and connection. A set that starts shows in the driver's
// introOutroType, so a value still at NULL_ means that none did. Rewards come back through a
// static event, whose adding and removing of handlers is tested last.
struct FrequencyCase {
    const char* name;
    // How many requests are paid at once before one asks; 0 asks every time.
    int frequency;
    bool balloon;
    std::vector<bool> asks;  // per request: a set starts (else the reward comes at once)
};

class Frequency : public PanelTest, public ::testing::WithParamInterface<FrequencyCase> {};

// Sends the requests one after another against the same stored counter, so the result of each
// depends on those before it.
TEST_P(Frequency, RequestsPassOrAsk) {
    const FrequencyCase& c = GetParam();
    facade->globalConfig->CompulsoryFrequency = c.frequency;
    home->balloon = c.balloon;
    for (size_t i = 0; i < c.asks.size(); ++i) {
        SCOPED_TRACE("request " + std::to_string(i + 1));
        // Made anew for each request, so that it holds only that request's payment.
        Rewards got;
        // Put back before each request; otherwise the value left by an earlier set could pass for
        // a new one.
        driver->introOutroType = IntroOutroType::NULL_;
        rewards->StartCompulsoryQuestions("compulsory", 1, 1);
        if (c.asks[i]) {
            EXPECT_TRUE(got.paid.empty());
            EXPECT_EQ(driver->introOutroType, IntroOutroType::INTRO_COMPULSORY);
            // Asking sets the stored counter back to 0, and the count towards the next set starts
            // over.
            EXPECT_EQ(PlayerPrefs::GetInt("COM_FREQ"), 0);
            EXPECT_TRUE(ui->IsEnabled());
            EXPECT_TRUE(TovanaAudioManager::IN_UI);
            // Ends the set that has just started, so the next request does not arrive while it is
            // open.
            driver->CloseIntroOutro();
        } else {
            ASSERT_EQ(got.paid.size(), 1u);  // paid before the call returned
            // A request that is passed still gets its answer, with a value of 0, so the caller is
            // not left waiting.
            EXPECT_EQ(got.paid[0], std::make_pair(std::string("compulsory"), 0.0f));
            EXPECT_EQ(driver->introOutroType, IntroOutroType::NULL_);
        }
    }
}

// With a frequency of 2 the first two requests pass, the third asks and resets the counter, and
// the fourth passes again. The balloon case has the same frequency but asks from the first request
// on, so the press overrides the counter.
INSTANTIATE_TEST_SUITE_P(RewardSystem, Frequency,
                         ::testing::Values(FrequencyCase{"Two", 2, false, {false, false, true, false}},
                                           FrequencyCase{"Zero", 0, false, {true, true}},
                                           FrequencyCase{"BalloonAlwaysAsks", 2, true, {true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The subject decides the route: a preschool player gets the tracing page and the maths driver
// stays idle. The interface and the overlay remain up, and the reward is still owed.
TEST_F(PanelTest, PreschoolRequestOpensTheTracingPageAndPaysNothingYet) {
    Player40 p;
    p.Subject = "preschool";
    facade->currentPlayer = p;
    Rewards got;
    rewards->StartCompulsoryQuestions("compulsory", 1, 1);
    EXPECT_EQ(home->tracingPages, 1);
    EXPECT_TRUE(got.paid.empty());
    EXPECT_TRUE(ui->IsEnabled());
    EXPECT_TRUE(overlay->shown);
    EXPECT_EQ(driver->introOutroType, IntroOutroType::NULL_);
}

TEST_F(PanelTest, RequestThatCanStartNoSetIsPaidAtOnce) {
    Destroy(panel);  // no driver: nothing would ever answer
    // A frame for the destruction to take effect before the request looks for a driver.
    rt.Frame();
    Rewards got;
    rewards->StartCompulsoryQuestions("compulsory", 1, 1);
    ASSERT_EQ(got.paid.size(), 1u);
    EXPECT_EQ(got.paid[0], std::make_pair(std::string("compulsory"), 0.0f));
}

TEST_F(PanelTest, ShopRequestStartsACustomSetAtItsStoredProgress) {
    // The key without the dash is the one a custom set resumes from.
    PlayerPrefs::SetInt("TovanaRewardgoldmedium", 4);
    rewards->StartShopQuestions("goldmedium", 15, 120);
    // The reward is spread over the questions: 120 / 15 = 8 each.
    EXPECT_FLOAT_EQ(TovanaRewardSystemMath::_questionCurrencyValue, 8.0f);
    EXPECT_EQ(TovanaRewardSystemMath::_questionsToAnswer, 15);
    EXPECT_EQ(driver->introOutroType, IntroOutroType::CUSTOM_SHOPS);
    EXPECT_EQ(driver->rewardID, "goldmedium");
    EXPECT_FLOAT_EQ(driver->rewardValue, 120.0f);
    EXPECT_EQ(driver->totalQuestionCount, 15);
    // Starts at the stored 4, which leaves 11 of the 15 to answer.
    EXPECT_EQ(driver->questionCounter, 4);
    EXPECT_EQ(rewards->questionCategory, TovanaRewardSystem::SelectedQuestionCategory::Shop);
    EXPECT_FALSE(overlay->shown);  // held only while the connection was checked
}

// Unlike the compulsory request, these two neither open the tracing page nor pay; the pop-up is
// their only answer.
TEST_F(PanelTest, PreschoolShopAndReviveRequestsShowThePopUpOnly) {
    Player40 p;
    p.Subject = "preschool";
    facade->currentPlayer = p;
    Rewards got;
    rewards->StartShopQuestions("goldsmall", 5, 30);
    rewards->StartReviveQuestions("revive", 2, 0, 1);
    ASSERT_EQ(popUp->shown.size(), 2u);
    EXPECT_EQ(popUp->shown[0].header, "ShopScreen_ShopQuestion_Header");
    EXPECT_EQ(popUp->shown[1].content, "ShopScreen_ShopQuestion_Body");
    EXPECT_TRUE(got.paid.empty());
    EXPECT_EQ(driver->introOutroType, IntroOutroType::NULL_);
}

TEST_F(PanelTest, OfflineReviveRequestStartsNothing) {
    // Set before the request, because the connection is checked before a set may start.
    engine::Application::SetInternetReachabilityProvider([] { return engine::NetworkReachability::NotReachable; });
    rewards->StartReviveQuestions("revive", 2, 0, 1);
    EXPECT_EQ(driver->introOutroType, IntroOutroType::NULL_);
}

TEST_F(PanelTest, ReviveSetHasItsOwnSizeWhateverTheCallerAsks) {
    rewards->StartReviveQuestions("revive", 2, 0, 1);
    EXPECT_EQ(driver->introOutroType, IntroOutroType::INTRO_REVIVE);
    EXPECT_EQ(driver->totalQuestionCount, 2);
    EXPECT_EQ(driver->rewardID, "revive");
}

// Handlers are matched by object and method; a handler that removes itself leaves the later ones running.
TEST_F(PanelTest, RewardHandlersFollowAddAndRemove) {
    // Takes itself off the event from inside its own call, so the list of handlers changes while
    // the event is being raised.
    struct Collector : engine::MonoBehaviour {
        std::vector<std::string> got;
        void Collect(std::string id, float) {
            got.push_back(id);
            // A new reference to the same object matches the one that was added, as the object and
            // method are compared and not the reference itself.
            TovanaRewardSystem::RewardEvent.Remove(engine::Ref<Collector>(this), &Collector::Collect);
        }
    };
    auto* a = rt.Scene().Add<Collector>("A");
    auto* b = rt.Scene().Add<Collector>("B");
    engine::Ref<Collector> ra(a), rb(b);
    // Removing a handler that was not added does nothing, which makes remove-then-add usable at
    // any time.
    TovanaRewardSystem::RewardEvent.Remove(ra, &Collector::Collect);
    TovanaRewardSystem::RewardEvent.Add(ra, &Collector::Collect);
    TovanaRewardSystem::RewardEvent.Remove(ra, &Collector::Collect);
    TovanaRewardSystem::RewardEvent.Add(ra, &Collector::Collect);  // remove-then-add: once
    TovanaRewardSystem::RewardEvent.Add(rb, &Collector::Collect);
    TovanaRewardSystem::RewardEvent.Add(rb, &Collector::Collect);  // twice: called twice
    // The handlers are a, b and b. All three calls arrive, although each of them removes a handler
    // on its way.
    rewards->GiveReward("compulsory", 0);
    EXPECT_EQ(a->got, std::vector<std::string>{"compulsory"});
    EXPECT_EQ(b->got, (std::vector<std::string>{"compulsory", "compulsory"}));
    // Every handler has removed itself by now, so this reward reaches nobody and both counts stay
    // as they were.
    rewards->GiveReward("again", 0);
    EXPECT_EQ(a->got.size(), 1u);
    EXPECT_EQ(b->got.size(), 2u);
}

}  // namespace
