// Question batches from the local backend's bank, a batch with a bad question, the finished-question
// timing and the programming tutorial table.
#include "tests/platform_client/services/BackendFixture.h"

#include "platform_client/entities/RequestBodies.h"
#include "platform_client/requests/PlayerManager.h"
#include "platform_client/requests/QuestionInterface.h"
#include "platform_client/requests/UserManager.h"

#include "engine/core/Time.h"

namespace {

using namespace client2_test;

// Every key the backend sent is in what we read, with the same value (records also write their defaults,
// so only the sent keys are compared).
void ExpectCovers(const OrderedJson& sent, const OrderedJson& read, const std::string& path) {
    if (sent.is_object()) {
        ASSERT_TRUE(read.is_object()) << path;
        for (auto it = sent.begin(); it != sent.end(); ++it) {
            ASSERT_TRUE(read.contains(it.key())) << path << "." << it.key() << " not read";
            ExpectCovers(it.value(), read[it.key()], path + "." + it.key());
        }
    } else if (sent.is_array()) {
        ASSERT_TRUE(read.is_array()) << path;
        ASSERT_EQ(sent.size(), read.size()) << path;
        for (size_t i = 0; i < sent.size(); ++i) ExpectCovers(sent[i], read[i], path + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(sent, read) << path;
    }
}

class QuestionService : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        QuestionManager::Instance() = QuestionManager{};
    }

    // A new account and child profile; returns the question batch answer text.
    std::string FetchBatch() {
        TovanaUserAPIBodyDTO user;
        user.email = "grown.up@example.org";
        user.language = "en_us";
        EXPECT_EQ(Send(UserManager::Instance().CreateUser(user), SdkEntities::USER, true).successes, 1);
        token = facade->GetAuthToken();
        TovanaPlayerCreateBody kid;
        kid.nickname = "Mia";
        kid.grade = 1;
        kid.subject = "math";
        kid.language = "en_us";
        Outcome created = Send(PlayerManager::Instance().CreatePlayer(kid, token), SdkEntities::PLAYER);
        EXPECT_EQ(created.successes, 1) << created.text;
        MathstemplateTempObj body;
        body.subject = "math";
        body.grade = 1;
        body.language = "en_us";
        body.player_id = std::to_string(RecordJson::ReadMapped<Player40>(created.text).Id);
        Outcome batch = Send(QuestionManager::Instance().GetMathTemplateData(body, token), SdkEntities::MATH_TEMPLATES);
        EXPECT_EQ(batch.successes, 1) << batch.text;
        return batch.text;
    }

    std::string token;
};

TEST_F(QuestionService, BatchFromTheBankReadsEveryField) {
    const std::string text = FetchBatch();
    const OrderedJson sent = OrderedJson::parse(text);
    ASSERT_FALSE(sent.at("Question").empty());

    std::optional<QuestiondataObject> delivered;
    QuestionManager::Instance().CachedMathTemplateQuestions(text, [&](const QuestiondataObject& b) { delivered = b; });
    ASSERT_TRUE(delivered.has_value());
    ExpectCovers(sent, RecordJson::ToJson(*delivered), "batch");
    ASSERT_TRUE(QuestionManager::Instance().mathTemplate.has_value());
    EXPECT_EQ(QuestionManager::Instance().mathTemplate->SubTopicID, delivered->SubTopicID);
    // The facade's cache slot holds the same batch.
    ASSERT_TRUE(facade->mathTemplateQuestionData.has_value());
    ExpectCovers(sent, RecordJson::ToJson(*facade->mathTemplateQuestionData), "cache");
}

TEST_F(QuestionService, BadQuestionIsReportedAndTheRestReads) {
    OrderedJson batch = OrderedJson::parse(FetchBatch());
    ASSERT_GE(batch["Question"].size(), 3u);
    const std::string firstId = batch["Question"][0]["QuestionID"], lastId = batch["Question"][2]["QuestionID"];
    batch["Question"][1]["QuestionSequence"] = "second";
    engine::Debug::ClearEntries();

    QuestiondataObject read = QuestionManager::ReadQuestionBatch(batch.dump());
    ASSERT_EQ(read.Question.size(), batch["Question"].size() - 1);
    EXPECT_EQ(read.Question[0].QuestionID, firstId);
    EXPECT_EQ(read.Question[1].QuestionID, lastId);
    EXPECT_EQ(read.SubTopicID, batch["SubTopicID"]);
    EXPECT_TRUE(rt.HasLog("Question 1 of the batch left out: Question[1].QuestionSequence: expected a number",
                          engine::LogSeverity::Error))
        << rt.LogText();
}

TEST_F(QuestionService, BatchesThatCannotBeReadAreRejectedWhole) {
    struct Row {
        const char* name;
        const char* text;
    };
    const Row rows[] = {
        {"NotJson", "{"},
        {"QuestionsNotAList", R"({"Question": {"QuestionID": "q"}, "Topic": "t"})"},
        {"EveryQuestionBad", R"({"Question": [{"IsTutorial": "yes"}, 7], "Topic": "t"})"},
        {"BadBatchField", R"({"Question": [], "Grade": "one"})"},
    };
    auto& manager = QuestionManager::Instance();
    manager.mathTemplate = QuestiondataObject{};
    manager.mathTemplate->Topic = "kept";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int calls = 0;
        EXPECT_THROW(manager.CachedMathTemplateQuestions(row.text, [&](const QuestiondataObject&) { ++calls; }),
                     JsonReadError);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(manager.mathTemplate->Topic, "kept");
    }
}

TEST_F(QuestionService, FinishedQuestionHalfASecondAfterEachCall) {
    QuestionInterface::ResetStatics();
    QuestionInterface::CreateInstance(root);
    QuestionInterface* questions = QuestionInterface::GetInstance();
    ASSERT_NE(questions, nullptr);
    std::vector<std::pair<float, bool>> raised;
    questions->FinishedQuestion.Add([&](bool correct) { raised.emplace_back(engine::Time::GetTime(), correct); });

    const float start = engine::Time::GetTime();
    questions->DelayFinishedQuestion4(true);
    rt.Step(0.2f);
    questions->DelayFinishedQuestion4(false);
    rt.Step(0.25f);
    EXPECT_TRUE(raised.empty());
    rt.Step(0.1f);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_TRUE(raised[0].second);
    EXPECT_NEAR(raised[0].first - start, 0.5f, 0.021f);
    rt.Step(0.2f);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_FALSE(raised[1].second);
    EXPECT_NEAR(raised[1].first - start, 0.7f, 0.021f);
}

TEST(QuestionTutorials, ProgrammingLevelsPickTheirTutorial) {
    using T = TutorialIds::TutorialId;
    using S = Subject::SubjectType;
    struct Row {
        int level;
        S subject;
        T expected;
    };
    const Row rows[] = {{1, S::Programming, T::BirdsEyeLevelOne}, {4, S::Programming, T::DeleteButton},
                        {9, S::Programming, T::BirdsEyeHybrid},   {12, S::Programming, T::TurnsHybrid},
                        {14, S::Programming, T::BirdsEyeText},    {15, S::Programming, T::BirdsEyeTurns},
                        {17, S::Programming, T::BirdsEyeIndex},   {20, S::Programming, T::BirdsEyeTurns},
                        {0, S::Programming, T::None},             {21, S::Programming, T::None},
                        {4, S::Math, T::None},                    {17, S::PreSchool, T::None}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(QuestionManager::GetTutorialId(row.level, row.subject), row.expected);
    }
    Player player;
    QuestionManager::MarkTutorialAsSeenByPlayer(T::DeleteButton, player);
    QuestionManager::MarkTutorialAsSeenByPlayer(T::DeleteButton, player);
    EXPECT_EQ(player.TutorialIds.size(), 2u);
    EXPECT_TRUE(QuestionManager::HasPlayerSeenTutorial(T::DeleteButton, player));
    EXPECT_FALSE(QuestionManager::HasPlayerSeenTutorial(T::BirdsEyeText, player));
}

}  // namespace
