// The dashboard's older topic-and-level chooser on the shipped row templates, fed by a scripted statistics
// source: topic rows with progress and stars, a topic's levels between the other grades' ranges, a level's
// subtopics as toggles, the choice played through the backend, and a statistics fetch overtaken by a newer
// one changing nothing.
#include "tests/accounts/AccountsFixture.h"

#include "hospital/GameComponents.h"
#include "dashboard/RegisterDashboardComponents.h"
#include "dashboard/TovanaTopic.h"
#include "dashboard/TovanaZaroRurUIManager.h"
#include "dashboard/TovanaZarorur.h"
#include "dashboard/older/OlderStatistics.h"

#include "accounts/login/TovanaRegistration.h"
#include "questions/driver/TovanaQuestionsBase.h"

#include "services/localisation/LocalisationHandler.h"

#include "engine/core/Resources.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <atomic>
#include <future>
#include <stdexcept>

namespace {

using namespace accounts_test;

// Answers fixed lists; while `gate` is set, a fetch with statistics waits for it.
class ScriptedSource : public OlderStatistics {
public:
    std::optional<Player> player;
    std::vector<Operation> operations;
    std::vector<Level> levels;
    std::vector<LevelRange> lower, higher;
    std::shared_future<void> gate;
    bool throws = false;  // a fetch with statistics fails
    mutable std::atomic<int> statsAnswers{0};

    std::optional<Player> GetPlayer() const override { return player; }
    std::vector<Operation> GetOperations(bool includeStats, const std::optional<Player>&) const override {
        if (includeStats) {
            if (gate.valid()) gate.wait();
            ++statsAnswers;
            if (throws) throw std::runtime_error("store unreadable");
        }
        return operations;
    }
    std::vector<Level> GetLevels(const std::string&, const std::optional<Player>&, bool includeStats, bool,
                                 int) const override {
        if (includeStats) ++statsAnswers;
        return levels;
    }
    std::vector<LevelRange> GetLowerGradeLevels(int, const std::string&) const override { return lower; }
    std::vector<LevelRange> GetHigherGradeLevels(int, const std::string&, bool,
                                                 const std::optional<Player>&) const override {
        return higher;
    }
};

Operation Op(const std::string& name, const std::string& english, int covered, int total) {
    Operation op;
    op.LocalisedName = name;
    op.EnglishName = english;
    op.LevelsCovered = covered;
    op.LevelsTotal = total;
    return op;
}

SubtopicStatistic Stat(const std::string& name, const std::string& id, int answers, double percent) {
    SubtopicStatistic s;
    s.LocalisedName = name;
    s.EnglishName = name;
    s.Id = id;
    s.AnswersCount = answers;
    s.CorrectAnswersPercent = percent;
    return s;
}

engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
    engine::Transform* t = root->GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) {
        engine::GameObject* c = t->GetChild(i)->GetGameObject();
        if (c->GetName() == name) return c;
        if (engine::GameObject* d = Find(c, name)) return d;
    }
    return nullptr;
}

bool ImageOn(engine::GameObject* row, const std::string& name) {
    engine::GameObject* go = Find(row, name);
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    return image && image->IsEnabled();
}

std::string Caption(engine::GameObject* row) {
    return Find(row, "TopicName")->GetComponent<engine::Text>()->GetText();
}

// "Star 1".."Star 3" lit, as a count.
int Stars(engine::GameObject* row) {
    return int(ImageOn(row, "Star 1")) + ImageOn(row, "Star 2") + ImageOn(row, "Star 3");
}

class OlderChooser : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        ResetDashboardStatics();
        RegisterGameComponents(rt.GetRuntime().Types());
        source = std::make_shared<ScriptedSource>();
        OlderStatistics::SetCurrent(source);
        auto s = rt.Scene();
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

        const std::string top = "Home/MathPanel/Chooser/LevelsTop";
        s.Add<engine::RectTransform>(top + "/Progress");
        s.Add<engine::Mask>(top + "/Progress");
        s.Add<engine::RectTransform>(top + "/Progress/Fill")->SetSizeDelta({500, 30});
        s.Add<engine::Image>(top + "/Progress/Fill");
        s.Add<engine::Image>(top + "/TopicImage");
        auto* play = s.Add<engine::Button>(top + "/PlayButton");
        play->SetInteractable(false);
        auto* topicName = s.Add<engine::Text>(top + "/TopicName");
        auto* scroll = s.Add<engine::RectTransform>("Home/MathPanel/Chooser/Scroll View");
        s.Add<engine::RectTransform>("Home/MathPanel/Chooser/Scroll View/Viewport");
        content = s.Add<engine::RectTransform>("Home/MathPanel/Chooser/Scroll View/Viewport/Content");
        s.Object("Home/MathPanel/Chooser/TopicsTop");
        ui = s.Add<TovanaZaroRurUIManager>("Home");
        dashboard = s.Add<TovanaZarorur>("Home", [&](TovanaZarorur& z) {
            z.TopicTemplate = engine::Ref<engine::GameObject>(engine::Resources::Load("Tovana/OlderTopicRow"));
            z.LevelTemplate = engine::Ref<engine::GameObject>(engine::Resources::Load("Tovana/OlderLevelRow"));
            z.SubtopicTemplate = engine::Ref<engine::GameObject>(engine::Resources::Load("Tovana/OlderSubtopicRow"));
            z._topicsTop = engine::Ref<engine::GameObject>(s.Object("Home/MathPanel/Chooser/TopicsTop"));
            z._levelsTop = engine::Ref<engine::GameObject>(s.Object(top));
            z._scrollView = engine::Ref<engine::RectTransform>(scroll);
            z._topicNameText = engine::Ref<engine::Text>(topicName);
            z.ParentScreen = engine::Ref<engine::GameObject>(s.Object("Home/ParentScreen"));
            z.KidsContent_ = engine::Ref<engine::GameObject>(s.Object("Home/Kids"));
        });
        rt.Frame();
        server.ClearRequestLog();
    }
    void TearDown() override {
        OlderStatistics::SetCurrent(nullptr);
        ResetDashboardStatics();
        TovanaQuestionsBase::RandomTopics = false;
        AccountsTest::TearDown();
    }
    // The dashboard's maths show, which brings the player's current subtopic.
    void ShowDashboard() {
        engine::GameObject* panel = rt.Scene().Object("Home/MathPanel");
        dashboard->ShowZarorurPanel();
        RunUntil([&] { return panel->IsActiveSelf() && !overlay->shown; });
        server.ClearRequestLog();
    }
    // Live rows in their order under the content panel.
    std::vector<engine::GameObject*> Rows() const {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < content->GetChildCount(); ++i) {
            engine::GameObject* go = content->GetChild(i)->GetGameObject();
            if (!go->IsDestroyPending()) out.push_back(go);
        }
        return out;
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> out;
        for (engine::GameObject* row : Rows()) out.push_back(row->GetComponent<TovanaTopic>()->Name);
        return out;
    }
    engine::GameObject* Row(const std::string& key) const {
        for (engine::GameObject* row : Rows())
            if (row->GetComponent<TovanaTopic>()->Name == key) return row;
        return nullptr;
    }
    void Tap(engine::GameObject* row) { row->GetComponent<engine::Button>()->GetOnClick().Invoke(); }
    // StartShowTopics with its fetch applied.
    void ShowTopicsWithStats() {
        const int before = source->statsAnswers;
        dashboard->StartCoroutine(dashboard->StartShowTopics());
        // Past the answer by more than one 0.1 s poll.
        RunUntil([&] { return source->statsAnswers > before; }, 12);
    }
    void OpenAddition() {
        source->levels = {Level{4, 3, {Stat("Carry", "s-carry", 5, 80), Stat("Pairs", "s-pairs", 4, 100)}, true},
                          Level{5, 1, {Stat("Tens", "s-tens", 5, 59.9)}, true}};
        source->lower = {LevelRange{0, 1, 3}};
        source->higher = {LevelRange{2, 6, 8}};
        Tap(Row("Addition"));
    }

    std::shared_ptr<ScriptedSource> source;
    engine::RectTransform* content = nullptr;
    TovanaZaroRurUIManager* ui = nullptr;
    TovanaZarorur* dashboard = nullptr;
};

TEST(OlderChooserScene, ShippedMenuBindsTheChooserAndRowTemplates) {
    engine::testing::TestRuntime rt;
    RegisterGameComponents(rt.GetRuntime().Types());
    engine::GameObject* menu = engine::Resources::Load("Tovana/MainMenuPanelsLandscape");
    ASSERT_NE(menu, nullptr);
    auto* z = menu->GetComponent<TovanaZarorur>();
    ASSERT_NE(z, nullptr);
    ASSERT_TRUE(z->_topicsTop && z->_levelsTop && z->_scrollView && z->_topicNameText);
    EXPECT_EQ(z->_topicsTop->GetName(), "TopicsTop");
    EXPECT_FALSE(z->_levelsTop->IsActiveSelf());
    for (const char* child : {"TopicImage", "PlayButton", "Progress"})
        EXPECT_NE(z->_levelsTop->GetTransform()->Find(child), nullptr) << child;
    ASSERT_NE(z->_scrollView->Find("Viewport"), nullptr);
    EXPECT_EQ(z->_scrollView->Find("Viewport")->GetChildCount(), 1);
    const std::vector<std::pair<engine::Ref<engine::GameObject>, std::vector<const char*>>> rows = {
        {z->TopicTemplate, {"TopicName", "TopicImage", "QuestionsAnswered", "Progress", "ProgressImage", "ProgressText",
                            "Outline", "LoadImage", "StarBackground", "Star 1", "Star 2", "Star 3"}},
        {z->LevelTemplate, {"TopicName", "TopicImage", "Background", "Outline", "OutlineEmpty", "Shadow", "Percentage",
                            "Correct", "Answered", "QuestionsAnswered", "StarBackground", "Star 1", "Star 2", "Star 3"}},
        {z->SubtopicTemplate, {"TopicName", "TopicImage", "Toggle", "Percentage", "Correct", "Answered",
                               "QuestionsAnswered", "StarBackground", "Star 1", "Star 2", "Star 3"}}};
    for (const auto& [row, children] : rows) {
        ASSERT_TRUE(row);
        EXPECT_NE(row->GetComponent<TovanaTopic>(), nullptr) << row->GetName();
        for (const char* child : children) EXPECT_NE(Find(row.Get(), child), nullptr) << row->GetName() << "/" << child;
    }
    EXPECT_NE(z->LevelTemplate->GetComponent<engine::ToggleGroup>(), nullptr);
    EXPECT_NE(Find(z->SubtopicTemplate.Get(), "Toggle")->GetComponent<engine::Toggle>(), nullptr);
    EXPECT_EQ(Find(z->TopicTemplate.Get(), "Progress")->GetTransform()->GetChildCount(), 1) << "the fill";
}

TEST(OlderChooserNames, TableGivesSpriteColoursAndLabel) {
    struct Case {
        const char* english;
        const char* sprite;
        engine::Color topic;
    };
    const Case cases[] = {{"Addition", "addition", {0.93f, 0.77f, 0.11f}},
                          {"Mixed Operations", "combined", {0.63f, 0.13f, 0.11f}},
                          {"Fractions & Decimals", "fractions", {0.05f, 0.66f, 0.64f}},
                          {"Fractions", "mystery", engine::Color::grey()},
                          {"Subtraction", "subtraction", {0.92f, 0.51f, 0.10f}},
                          {"Weather", "mystery", engine::Color::grey()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(TovanaZarorur::TopicSpriteName(c.english), std::string("Tovana/ZarorurTopics/") + c.sprite);
        const engine::Color got = TovanaZarorur::GetTopicColorFromName(c.english);
        EXPECT_FLOAT_EQ(got.r, c.topic.r);
        EXPECT_FLOAT_EQ(got.b, c.topic.b);
        EXPECT_FLOAT_EQ(got.a, 1.0f);
    }
    EXPECT_FLOAT_EQ(TovanaZarorur::GetSubtopicColorFromName("division").g, 0.84f);
}

TEST_F(OlderChooser, TopicsViewListsStartHereThenTopicsWithProgressAndStars) {
    source->operations = {Op("Addition", "Addition", 4, 5), Op("Shapes", "Geometry", 3, 5), Op("Intro", "Tutorials", 1, 5),
                          Op("Counting", "Numbers", 1, 5), Op("Weather", "Weather", 0, 5)};
    ShowTopicsWithStats();
    EXPECT_TRUE(dashboard->IsStatsDownloaded());
    const std::string startHere = LocalisationHandler::Localise("KEY_STARTHERE");
    ASSERT_EQ(Keys(), (std::vector<std::string>{startHere, "Addition", "Shapes", "Counting", "Weather"}));
    engine::GameObject* first = Row(startHere);
    EXPECT_EQ(Caption(first), startHere);
    EXPECT_FALSE(Find(first, "Progress")->IsActiveSelf());
    EXPECT_EQ(Caption(Row("Addition")), LocalisationHandler::Localise("Learning_Subjects_KEY_ADDITION"));
    // "Numbers" has no label key: its row keeps the label of the row built before it.
    EXPECT_EQ(Caption(Row("Counting")), LocalisationHandler::Localise("Learning_Subjects_KEY_GEOMETRY"));
    const std::vector<std::pair<std::string, int>> stars = {{"Addition", 3}, {"Shapes", 2}, {"Counting", 1}, {"Weather", 0}};
    for (const auto& [key, count] : stars) EXPECT_EQ(Stars(Row(key)), count) << key;
    EXPECT_EQ(Find(Row("Shapes"), "ProgressText")->GetComponent<engine::Text>()->GetText(), "3 / 5");
    auto* bar = dynamic_cast<engine::RectTransform*>(Find(Row("Shapes"), "Progress")->GetTransform());
    EXPECT_FLOAT_EQ(bar->GetRect().width, 0.6f * 400);
    EXPECT_TRUE(Find(Row("Shapes"), "Progress")->GetComponent<engine::Mask>()->IsEnabled());
    EXPECT_FALSE(ImageOn(Row("Weather"), "StarBackground"));
    EXPECT_FALSE(ImageOn(Row("Addition"), "LoadImage")) << "statistics arrived";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TovanaStatsDownloadedFirstTime", 0), 1);
}

TEST_F(OlderChooser, LevelsViewOrdersRangesAroundTheLevelsAndOpensALevelIntoSubtopics) {
    source->operations = {Op("Addition", "Addition", 2, 4)};
    ShowTopicsWithStats();
    OpenAddition();
    EXPECT_TRUE(dashboard->_levelsTop->IsActiveSelf());
    EXPECT_FALSE(dashboard->_topicsTop->IsActiveSelf());
    EXPECT_EQ(dashboard->_topicName, "Addition");
    ASSERT_EQ(Keys(), (std::vector<std::string>{"1", "4", "5", "6"}));
    const std::string level = LocalisationHandler::Localise("KEY_LEVEL");
    EXPECT_EQ(Caption(Row("1")), level + " 1 - 3");
    EXPECT_EQ(Caption(Row("4")), level + " 4");
    EXPECT_FALSE(Row("1")->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_TRUE(Row("4")->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_FALSE(Row("6")->GetComponent<engine::Button>()->IsInteractable());
    auto* header = dynamic_cast<engine::RectTransform*>(dashboard->_levelsTop->GetTransform()->Find("Progress"));
    EXPECT_FLOAT_EQ(header->GetRect().width, 0.5f * 500) << "the header shows the topic's share";

    RunUntil([&] { return !dashboard->_levels.empty(); });
    Tap(Row("4"));
    ASSERT_EQ(Keys(), (std::vector<std::string>{"1", "4", "Carry", "Pairs", "5", "6"}));
    EXPECT_TRUE(ImageOn(Row("4"), "Outline"));
    EXPECT_EQ(Stars(Row("4")), 3);
    EXPECT_EQ(Stars(Row("5")), 1);
    EXPECT_EQ(Stars(Row("Carry")), 3);
    EXPECT_EQ(Stars(Row("Pairs")), 0) << "four answers earn no star whatever the share";

    Tap(Row("5"));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "4", "5", "Tens", "6"}));
    EXPECT_FALSE(ImageOn(Row("4"), "Outline"));
    EXPECT_EQ(Stars(Row("Tens")), 1) << "59.9 % is below the second star";
    Tap(Row("5"));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "4", "5", "6"})) << "the open level closes";
    EXPECT_EQ(dashboard->_levelName, "");

    dashboard->TopicBack();
    EXPECT_EQ(Keys(), (std::vector<std::string>{LocalisationHandler::Localise("KEY_STARTHERE"), "Addition"}));
    EXPECT_TRUE(dashboard->_topicsTop->IsActiveSelf());
}

TEST_F(OlderChooser, ChosenSubtopicIsKeptAndPlayedThroughTheBackend) {
    ShowDashboard();
    source->operations = {Op("Addition", "Addition", 2, 4)};
    ShowTopicsWithStats();
    OpenAddition();
    Tap(Row("4"));
    auto* toggle = Find(Row("Carry"), "Toggle")->GetComponent<engine::Toggle>();
    toggle->SetIsOn(true);
    EXPECT_EQ(dashboard->_subtopicId, "s-carry");
    EXPECT_EQ(dashboard->_selectedLevelNumber, "4");
    EXPECT_TRUE(dashboard->_startPlayButton->IsInteractable());
    EXPECT_FALSE(TovanaQuestionsBase::RandomTopics);

    // Built again, the chosen subtopic's toggle comes on by itself and the choice is remembered.
    Tap(Row("4"));
    Tap(Row("4"));
    EXPECT_TRUE(Find(Row("Carry"), "Toggle")->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_FALSE(Find(Row("Pairs"), "Toggle")->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_EQ(engine::PlayerPrefs::GetString("SelecteLevelNum", ""), "4");
    EXPECT_EQ(engine::PlayerPrefs::GetString("SelectedLevelName", ""), "Addition");

    ui->savedID = "st-add-10";
    engine::GameObject* panel = rt.Scene().Object("Home/MathPanel");
    dashboard->StartPlay();
    EXPECT_TRUE(overlay->shown);
    RunUntil([&] { return !panel->IsActiveSelf(); });
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_FALSE(overlay->shown);
    ASSERT_EQ(Count("PUT", "/apis/userservice/v1/player/subtopic"), 1);
    EXPECT_NE(server.RequestLog().back().body.find("st-add-10"), std::string::npos);
    EXPECT_TRUE(controller->Called("DestroyandLoadQuestionsPanel math"));
    EXPECT_EQ(hub->Count("ZaroRur_okBtnClk"), 1);
    EXPECT_EQ(hub->Count("HomeScreen_parentsReached"), 1);
    EXPECT_TRUE(dashboard->_topicsTop->IsActiveSelf());
    EXPECT_FALSE(dashboard->_levelsTop->IsActiveSelf());
}

TEST_F(OlderChooser, StartHereAndHomePlayTheCurrentSubtopic) {
    ShowDashboard();
    ShowTopicsWithStats();  // no topics: only the "start here" row
    ASSERT_EQ(Keys().size(), 1u);
    const std::string current = facade->GetCurrentPlayerSubtopicID();
    for (bool home : {false, true}) {
        SCOPED_TRACE(home ? "home" : "start here");
        server.ClearRequestLog();
        rt.Scene().Object("Home/MathPanel")->SetActive(true);
        rt.Scene().Object("Home/ParentScreen")->SetActive(true);
        rt.Scene().Object("Home/Kids")->SetActive(false);
        ui->savedID = home ? "st-add-10" : "";
        if (home) {
            dashboard->Home();
        } else {
            Tap(Rows().front());
            EXPECT_TRUE(TovanaQuestionsBase::RandomTopics);
        }
        RunUntil([&] { return Count("PUT", "/apis/userservice/v1/player/subtopic") == 1 && !overlay->shown; });
        ASSERT_EQ(Count("PUT", "/apis/userservice/v1/player/subtopic"), 1);
        ASSERT_FALSE(current.empty());
        EXPECT_NE(server.RequestLog().back().body.find("\"" + current + "\""), std::string::npos);
        EXPECT_FALSE(rt.Scene().Object("Home/MathPanel")->IsActiveSelf());
        EXPECT_FALSE(rt.Scene().Object("Home/ParentScreen")->IsActiveSelf()) << "play ends on the home screen";
        EXPECT_TRUE(rt.Scene().Object("Home/Kids")->IsActiveSelf());
        EXPECT_FALSE(dashboard->homeBtnCLick);
    }
    EXPECT_EQ(hub->Count("ZaroRur_backUpdateBtnClk"), 1);
}

TEST_F(OlderChooser, ProgrammingPlayerProgressFollowsItsLevel) {
    Player coder;
    coder.id = "p7";
    coder.Subject = Subject::SubjectType::Programming;
    source->player = coder;
    source->operations = {Op("Move", "Move The Character", 3, 5)};
    source->levels = {Level{1, 0, {}, true}, Level{2, 0, {}, true}, Level{3, 0, {}, true}};
    source->higher = {LevelRange{2, 21, 25}};
    for (int level : {1, 11, 20}) {
        SCOPED_TRACE(level);
        engine::PlayerPrefs::SetInt("tovana_CurrentProgrammingLevel" + coder.id, level);
        dashboard->_mainTopics.clear();
        ShowTopicsWithStats();
        EXPECT_EQ(Keys(), (std::vector<std::string>{"Move"})) << "no start-here row for a programming player";
        EXPECT_EQ(Stars(Row("Move")), level == 1 ? 0 : level == 11 ? 1 : 3);
        Tap(Row("Move"));
        EXPECT_EQ(Keys(), level == 20 ? (std::vector<std::string>{"1", "3"}) : (std::vector<std::string>{"1", "3", "21"}));
        EXPECT_FALSE(Row("1")->GetComponent<engine::Button>()->IsInteractable());
        EXPECT_TRUE(Row("3")->GetComponent<engine::Button>()->IsInteractable());
        auto* header = dynamic_cast<engine::RectTransform*>(dashboard->_levelsTop->GetTransform()->Find("Progress"));
        EXPECT_FLOAT_EQ(header->GetRect().width, float(level - 1) / 20 * 500);
        dashboard->TopicBack();
    }
}

// A fetch overtaken by a newer one: its late answer is dropped and the newer lists stay.
TEST_F(OlderChooser, OvertakenStatisticsFetchChangesNothing) {
    std::promise<void> release;
    auto slow = std::make_shared<ScriptedSource>();
    slow->operations = {Op("Addition", "Addition", 1, 5)};
    slow->gate = release.get_future().share();
    OlderStatistics::SetCurrent(slow);
    dashboard->NewGradeShowTopics();
    source->operations = {Op("Addition", "Addition", 5, 5)};
    OlderStatistics::SetCurrent(source);
    dashboard->NewGradeShowTopics();
    RunUntil([&] { return !dashboard->_mainTopics.empty(); });
    ASSERT_EQ(dashboard->_mainTopics.size(), 1u);
    EXPECT_EQ(Stars(Row("Addition")), 3);

    release.set_value();
    RunUntil([&] { return slow->statsAnswers == 1; }, 30);
    ASSERT_EQ(slow->statsAnswers, 1);
    EXPECT_EQ(dashboard->_mainTopics.front().LevelsCovered, 5);
    EXPECT_EQ(Stars(Row("Addition")), 3);
    EXPECT_EQ(Find(Row("Addition"), "ProgressText")->GetComponent<engine::Text>()->GetText(), "5 / 5");
}

TEST_F(OlderChooser, FailedStatisticsFetchKeepsTheListsAndSaysWhy) {
    source->operations = {Op("Addition", "Addition", 4, 5)};
    ShowTopicsWithStats();
    ASSERT_EQ(Stars(Row("Addition")), 3);
    source->operations = {Op("Addition", "Addition", 1, 5)};
    source->throws = true;
    const int before = source->statsAnswers;
    dashboard->StartCoroutine(dashboard->FetchStats());
    RunUntil([&] { return source->statsAnswers > before; }, 12);
    EXPECT_EQ(dashboard->_mainTopics.front().LevelsCovered, 4);
    EXPECT_EQ(Stars(Row("Addition")), 3);
    bool logged = false;
    for (const auto& e : engine::Debug::Entries())
        logged |= e.text.find("Error in FillStatsForCurrentTopics: store unreadable") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
