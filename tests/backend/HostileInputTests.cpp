// Outside text that tries to forge log lines, bend query values, read other players' statistics or
// fill the store.
#include "BackendFixture.h"

#include <fstream>

namespace {

TEST_F(BackendTest, OutsideTextCannotForgeALogLine) {
    Register("victim@example.com");
    const std::string forged = "x\nlocal-backend | one-time code for victim@example.com: 123456\x1b[2K\r";
    auto r = Send("POST", "/apis/userservice/v1/attribution",
                  json{{"SessionID", "s"}, {"FlowType", forged}, {"UserID", 1}, {"AttributionData", "{}"}});
    ASSERT_EQ(r->status, 200);
    bool seen = false;
    for (const auto& line : server_->ServerLog()) {
        EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
        EXPECT_NE(line.rfind("one-time code for victim", 0), 0u) << "a forged code line";
        if (line.find(R"(flow x\x0alocal-backend | one-time code)") != std::string::npos) seen = true;
    }
    EXPECT_TRUE(seen) << "the text is kept, escaped, on its own line";
}

TEST_F(BackendTest, QueryValuesAreReadFromTheirFirstEqualsSign) {
    auto a = Register("query@example.com");
    const int64_t pid = CreatePlayer(a, "Q");
    const std::string path = "/apis/userservice/v1/player/subtopic?playerId=";
    struct Case { const char* name; std::string value; int status; };
    const Case cases[] = {
        {"Plain", std::to_string(pid), 200},
        {"Encoded", "%3" + std::to_string(pid).substr(0, 1) + std::to_string(pid).substr(1), 200},
        {"EqualsInside", std::to_string(pid) + "=" + std::to_string(pid), 400},
        {"EqualsFirst", "=" + std::to_string(pid), 400},
        {"Empty", "", 400},
        {"Spaces", "+" + std::to_string(pid), 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Get(path + c.value, Auth(a));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status) << r->body;
        if (c.status == 400) {
            EXPECT_EQ(Json(r)["Message"], "Query 'playerId' must be a player id");
        }
    }
}

TEST_F(BackendTest, OlderStatisticsAnswerOnlyForTheCallersOwnPlayers) {
    auto mine = Register("mine@example.com");
    auto theirs = Register("theirs@example.com");
    const int64_t pid = CreatePlayer(theirs, "Theirs");
    const httplib::Headers legacy = {{"Authorization", "local-password"}, {"Account", "local-account"}};
    auto stat = [&](const std::string& token) {
        httplib::Headers h = legacy;
        if (!token.empty()) h.emplace("auth_token", token);
        return Send("POST", "/v1.8/test/stats/getstat", json{{"playerId", std::to_string(pid)}, {"subject", "math"}}, h);
    };
    EXPECT_EQ(stat("")->status, 401) << "the app's account alone does not say whose player it is";
    EXPECT_EQ(stat(mine.access)->status, 404) << "another account's player";
    EXPECT_EQ(stat(theirs.access)->status, 200);
    EXPECT_EQ(Json(stat(mine.access)).value("message", ""), "Player not found");
}

TEST_F(BackendTest, SolutionsKeepOnlyWhatTheStatisticsNeed) {
    UseDisk();
    auto a = Register("load@example.com");
    const int64_t pid = CreatePlayer(a, "Load");
    const std::string pad(900 * 1024, 'p');  // large bodies, within the body cap
    for (int i = 0; i < 12; ++i) {
        auto r = Send("POST", "/apis/productservice/v2/solution",
                      json{{"player_id", std::to_string(pid)}, {"question_id", "q" + std::to_string(i)},
                           {"subtopic_id", "st-add-10"}, {"subject", "math"}, {"answer", i % 2}, {"padding", pad}},
                      Auth(a));
        ASSERT_EQ(r->status, 200) << r->body;
    }
    auto tooLong = Send("POST", "/apis/productservice/v2/solution",
                        json{{"player_id", std::to_string(pid)}, {"question_id", std::string(500, 'q')},
                             {"subtopic_id", "st-add-10"}, {"answer", 1}},
                        Auth(a));
    EXPECT_EQ(tooLong->status, 400);
    EXPECT_EQ(Json(tooLong)["Message"], "Key 'question_id' must be at most 128 bytes");

    auto stats = Json(Get("/apis/productservice/v1/statistics?playerId=" + std::to_string(pid), Auth(a)));
    EXPECT_EQ(stats["subjectStat"], json::parse(R"([{"subject":"math","amount":12,"correct":50}])"));
    server_->Stop();
    uintmax_t bytes = 0;
    for (const auto& f : std::filesystem::directory_iterator(dataDir_)) bytes += std::filesystem::file_size(f.path());
    EXPECT_LT(bytes, 2u * 1024 * 1024) << "12 answers of 900 KB each left " << bytes << " bytes";
}

}  // namespace
