#include "BackendFixture.h"

TEST_F(BackendTest, PlayerRoutesChangeOnlyTheirOwnFields) {
    auto a = Register("family@example.com");
    int64_t mia = CreatePlayer(a, "Mia");
    int64_t leo = CreatePlayer(a, "Leo", "preschool");
    ASSERT_GT(leo, mia);

    auto put = [&](const std::string& path, const json& body) { return Send("PUT", path + "?language=en_us", body, Auth(a)); };
    auto r = put("/apis/userservice/v1/player", json{{"id", mia}, {"nickname", "Mia B"}, {"gender", "female"}, {"grade", 2},
                                                     {"subject", "math"}, {"avatar_name", "Dog"}, {"avatar_index", 4}});
    ASSERT_EQ(r->status, 200) << r->body;
    EXPECT_EQ(Json(r)["Nickname"], "Mia B");
    EXPECT_EQ(Json(r)["Grade"], 2);
    EXPECT_EQ(Json(r)["IdUser"], a.id);

    r = put("/apis/userservice/v1/player/language", json{{"id", mia}, {"language", "nl"}});
    EXPECT_EQ(Json(r)["Language"], "nl");
    r = put("/apis/userservice/v1/question/frequency", json{{"id", mia}, {"question_per_session", 5}});
    EXPECT_EQ(Json(r)["QuestionPerSession"], 5);
    r = put("/apis/userservice/v1/player/interest", json{{"id", mia}, {"interests", {2, 1}}});
    EXPECT_EQ(Json(r)["Interests"], json({2, 1}));
    EXPECT_EQ(put("/apis/userservice/v1/player/interest", json{{"id", mia}, {"interests", {99}}})->status, 400);

    r = Get("/apis/userservice/v1/player/subtopic?playerId=" + std::to_string(mia) + "&language=en_us", Auth(a));
    ASSERT_EQ(r->status, 200);
    EXPECT_EQ(Json(r)["Subtopic"], "st-add-10") << "a new player starts at the first subtopic";
    EXPECT_EQ(put("/apis/userservice/v1/player/subtopic", json{{"id", mia}, {"subtopic_id", "st-sub-10"}})->status, 200);
    EXPECT_EQ(put("/apis/userservice/v1/player/subtopic", json{{"id", mia}, {"subtopic_id", "nope"}})->status, 400);
    r = Get("/apis/userservice/v1/player/subtopic?playerId=" + std::to_string(mia), Auth(a));
    EXPECT_EQ(Json(r)["Subtopic"], "st-sub-10");
    EXPECT_EQ(Json(r)["topic"], "Subtraction");
    EXPECT_EQ(Json(r)["subtopic_name"], "Subtract within 10");

    EXPECT_EQ(put("/apis/userservice/v1/player/subject", json{{"id", leo}, {"subject", "math"}})->status, 200);

    r = Get("/apis/userservice/v1/player", Auth(a));
    auto players = Json(r)["players"];
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0]["Id"], mia);
    EXPECT_EQ(players[0]["Language"], "nl");
    EXPECT_EQ(players[1]["Subject"], "math");
    EXPECT_EQ(players[1]["Nickname"], "Leo");
}

TEST_F(BackendTest, AnotherAccountsPlayerIsNotFound) {
    auto a = Register("a@example.com");
    auto b = Register("b@example.com");
    int64_t pa = CreatePlayer(a, "Ann");
    struct Case { const char* name; std::string method, path; json body; };
    for (const Case& c : {Case{"update", "PUT", "/apis/userservice/v1/player", {{"id", pa}, {"nickname", "X"}}},
                          Case{"language", "PUT", "/apis/userservice/v1/player/language", {{"id", pa}, {"language", "nl"}}},
                          Case{"batch", "POST", "/apis/productservice/v2/question",
                               {{"subject", "math"}, {"grade", 1}, {"language", "en_us"}, {"player_id", std::to_string(pa)}}},
                          Case{"solution", "POST", "/apis/productservice/v2/solution",
                               {{"player_id", std::to_string(pa)}, {"question_id", "q"}, {"subtopic_id", "st-add-10"}, {"answer", 1}}}}) {
        SCOPED_TRACE(c.name);
        auto r = Send(c.method, c.path, c.body, Auth(b));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 404);
    }
    EXPECT_EQ(Get("/apis/productservice/v1/statistics?playerId=" + std::to_string(pa), Auth(b))->status, 404);
    EXPECT_EQ(Json(Get("/apis/userservice/v1/player", Auth(b)))["players"].size(), 0u);
}

TEST_F(BackendTest, PlayerCountFromTheConfigurationCapsAnAccount) {
    auto a = Register("many@example.com");
    for (int i = 0; i < 5; ++i) CreatePlayer(a, "P" + std::to_string(i));
    auto r = Send("POST", "/apis/userservice/v1/player", json{{"nickname", "Sixth"}, {"grade", 1}}, Auth(a));
    EXPECT_EQ(r->status, 400);
    EXPECT_EQ(Json(Get("/apis/userservice/v1/player", Auth(a)))["players"].size(), 5u);
}
