#include "BackendFixture.h"

namespace {
const nlohmann::json kBatch = {{"subject", "math"}, {"grade", 1}, {"language", "en_us"}};
}

TEST_F(BackendTest, BatchServesTheCurrentSubtopicAndMovesOnWithAnswers) {
    auto a = Register("batch@example.com");
    int64_t pid = CreatePlayer(a, "Ivy");
    json body = kBatch;
    body["player_id"] = std::to_string(pid);
    auto r = Send("POST", "/apis/productservice/v2/question?l=en_us&gameid=g&version=6.0&platform=Android&sessionID=s", body, Auth(a));
    ASSERT_EQ(r->status, 200) << r->body;
    auto batch = Json(r);
    EXPECT_EQ(batch["SubTopicID"], "st-add-10");
    EXPECT_EQ(batch["TopicID"], "topic-addition");
    EXPECT_EQ(batch["SubTopicSequence"], 1);
    ASSERT_EQ(batch["Question"].size(), 3u) << "a new player's session length";
    EXPECT_EQ(batch["TaskCount"], 3);
    EXPECT_EQ(batch["Question"][0]["QuestionSequence"], 1);
    EXPECT_EQ(batch["Question"][2]["QuestionSequence"], 3);
    std::string first = batch["Question"][0]["QuestionID"];
    EXPECT_TRUE(batch["Question"][0]["QuestionSound"].get<std::string>().rfind(server_->Origin(), 0) == 0);

    // Two answers later the next batch starts two questions further on.
    for (int i = 0; i < 2; ++i) {
        auto s = Send("POST", "/apis/productservice/v2/solution?l=en_us",
                      json{{"player_id", std::to_string(pid)}, {"question_id", batch["Question"][i]["QuestionID"]},
                           {"subtopic_id", "st-add-10"}, {"topic_id", "topic-addition"}, {"foundational_subtopic", ""},
                           {"grade", 1}, {"language", "en_us"}, {"subject", "math"}, {"subtopic_sequence", 1},
                           {"difficulty_level", "easy"}, {"mode", "compulsory"}, {"attempts", 1}, {"sdk_version", "6.0"},
                           {"session_id", "s"}, {"category", ""}, {"platform", "Android"}, {"answer_time", 2.5},
                           {"answer", 1}, {"game", "hospital"}, {"task_count", 3}, {"question_sequence", i + 1}},
                      Auth(a));
        ASSERT_EQ(s->status, 200) << s->body;
    }
    auto next = Json(Send("POST", "/apis/productservice/v2/question", body, Auth(a)));
    EXPECT_EQ(next["Question"][0]["QuestionID"], batch["Question"][2]["QuestionID"]);
    EXPECT_NE(next["Question"][0]["QuestionID"], first);
}

// Questions no template of the game can answer stay in the bank for the tests that ask for them, and are
// handed out to nobody else: batch after batch over the whole bank, and in the subtopic's question set.
TEST_F(BackendTest, TestOnlyQuestionsAreHandedOutOnlyWhenAsked) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked" : "not asked");
        tweak_ = [asked](backend::ServerOptions& o) { o.testOnlyQuestions = asked; };
        Boot();
        auto a = Register("bank@example.com");
        const int64_t pid = CreatePlayer(a, "Bo");
        ASSERT_EQ(Send("PUT", "/apis/userservice/v1/question/frequency", json{{"id", pid}, {"question_per_session", 50}}, Auth(a))->status, 200);
        json body = kBatch;
        body["player_id"] = pid;
        int patterns = 0;
        const json batch = Json(Send("POST", "/apis/productservice/v2/question", body, Auth(a)));
        for (const auto& q : batch["Question"]) patterns += q["SdkTemplateIndentifier"] == "ColorPattern";
        const json set = Json(Send("POST", "/apis/productservice/v1/question", json{{"subtopic_id", "st-add-10"}}, Auth(a)));
        for (const auto& text : set["templates"]) patterns += text["text"].get<std::string>().rfind("Colour the pattern", 0) == 0;
        EXPECT_EQ(patterns, asked ? 2 : 0);
    }
}

TEST_F(BackendTest, StatisticsAreComputedFromStoredSolutions) {
    auto a = Register("stats@example.com");
    int64_t pid = CreatePlayer(a, "Max");
    auto submit = [&](const std::string& subject, int answer) {
        auto r = Send("POST", "/apis/productservice/v2/solution",
                      json{{"player_id", std::to_string(pid)}, {"question_id", "q"}, {"subtopic_id", "st-add-10"},
                           {"subject", subject}, {"answer_time", 1.0}, {"attempts", 1}, {"answer", answer}},
                      Auth(a));
        ASSERT_EQ(r->status, 200) << r->body;
    };
    auto stats = [&] {
        return Json(Get("/apis/productservice/v1/statistics?playerId=" + std::to_string(pid) +
                            "&l=en_us&gameid=g&version=6.0&platform=Android&appsgroup=False&did=",
                        Auth(a)));
    };
    EXPECT_EQ(stats(), json({{"subjectStat", json::array()}, {"weekStat", json::array()}}));
    submit("math", 1);
    submit("math", 1);
    submit("math", 0);
    now_ += 7 * 24 * 3600;
    auto login = Send("POST", "/apis/userservice/v1/login", json{{"email", a.email}, {"password", a.passkey}});
    a.access = login->get_header_value("auth_token");  // a week outlives the access token
    submit("math", 0);
    submit("preschool", 1);
    auto s = stats();
    ASSERT_EQ(s["subjectStat"].size(), 2u);
    EXPECT_EQ(s["subjectStat"][0], json({{"subject", "math"}, {"amount", 4}, {"correct", 50}}));
    EXPECT_EQ(s["subjectStat"][1], json({{"subject", "preschool"}, {"amount", 1}, {"correct", 100}}));
    ASSERT_EQ(s["weekStat"].size(), 2u);
    EXPECT_EQ(s["weekStat"][0]["correct"], 66) << "2 of 3 right, truncated";
    EXPECT_EQ(s["weekStat"][1]["correct"], 50);
    EXPECT_EQ(s["weekStat"][1]["week"].get<int>(), s["weekStat"][0]["week"].get<int>() + 1);
}

TEST_F(BackendTest, PreschoolSolutionsFeedTheTracingProgression) {
    auto a = Register("trace@example.com");
    int64_t pid = CreatePlayer(a, "Ola", "preschool");
    for (const char* ch : {"B", "A", "B"}) {
        auto r = Send("POST", "/apis/productservice/v1/toddler/solution?l=en_us",
                      json{{"subject", "preschool"}, {"sub_subject", "ABC"}, {"character", ch}, {"player_id", std::to_string(pid)},
                           {"user_id", std::to_string(a.id)}, {"game_id", "hospital"}, {"language", "en_us"}},
                      Auth(a));
        ASSERT_EQ(r->status, 200) << r->body;
    }
    auto r = Send("POST", "/apis/productservice/v1/tracing/progression", json{{"subject", "preschool"}, {"playerID", std::to_string(pid)}}, Auth(a));
    ASSERT_EQ(r->status, 200);
    auto list = Json(r);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["SubSubject"], "ABC");
    EXPECT_EQ(list[0]["LastSubmitted"], "B");
    EXPECT_EQ(list[0]["Played"]["B"]["count"], 2);
    EXPECT_EQ(list[0]["Played"]["A"]["objectName"], "apple");
    EXPECT_FALSE(list[0]["Played"].contains("C"));
    EXPECT_EQ(list[1]["SubSubject"], "123");
    EXPECT_EQ(list[1]["LastSubmitted"], "");
    EXPECT_TRUE(list[1]["Played"].empty());
}

TEST_F(BackendTest, ProgressionAndSubtopicQuestionSetsComeFromTheBank) {
    auto a = Register("prog@example.com");
    auto r = Send("POST", "/apis/productservice/v1/question/progression?l=en_us", json{{"subject", "math"}, {"grade", 2}, {"language", "en_us"}}, Auth(a));
    ASSERT_EQ(r->status, 200);
    auto list = Json(r)["questionprogressionlist"];
    ASSERT_EQ(list.size(), 3u);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]["sequence"], i + 1);
    EXPECT_EQ(list[2]["subtopic_id"], "st-sub-10");
    EXPECT_EQ(list[0]["grade"], 2);

    r = Send("POST", "/apis/productservice/v1/question?l=en_us", json{{"subtopic_id", "st-add-20"}}, Auth(a));
    ASSERT_EQ(r->status, 200);
    auto set = Json(r);
    EXPECT_EQ(set["subtopic"]["name"], "Add within 20");
    ASSERT_FALSE(set["qList"].empty());
    EXPECT_EQ(set["qList"][0]["answer"], json({0})) << "index of the right option";
    EXPECT_EQ(Send("POST", "/apis/productservice/v1/question", json{{"subtopic_id", "nope"}}, Auth(a))->status, 404);
}

TEST_F(BackendTest, OlderActionsCheckTheAccountHeadersAndSummariseAnswers) {
    auto a = Register("legacy@example.com");
    int64_t pid = CreatePlayer(a, "Old");
    for (int answer : {1, 0, 1, 1}) {
        Send("POST", "/apis/productservice/v2/solution",
             json{{"player_id", std::to_string(pid)}, {"question_id", "q"}, {"subtopic_id", "st-add-10"}, {"subject", "math"},
                  {"grade", 1}, {"answer", answer}},
             Auth(a));
    }
    const httplib::Headers legacy = {{"Authorization", "local-password"}, {"Account", "local-account"}};
    httplib::Headers own = legacy;
    own.emplace("auth_token", a.access);
    auto stat = [&](const httplib::Headers& h) {
        return Send("POST", "/v1.8/test/stats/getstat", json{{"playerId", std::to_string(pid)}, {"subject", "math"}}, h);
    };
    auto denied = stat({{"Authorization", "guess"}, {"Account", "local-account"}});
    EXPECT_EQ(denied->status, 401);
    EXPECT_TRUE(Json(denied).contains("message"));

    auto r = stat(own);
    ASSERT_EQ(r->status, 200) << r->body;
    auto tree = Json(r);
    ASSERT_EQ(tree["subjects"].size(), 1u);
    EXPECT_EQ(tree["subjects"][0], json({{"subject", "math"}, {"correct", 75.0}, {"amount", 4}}));
    EXPECT_EQ(tree["summary"][0]["answersCount"], 4);
    ASSERT_EQ(tree["operations"].size(), 2u);
    EXPECT_EQ(tree["operations"][0]["operation"], "Addition");
    EXPECT_EQ(tree["operations"][0]["levelsCovered"], 1);
    EXPECT_EQ(tree["operations"][0]["totalLevelsCount"], 2);
    EXPECT_EQ(tree["operations"][0]["levels"][0], json({{"level", 1}, {"correctAnswersPercent", 75.0}}));

    auto c = Client();
    auto prog = c.Get("/apis/v2.0/question/progression?grade=1&subject=math&language=en_us", legacy);
    ASSERT_EQ(prog->status, 200);
    EXPECT_EQ(Json(prog)[1], json({{"subtopic_id", "st-add-20"}, {"name", "Add within 20"}, {"sequence", "2"}}));
    EXPECT_EQ(c.Get("/v1.8/test/settings/gamejson?gameId=g&jsonName=..%2Fconfig", legacy)->status, 400);
    EXPECT_EQ(c.Get("/v1.8/test/settings/gamejson?gameId=g&jsonName=missing", legacy)->status, 404);
}
