// The dashboard against the local backend: a maths show waits for the current subtopic and the topics, a
// preschool show is at once; a 401 refreshes once and repeats the same step, a refused refresh resets the
// app; the question loading waits for the stored question marker. The statistics panels: the reversed week
// slots, bar heights and percentages.
#include "tests/accounts/AccountsFixture.h"

#include "dashboard/RegisterDashboardComponents.h"
#include "dashboard/TovanaZaroRurUIManager.h"
#include "dashboard/TovanaZarorur.h"
#include "dashboard/statistics/TovanaStatsDisplayCreator.h"
#include "dashboard/statistics/TovanaSubjectStats.h"
#include "dashboard/statistics/TovanaWeekStatsDisplay.h"

#include "accounts/login/TovanaRegistration.h"

#include "engine/ui/RectTransform.h"

namespace {

using namespace accounts_test;

class Dashboard : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        ResetDashboardStatics();
        auto s = rt.Scene();
        // Logged in through the login screen's road; of the family account's profiles the first (a maths
        // player) is current.
        auto* email = s.Add<engine::InputField>("Login/SignIn/Email");
        auto* password = s.Add<engine::InputField>("Login/SignIn/Password");
        auto* login = s.Add<TovanaRegistration>("Login", [&](TovanaRegistration& r) {
            r.SignInScreen = engine::Ref<engine::GameObject>(s.Object("Login/SignIn"));
            r.emailInputField = engine::Ref<engine::InputField>(email);
            r.passwordInputField = engine::Ref<engine::InputField>(password);
        });
        rt.Frame();
        email->SetText(kFamilyEmail);
        password->SetText(kFamilyPassword);
        login->AlreadyHaveAccount();
        RunUntil([&] { return controller->Called("LoadMainMenuPanels") && facade->PlayersCount() > 0; });
        ASSERT_GT(facade->PlayersCount(), 0);
        facade->SetCurrentPlayer(0);

        panel = s.Object("Home/MathPanel");
        panel->SetActive(false);
        s.Object("Home/MathPanel/Tabs/Maths");
        s.Object("Home/MathPanel/Tabs/Preschool");
        s.Object("Home/MathPanel/MathsPage");
        s.Object("Home/MathPanel/PreschoolPage")->SetActive(false);
        dashboard = s.Add<TovanaZarorur>("Home", [&](TovanaZarorur& z) {
            z.mathGO = engine::Ref<engine::GameObject>(s.Object("Home/MathPanel/Tabs/Maths"));
            z.toddlerGO = engine::Ref<engine::GameObject>(s.Object("Home/MathPanel/Tabs/Preschool"));
            z.mathsPanel = engine::Ref<engine::GameObject>(s.Object("Home/MathPanel/MathsPage"));
            z.toddlerPanel = engine::Ref<engine::GameObject>(s.Object("Home/MathPanel/PreschoolPage"));
        });
        rt.Frame();
        server.ClearRequestLog();
        controller->calls.clear();
    }
    void TearDown() override {
        ResetDashboardStatics();
        AccountsTest::TearDown();
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : server.RequestLog()) out.push_back(r.method + " " + r.path);
        return out;
    }
    bool Logged(const std::string& text) const {
        for (const auto& e : engine::Debug::Entries())
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    }

    static inline const std::string kSubtopic = "GET /apis/userservice/v1/player/subtopic";
    static inline const std::string kTopics = "POST /apis/productservice/v2/subject/description";
    static inline const std::string kRefresh = "GET /apis/userservice/v1/refresh/token";

    engine::GameObject* panel = nullptr;
    TovanaZarorur* dashboard = nullptr;
};

TEST_F(Dashboard, MathsShowWaitsForTheCurrentSubtopicAndTheTopics) {
    dashboard->ShowZarorurPanel();
    EXPECT_TRUE(overlay->shown);
    EXPECT_FALSE(panel->IsActiveSelf()) << "hidden under the overlay until the topics arrive";
    RunUntil([&] { return panel->IsActiveSelf(); });
    ASSERT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(Paths(), (std::vector<std::string>{kSubtopic, kTopics}));
    EXPECT_FALSE(overlay->shown);
    EXPECT_EQ(dashboard->selectedSub, "math");
    EXPECT_TRUE(rt.Scene().Object("Home/MathPanel/MathsPage")->IsActiveSelf());
    EXPECT_EQ(hub->Count("ZaroRur_reached"), 1);
}

TEST_F(Dashboard, PreschoolShowIsAtOnceWithoutRequests) {
    ASSERT_TRUE(facade->currentPlayer);
    facade->currentPlayer->Subject = "preschool";
    dashboard->ShowZarorurPanel();
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_TRUE(rt.Scene().Object("Home/MathPanel/PreschoolPage")->IsActiveSelf());
    EXPECT_FALSE(rt.Scene().Object("Home/MathPanel/MathsPage")->IsActiveSelf());
    Settle(20);
    EXPECT_TRUE(Paths().empty());
}

TEST_F(Dashboard, ExpiredTokenRefreshesOnceAndRepeatsTheSameStep) {
    server.ExpireAccessTokens();
    dashboard->ShowZarorurPanel();
    RunUntil([&] { return panel->IsActiveSelf(); });
    ASSERT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(Paths(), (std::vector<std::string>{kSubtopic, kRefresh, kSubtopic, kTopics}));
    EXPECT_FALSE(overlay->shown);
    EXPECT_FALSE(controller->Called("ResetScenes"));
}

TEST_F(Dashboard, RefusedRefreshLogsInAgainAndRepeatsTheSameStep) {
    server.ExpireAccessTokens();
    server.RefuseRefreshTokens(true);
    dashboard->ShowZarorurPanel();
    RunUntil([&] { return popUp->open; });
    ASSERT_TRUE(popUp->open) << "the account state asks for a new login";
    EXPECT_FALSE(panel->IsActiveSelf());
    popUp->Tap();
    RunUntil([&] { return panel->IsActiveSelf(); });
    ASSERT_TRUE(panel->IsActiveSelf());
    const std::vector<std::string> paths = Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), kSubtopic), 2) << "refused once, then repeated";
    EXPECT_EQ(std::count(paths.begin(), paths.end(), kTopics), 1);
    EXPECT_FALSE(controller->Called("ResetScenes"));
    EXPECT_FALSE(overlay->shown);
}

TEST_F(Dashboard, QuestionLoadingWaitsForTheStoredQuestionMarker) {
    // No marker in the store: nothing to wait for.
    dashboard->LoadQuestionOnHomeScreen();
    EXPECT_TRUE(controller->Called("LoadQuestionsPanel math")) << "asked for at once, not after the wait";
    Settle(5);
    EXPECT_TRUE(Logged("StartLoadNextQuestion"));

    engine::Debug::ClearEntries();
    engine::PlayerPrefs::SetInt("TovanaStatsDownloadedFirstTime", 1);
    engine::PlayerPrefs::SetFloat("tovana_baseSaved", 1.0f);
    dashboard->LoadQuestionOnHomeScreen();
    dashboard->LoadQuestionOnHomeScreen();  // one poller
    Settle(30);
    EXPECT_FALSE(Logged("StartLoadNextQuestion"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TovanaStatsDownloadedFirstTime", -1), 0);
    engine::PlayerPrefs::SetFloat("tovana_baseSaved", 2.0f);
    Settle(30);
    int loads = 0;
    for (const auto& e : engine::Debug::Entries()) loads += e.text == "StartLoadNextQuestion";
    EXPECT_EQ(loads, 1);
}

// The update button after the maths tab was chosen for a preschool player: the topic change and the player
// list run together; the subtopic change follows the topic change whichever of the two answers first.
TEST_F(Dashboard, SaveChainSendsTheSubtopicChangeInEitherAnswerOrder) {
    const std::string kSubject = "PUT /apis/userservice/v1/player/subject";
    const std::string kTopic = "POST /apis/productservice/v1/subject/subtopic";
    const std::string kPlayers = "GET /apis/userservice/v1/player";
    const std::string kChangeSubtopic = "PUT /apis/userservice/v1/player/subtopic";
    auto* ui = rt.Scene().Add<TovanaZaroRurUIManager>("Home");
    // Shown once, as the grown-up sees it: the current topic comes with the topics.
    dashboard->ShowZarorurPanel();
    RunUntil([&] { return panel->IsActiveSelf(); });
    ASSERT_FALSE(ui->operationName.empty());
    for (const std::string& late : {kPlayers, kTopic}) {
        SCOPED_TRACE(late + " answers last");
        server.ClearKnobs();
        server.DelayAnswers(late.substr(late.find(' ') + 1), std::chrono::milliseconds(300));
        server.ClearRequestLog();
        facade->currentPlayer->Subject = "preschool";
        panel->SetActive(true);
        dashboard->SwitchToMathSubject();
        ui->SaveTopic();
        RunUntil([&] {
            const auto p = Paths();
            return std::count(p.begin(), p.end(), kChangeSubtopic) == 1 && std::count(p.begin(), p.end(), kSubtopic) == 1;
        }, 60);
        const std::vector<std::string> p = Paths();
        auto at = [&](const std::string& path) { return std::find(p.begin(), p.end(), path) - p.begin(); };
        ASSERT_EQ(std::count(p.begin(), p.end(), kChangeSubtopic), 1);
        EXPECT_EQ(std::count(p.begin(), p.end(), kSubject), 1);
        EXPECT_EQ(std::count(p.begin(), p.end(), kTopic), 1);
        EXPECT_LT(at(kSubject), at(kTopic));
        EXPECT_LT(at(kSubject), at(kPlayers));
        EXPECT_LT(at(kTopic), at(kChangeSubtopic));
        EXPECT_EQ(std::count(p.begin(), p.end(), kSubtopic), 1) << "the current subtopic after the player list";
        EXPECT_FALSE(panel->IsActiveSelf());
        EXPECT_FALSE(overlay->shown);
        EXPECT_EQ(facade->currentPlayer->Subject, "math");
    }
}

// ---- statistics panels

class Statistics : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        auto s = rt.Scene();
        display = s.Add<TovanaStatsDisplayCreator>("Stats", [&](TovanaStatsDisplayCreator& d) {
            for (int i = 0; i < 4; ++i) {
                const std::string at = "Stats/Weeks/Week" + std::to_string(i);
                s.Add<engine::RectTransform>(at + "/Bar");
                auto* bar = s.Add<engine::Image>(at + "/Bar");
                bar->GetGameObject()->SetActive(false);
                auto* w = s.Add<TovanaWeekStatsDisplay>(at, [&](TovanaWeekStatsDisplay& week) {
                    week._bar = engine::Ref<engine::Image>(bar);
                    week._percent = engine::Ref<engine::Text>(s.Add<engine::Text>(at + "/Percent"));
                });
                d._weeklyStats.emplace_back(w);
            }
            for (const char* name : {"Maths", "Preschool"}) {
                const std::string at = std::string("Stats/Subjects/") + name;
                s.Add<engine::RectTransform>(at + "/Bar");
                auto* bar = s.Add<engine::Image>(at + "/Bar");
                auto* subject = s.Add<TovanaSubjectStats>(at, [&](TovanaSubjectStats& st) {
                    st._bar = engine::Ref<engine::Image>(bar);
                    st._numberOfQuestions = engine::Ref<engine::Text>(s.Add<engine::Text>(at + "/Number"));
                    st._percent = engine::Ref<engine::Text>(s.Add<engine::Text>(at + "/Percent"));
                });
                d._subjectDistribution.emplace_back(subject);
            }
            d._subjectStats.push_back(d._subjectDistribution[0]);
            d._summaryQuestions = engine::Ref<engine::Text>(s.Add<engine::Text>("Stats/Questions"));
            d._summaryPercent = engine::Ref<engine::Text>(s.Add<engine::Text>("Stats/Percent"));
        });
        rt.Frame();
    }
    void Cache(std::vector<int> weeks, std::vector<SubjectStat> subjects = {}) {
        StatisticObject stats;
        for (std::size_t i = 0; i < weeks.size(); ++i) {
            WeekStat w;
            w.week = int(i + 1);
            w.correct = weeks[i];
            stats.weekStat.push_back(w);
        }
        stats.subjectStat = std::move(subjects);
        facade->statisticObject = stats;
    }
    engine::GameObject* Bar(int slot) { return rt.Scene().Object("Stats/Weeks/Week" + std::to_string(slot) + "/Bar"); }
    float Height(int slot) {
        return dynamic_cast<engine::RectTransform*>(Bar(slot)->GetTransform())->GetSizeDelta().y;
    }
    std::string Percent(int slot) {
        return rt.Scene().Object("Stats/Weeks/Week" + std::to_string(slot) + "/Percent")->GetComponent<engine::Text>()->GetText();
    }
    TovanaStatsDisplayCreator* display = nullptr;
};

TEST_F(Statistics, WeeksFillTheSlotsFromTheLast) {
    Cache({80, 60, 40, 20});
    display->DisplayWeeklySummary();
    const std::vector<std::string> texts = {"20%", "40%", "60%", "80%"};
    const std::vector<float> heights = {90, 180, 270, 360};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_TRUE(Bar(slot)->IsActiveSelf());
        EXPECT_EQ(Percent(slot), texts[slot]);
        EXPECT_FLOAT_EQ(Height(slot), heights[slot]);
    }
}

TEST_F(Statistics, FiveWeeksDrawFourAndTwoLeaveTheFirstSlots) {
    Cache({10, 20, 30, 40, 50});
    display->DisplayWeeklySummary();
    EXPECT_EQ(Percent(0), "40%");
    EXPECT_EQ(Percent(3), "10%");
    Cache({100, 0});
    display->DisplayWeeklySummary();
    EXPECT_EQ(Percent(3), "100%");
    EXPECT_FLOAT_EQ(Height(3), 450);
    EXPECT_EQ(Percent(2), "0%");
    EXPECT_FLOAT_EQ(Height(2), 0);
    EXPECT_EQ(Percent(1), "30%") << "left as it was";
    EXPECT_EQ(Percent(0), "40%");
}

TEST_F(Statistics, NothingCachedLeavesThePanelsAlone) {
    facade->statisticObject.reset();
    display->DisplayWeeklySummary();
    display->DisplayStatsSummary();
    EXPECT_FALSE(Bar(3)->IsActiveSelf());
    EXPECT_EQ(rt.Scene().Object("Stats/Questions")->GetComponent<engine::Text>()->GetText(), "");
}

TEST_F(Statistics, SummaryAndSubjectBars) {
    SubjectStat maths, preschool;
    maths.subject = "math";
    maths.amount = 3;
    maths.correct = 66;
    preschool.subject = "preschool";
    preschool.amount = 0;
    preschool.correct = 0;
    Cache({66}, {maths, preschool});
    display->DisplayStatsSummary();
    display->DisplaySubjectsSummary();
    EXPECT_EQ(rt.Scene().Object("Stats/Questions")->GetComponent<engine::Text>()->GetText(), "3");
    EXPECT_EQ(rt.Scene().Object("Stats/Percent")->GetComponent<engine::Text>()->GetText(), "66%");
    auto* mathsBar = dynamic_cast<engine::RectTransform*>(rt.Scene().Object("Stats/Subjects/Maths/Bar")->GetTransform());
    EXPECT_FLOAT_EQ(mathsBar->GetSizeDelta().y, 0.66f * 450);
    EXPECT_EQ(rt.Scene().Object("Stats/Subjects/Maths/Percent")->GetComponent<engine::Text>()->GetText(), "66%");
}

TEST(StatisticsPercent, RoundsHalvesToTheEvenNeighbour) {
    const std::pair<float, const char*> cases[] = {{2.5f, "2%"}, {3.5f, "4%"}, {66.4f, "66%"}, {0.0f, "0%"}, {100.0f, "100%"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(TovanaWeekStatsDisplay::PercentText(value), text) << value;
}

}  // namespace
