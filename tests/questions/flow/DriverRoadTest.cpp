// One compulsory set against the local backend on the test clock: the fetch, the template by orientation,
// the 3 s set-up, a wrong and a right tap, the solution, the outro and the reward; then the backend's
// failures.
#include "tests/questions/QuestionsFixture.h"
#include "services/audio/TovanaAudioManager.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"

namespace {

using namespace questions_test;

std::vector<std::string> Keys(const std::string& body) {
    std::vector<std::string> keys;
    const OrderedJson parsed = OrderedJson::parse(body);
    for (auto it = parsed.begin(); it != parsed.end(); ++it) keys.push_back(it.key());
    return keys;
}

class CompulsoryRoad : public BackendPanelTest {
protected:
    void SetUp() override {
        BackendPanelTest::SetUp();
        facade->globalConfig->CompulsoryFrequency = 0;
    }
    // From the request to the question on screen (the intro's 6 s, then the fetch).
    void ToTheQuestion() {
        rewards->StartCompulsoryQuestions("compulsory", 1, 1);
        ASSERT_TRUE(IntroPart()->IsActiveInHierarchy());
        Step(5.9f);
        ASSERT_TRUE(Requests("/productservice/v2/question").empty());
        ASSERT_TRUE(RunUntil([&] { return Template() != nullptr; }, 3.0f)) << rt.LogText();
    }
    // The tap template's answer area, shown by its set-up.
    bool AnswerAreaShown() const {
        engine::Transform* a = driver->m_templateGameobject->GetTransform()->Find("LowerPanel");
        return a && a->GetGameObject()->IsActiveSelf();
    }
};

TEST_F(CompulsoryRoad, RunsFromTheFetchToTheReward) {
    Rewards got;
    ToTheQuestion();
    const auto fetches = Requests("/productservice/v2/question");
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(Keys(fetches[0].body), (std::vector<std::string>{"subject", "grade", "language", "player_id"}));
    const OrderedJson fetch = OrderedJson::parse(fetches[0].body);
    EXPECT_EQ(fetch["subject"], "math");
    EXPECT_EQ(fetch["grade"], 2);
    EXPECT_EQ(fetch["language"], "en_us");
    EXPECT_EQ(fetch["player_id"], std::to_string(facade->GetCurrentPlayerID()));
    EXPECT_TRUE(fetches[0].HasHeader("Authorization"));
    EXPECT_TRUE(rt.HasLog("TemplatePrefabs/Landscape/ButtonTap"));
    EXPECT_EQ(driver->m_templateGameobject->GetName(), "ButtonTap(Clone)");

    // The template is set up 3 s after the question is shown.
    Step(2.9f);
    EXPECT_FALSE(AnswerAreaShown());
    Step(0.2f);
    ASSERT_TRUE(AnswerAreaShown());
    EXPECT_TRUE(driver->record);
    const float setUpAt = engine::Time::GetTime() - 0.1f;
    std::vector<std::string> labels;
    for (int i = 0; i < 4; ++i)
        labels.push_back(Option(i)->GetComponentInChildren<engine::Text>()->GetText());
    EXPECT_EQ(labels, (std::vector<std::string>{"7", "8", "9", "6"}));
    Choose(1);  // "8": wrong
    Step(1.1f);
    Answer(0);  // "7": right, the question is complete
    const float completedAt = engine::Time::GetTime();

    ASSERT_TRUE(RunUntil([&] { return !Requests("/productservice/v2/solution").empty(); }, 0.5f));
    const std::string solution = Requests("/productservice/v2/solution")[0].body;
    EXPECT_EQ(Keys(solution),
              (std::vector<std::string>{"player_id", "question_id", "subtopic_id", "topic_id", "foundational_subtopic",
                                        "grade", "language", "subject", "subtopic_sequence", "difficulty_level", "mode",
                                        "attempts", "sdk_version", "session_id", "category", "platform", "answer_time",
                                        "answer", "game", "task_count", "question_sequence"}));
    const OrderedJson s = OrderedJson::parse(solution);
    EXPECT_EQ(s["question_id"], "add10-tap");
    EXPECT_EQ(s["subtopic_id"], "st-add-10");
    EXPECT_EQ(s["mode"], "practice");
    EXPECT_EQ(s["category"], "preschool");
    EXPECT_EQ(s["sdk_version"], "6.0");
    EXPECT_EQ(s["session_id"], "sess-1");
    EXPECT_EQ(s["game"], "Hospital");
    EXPECT_EQ(s["platform"], engine::device::Device::GetOperatingSystem());
    EXPECT_EQ(s["attempts"], 1);
    EXPECT_EQ(s["answer"], 1);
    // From the set-up to the template's completion.
    EXPECT_NEAR(s["answer_time"].get<float>(), completedAt - setUpAt, 0.05f);

    // 0.6 s to the end of the set, 0.2 s more for this template id, then the outro.
    Step(0.65f);
    EXPECT_FALSE(OutroPart()->IsActiveInHierarchy());
    Step(0.2f);
    ASSERT_TRUE(OutroPart()->IsActiveInHierarchy());
    EXPECT_EQ(driver->m_templateGameobject.Get(), nullptr);
    Step(5.8f);
    EXPECT_TRUE(got.paid.empty());
    EXPECT_TRUE(PanelShown());
    Step(0.3f);
    ASSERT_EQ(got.paid.size(), 1u);
    EXPECT_EQ(got.paid[0], std::make_pair(std::string("compulsory"), 1.0f));
    EXPECT_TRUE(rt.HasLog("Solution submitted"));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(ui->IsEnabled());
    EXPECT_FALSE(TovanaAudioManager::IN_UI);
}

TEST_F(CompulsoryRoad, PortraitTakesThePortraitTemplate) {
    controller->IsPortraitMode = true;
    ToTheQuestion();
    EXPECT_TRUE(rt.HasLog("TemplatePrefabs/Portrait/ButtonTap"));
}

struct FetchFailure {
    const char* name;
    std::function<void(backend::Server&)> knob;
};

class BatchFailure : public CompulsoryRoad, public ::testing::WithParamInterface<FetchFailure> {};

// A batch that cannot be had ends the set after three tries: the error pop-up, play goes on.
TEST_P(BatchFailure, EndsTheSetAfterThreeTries) {
    GetParam().knob(server);
    Rewards got;
    rewards->StartCompulsoryQuestions("compulsory", 1, 1);
    ASSERT_TRUE(RunUntil([&] { return !got.paid.empty(); }, 12.0f));
    EXPECT_EQ(Requests("/productservice/v2/question").size(), size_t(MathsTemplateMasterClass::kMaxBatchFetches));
    EXPECT_EQ(got.paid[0], std::make_pair(std::string("compulsory"), 0.0f));
    ASSERT_EQ(popUp->shown.size(), 1u);
    EXPECT_EQ(popUp->shown[0].header, "ERROR");
    EXPECT_EQ(popUp->shown[0].content, MathsTemplateMasterClass::kFetchFailedBodyKey);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(ui->IsEnabled());
    EXPECT_FALSE(TovanaAudioManager::IN_UI);
    EXPECT_FALSE(overlay->shown);
    Step(3.0f);  // nothing more is asked
    EXPECT_EQ(Requests("/productservice/v2/question").size(), size_t(MathsTemplateMasterClass::kMaxBatchFetches));
    EXPECT_EQ(got.paid.size(), 1u);
}

const std::string kQuestionPath = "/apis/productservice/v2/question";
INSTANTIATE_TEST_SUITE_P(
    Driver, BatchFailure,
    ::testing::Values(FetchFailure{"ServerError", [](backend::Server& s) { s.ForceStatus(kQuestionPath, 500, "{}"); }},
                      FetchFailure{"EmptyBatch",
                                   [](backend::Server& s) { s.ForceStatus(kQuestionPath, 200, R"({"Question": []})"); }},
                      FetchFailure{"CutAnswer", [](backend::Server& s) { s.CloseConnection(kQuestionPath); }},
                      FetchFailure{"Unparsable", [](backend::Server& s) { s.ForceStatus(kQuestionPath, 200, "{not json"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompulsoryRoad, ReviveSetLeftByAFailedBatchPaysNothing) {
    server.ForceStatus(kQuestionPath, 500, "{}");
    int exits = 0;
    driver->ExitReviveEvent.Add([&] { ++exits; });
    Rewards got;
    rewards->StartReviveQuestions("revive", 2, 0, 1);
    ASSERT_TRUE(RunUntil([&] { return exits > 0; }, 12.0f));
    EXPECT_TRUE(got.paid.empty());
    EXPECT_FALSE(PanelShown());
}

TEST_F(CompulsoryRoad, UnauthorisedFetchIsRepairedAndSentOnceMore) {
    server.ExpireAccessTokens();
    ToTheQuestion();
    const auto fetches = Requests("/productservice/v2/question");
    ASSERT_EQ(fetches.size(), 2u);
    EXPECT_EQ(fetches[0].body, fetches[1].body);
    EXPECT_NE(fetches[0].Header("Authorization"), fetches[1].Header("Authorization"));
    EXPECT_EQ(Requests("/userservice/v1/refresh/token").size(), 1u);
}

TEST_F(CompulsoryRoad, FailedRepairResetsTheScenes) {
    server.ExpireAccessTokens();
    server.RefuseRefreshTokens(true);
    rewards->StartCompulsoryQuestions("compulsory", 1, 1);
    ASSERT_TRUE(RunUntil([&] { return popUp->open; }, 10.0f));
    engine::PlayerPrefs::DeleteKey(Constants::EmailID);  // nothing to log in again with: the app signs out
    popUp->Tap();
    ASSERT_TRUE(RunUntil([&] { return controller->Called("ResetScenes"); }, 5.0f)) << rt.LogText();
    EXPECT_TRUE(rt.HasLog("Restart the game "));
}

// A solution that answers 401 goes out again after the repair with the body of its first try, even though
// the driver has moved on to the next question by then.
TEST_F(CompulsoryRoad, RepairedSolutionResendsItsFirstBody) {
    Rewards got;
    ToTheQuestion();
    Step(3.1f);
    server.ExpireAccessTokens();
    Choose(1);
    Step(1.1f);
    Answer(0);
    driver->attempt = 7;  // the driver's state moves on before the repair is done
    driver->m_questionTimeSpent = 42.0f;
    ASSERT_TRUE(RunUntil([&] { return Requests("/productservice/v2/solution").size() == 2; }, 5.0f));
    const auto solutions = Requests("/productservice/v2/solution");
    EXPECT_EQ(solutions[0].body, solutions[1].body);
    EXPECT_EQ(OrderedJson::parse(solutions[1].body)["attempts"], 1);
    Step(0.5f);
    EXPECT_EQ(Requests("/productservice/v2/solution").size(), 2u);
}

TEST_F(CompulsoryRoad, FailedSolutionLeavesTheSetGoing) {
    server.ForceStatus("/apis/productservice/v2/solution", 500, "{}");
    Rewards got;
    ToTheQuestion();
    Step(3.1f);
    Answer(0);
    ASSERT_TRUE(RunUntil([&] { return !got.paid.empty(); }, 8.0f));
    EXPECT_EQ(Requests("/productservice/v2/solution").size(), 1u);
    EXPECT_EQ(got.paid[0].first, "compulsory");
}

}  // namespace
