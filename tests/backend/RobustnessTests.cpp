/*
 * Sends the backend broken, oversized, racing and delayed requests and checks that it answers with
 * a clear status and keeps serving. The tests go through the fixture's request helpers or an
 * httplib client to server_, and one also builds a second server without the test switch. Several
 * lean on the server's request log, which has to be empty or cleared before the requests under
 * test so that entries can be counted or waited for. Knobs such as forced statuses, delays and cut
 * connections are set before the request they are meant to affect.
 */
#include "BackendFixture.h"

#include <thread>

TEST_F(BackendTest, BadInputGetsAClearStatusAndMessage) {
    auto a = Register("bad@example.com");
    // A real player id goes into the AnswerNotBinary row, so the answer value 3 is the only thing
    // wrong with that body.
    int64_t pid = CreatePlayer(a, "Kim");
    // An empty message also matches a reply without a Message key, because the check below reads
    // that key with "" as its default. BadUtf8InQuery, the one row expecting 200, relies on this.
    struct Case { const char* name; std::string method, path, body; int status; std::string message; };
    const std::string player = "/apis/userservice/v1/player";
    // Each body should break one rule, so that the expected message tells which check refused it.
    // DeepNestingInsideAString holds 100 brackets, more than the 64 levels allowed, but inside a
    // string; it must get as far as the complaint about 'grade', which shows that only real
    // nesting counts.
    const Case cases[] = {
        {"MalformedJson", "POST", player, "{\"nickname\": ", 400, "Malformed JSON body"},
        {"NotAnObject", "POST", player, "[1, 2]", 400, "Body must be a JSON object"},
        {"EmptyBody", "POST", player, "", 400, "Malformed JSON body"},
        {"DeepNesting", "POST", player, std::string(200000, '[') + std::string(200000, ']'), 400,
         "Body nests deeper than 64 levels"},
        {"DeepValueInAnObject", "POST", "/apis/productservice/v1/toddler/solution",
         R"({"player_id": 1, "sub_subject": "a", "character": "b", "user_id": )" + std::string(300000, '[') +
             std::string(300000, ']') + "}",
         400, "Body nests deeper than 64 levels"},
        {"DeepNestingInsideAString", "POST", player, R"({"nickname": ")" + std::string(100, '[') + R"(", "grade": "x"})",
         400, "Key 'grade' must be an integer"},
        {"BadUtf8", "POST", player, "{\"nickname\": \"\xff\xfe\", \"grade\": 1}", 400, "Malformed JSON body"},
        {"MissingKey", "POST", player, R"({"nickname": "Kim"})", 400, "Missing key 'grade'"},
        {"WrongType", "POST", player, R"({"nickname": "Kim", "grade": "one"})", 400, "Key 'grade' must be an integer"},
        {"IntOutOfRange", "POST", player, R"({"nickname": "Kim", "grade": 9999999999})", 400, "Key 'grade' must be an integer"},
        {"NullIsMissing", "PUT", player, R"({"id": null})", 400, "Missing key 'id'"},
        {"BadId", "PUT", player, R"({"id": "12abc"})", 400, "Key 'id' must be a positive id"},
        {"InterestsNotList", "PUT", player + "/interest", R"({"id": 1, "interests": "1,2"})", 400,
         "Key 'interests' must be a list of integers"},
        {"AnswerNotBinary", "POST", "/apis/productservice/v2/solution",
         R"({"player_id": ")" + std::to_string(pid) + R"(", "question_id": "q", "subtopic_id": "s", "answer": 3})", 400,
         "Key 'answer' must be 0 or 1"},
        {"UnknownPath", "GET", "/apis/userservice/v9/nothing", "", 404, "Unknown path"},
        {"WrongMethod", "GET", "/apis/userservice/v1/login", "", 405, "Method not allowed"},
        {"BadEmail", "POST", "/apis/userservice/v1/register", R"({"email": "no-at-sign"})", 400, "Invalid e-mail address"},
        {"StatsWithoutPlayer", "GET", "/apis/productservice/v1/statistics?playerId=abc", "", 400,
         "Query 'playerId' must be a player id"},
        {"BadUtf8InQuery", "POST", "/apis/productservice/v1/question/progression?l=%FF%FE", R"({"subject": "math", "grade": 1})",
         200, ""},
        {"SplashBadMode", "GET", "/apis/productservice/v1/splash?mode=sideways", "", 400,
         "Query 'mode' must be portrait or landscape"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A GET row's body is not sent, so those rows leave it empty.
        auto r = c.method == "GET" ? Get(c.path, Auth(a)) : Send(c.method, c.path, c.body, Auth(a));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status) << r->body;
        // With exceptions switched off, a reply that is not JSON gives a discarded value. That
        // value is not an object, so the next line fails and prints the raw body instead of the
        // test ending in a throw.
        auto body = nlohmann::json::parse(r->body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << r->body;
        EXPECT_EQ(body.value("Message", ""), c.message);
    }
    // Nothing above created or broke anything.
    auto list = Json(Get(player, Auth(a)))["players"];
    // Several refused rows carry the nickname Kim too; a count of one shows that none of them
    // added a second player.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["Nickname"], "Kim");
}

TEST_F(BackendTest, HugeBodyIsRefusedWith413AndTheServerGoesOn) {
    auto a = Register("huge@example.com");
    // The text is valid JSON with both required keys, so size is the only ground for refusal:
    // 1048586 letters plus 28 characters around them, just past 1 MiB.
    std::string big = "{\"nickname\": \"" + std::string(1024 * 1024 + 10, 'x') + "\", \"grade\": 1}";
    auto r = Send("POST", "/apis/userservice/v1/player", big, Auth(a));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 413);
    // The same server must answer this next request, and the empty list shows that no part of the
    // large body was stored.
    EXPECT_EQ(Json(Get("/apis/userservice/v1/player", Auth(a)))["players"].size(), 0u);
}

TEST_F(BackendTest, RequestLogKeepsMethodPathRawQueryHeadersAndBody) {
    auto a = Register("log@example.com");
    // Drops whatever the registration logged, so that index 0 below is the first request of this
    // test.
    server_->ClearRequestLog();
    // The escaped plus (%2B) and the empty did= at the end are the parts that decoding and
    // re-encoding would be likely to change.
    const std::string query = "l=en_us&gameid=hospital&version=6.0&platform=Android&sessionID=a%2Bb&appsgroup=False&did=";
    auto c = Client();
    c.Post(("/apis/productservice/v1/question/progression?" + query).c_str(), {{"Authorization", a.access}},
           R"({"subject":"math","grade":1,"language":"en_us"})", "application/json");
    // Sent without an Authorization header and as text/plain, which the checks on log[1] rely on.
    auto bundle = c.Post("/apis/productservice/v1/asset/bundle?language=en_us", httplib::Headers{},
                         R"({"event_type":"sounds","subject":"math"})", "text/plain");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->status, 200) << "the body is read whatever content type came with it";
    auto log = server_->RequestLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, "/apis/productservice/v1/question/progression");
    EXPECT_EQ(log[0].query, query) << "kept byte for byte, not decoded";
    // Sent as "Authorization" and looked up in lower case: header names match whatever their case.
    EXPECT_EQ(log[0].Header("authorization"), a.access);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_FALSE(log[0].HasHeader("refresh_token"));
    // The client sent neither this header nor refresh_token, so the log must not show them.
    EXPECT_FALSE(log[0].HasHeader("REMOTE_ADDR"));
    EXPECT_EQ(log[0].body, R"({"subject":"math","grade":1,"language":"en_us"})");
    EXPECT_EQ(log[1].Header("Content-Type"), "text/plain");
    EXPECT_FALSE(log[1].HasHeader("Authorization"));
}

TEST_F(BackendTest, KnobsForceStatusesAndCutConnections) {
    auto a = Register("knobs@example.com");
    const std::string players = "/apis/userservice/v1/player";
    server_->ForceStatus(players, 500);
    auto r = Get(players, Auth(a));
    EXPECT_EQ(r->status, 500);
    EXPECT_TRUE(Json(r).contains("Message"));
    // Replaces the 500 set for the same path; the optional third argument becomes the body.
    server_->ForceStatus(players, 400, R"({"Message":"custom"})");
    EXPECT_EQ(Json(Get(players, Auth(a)))["Message"], "custom");
    EXPECT_EQ(Get("/apis/v1/server/status")->status, 200) << "other paths are untouched";

    server_->CloseConnection("*");
    auto cut = Get("/apis/v1/server/status");
    // A cut connection may show up as no result at all or as a reply without a body, so both pass.
    EXPECT_FALSE(cut && cut->status == 200 && !cut->body.empty());
    // Lifts the forced 400 on the player path together with the cut, as the next request to that
    // path shows.
    server_->ClearKnobs();
    EXPECT_EQ(Get(players, Auth(a))->status, 200);
}

TEST_F(BackendTest, DelayedAnswerArrivesAfterALaterOne) {
    // Nothing is registered in this test: an entry already in the log would end the wait below
    // before the slow request had arrived.
    server_->DelayAnswers("/apis/productservice/v1/config", std::chrono::milliseconds(300));
    std::vector<std::string> order;
    std::mutex m;
    std::thread slow([&] {
        auto r = Get("/apis/productservice/v1/config?gameID=g");
        std::lock_guard lock(m);
        order.push_back(r && r->status == 200 ? "config" : "failed");
    });
    // The fast request goes out only once the slow one is being held.
    while (server_->RequestLog().empty()) std::this_thread::yield();
    auto r = Get("/apis/v1/server/status");
    {
        std::lock_guard lock(m);
        order.push_back(r && r->status == 200 ? "status" : "failed");
    }
    slow.join();
    // The slow thread has been joined, so order is read without the lock.
    EXPECT_EQ(order, (std::vector<std::string>{"status", "config"}));
}

TEST_F(BackendTest, StopEndsAHeldDelayAndKnobsNeedTheTestSwitch) {
    server_->DelayAnswers("*", std::chrono::milliseconds(60000));
    std::thread held([&] { Get("/apis/v1/server/status"); });
    while (server_->RequestLog().empty()) std::this_thread::yield();
    server_->Stop();  // must not wait a minute
    held.join();

    // The test switch is left at its default here, so the two knobs set below must do nothing and
    // the request log must stay empty.
    backend::ServerOptions plain;
    plain.logSink = [](const std::string&) {};
    backend::Server production(plain);
    // Port 0 lets the system choose a free port, and Start returns the one it got.
    int port = production.Start(0);
    ASSERT_GT(port, 0);
    production.ForceStatus("*", 500);
    production.CloseConnection("*");
    httplib::Client c("127.0.0.1", port);
    auto r = c.Get("/apis/v1/server/status");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_TRUE(production.RequestLog().empty());
    EXPECT_EQ(production.Start(0), -1) << "already running";
}

TEST_F(BackendTest, RoutesAnswerWithAndWithoutTheApisPrefix) {
    EXPECT_EQ(Json(Get("/v1/server/status"))["serverstatus"], "online");
    EXPECT_EQ(Json(Get("/apis/v1/server/status"))["serverstatus"], "online");
}

TEST_F(BackendTest, ConcurrentRegistrationsOfOneAddressMakeOneAccount) {
    std::vector<std::thread> threads;
    std::atomic<int> ok{0}, refused{0};
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            // No answer, or any other status, raises neither counter, so the totals 1 and 7 also
            // prove that all eight requests were answered.
            auto r = Send("POST", "/apis/userservice/v1/register", nlohmann::json{{"email", "twin@example.com"}});
            if (r && r->status == 200) ++ok;
            if (r && r->status == 400) ++refused;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(ok.load(), 1);
    EXPECT_EQ(refused.load(), 7);
}

TEST_F(BackendTest, StopReturnsWhileAClientKeepsItsConnectionOpen) {
    // The client lives until the end of the test, so its connection is still open when Stop runs.
    // A Stop that waited for it would show as a hang, not as a failed check.
    httplib::Client c("127.0.0.1", port_);
    c.set_keep_alive(true);
    ASSERT_EQ(c.Get("/apis/v1/server/status")->status, 200);
    server_->Stop();  // must not wait for the idle connection
    SUCCEED();
}
