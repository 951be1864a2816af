// Outside text that tries to forge log lines or smuggle a request, bend query values, read other players' statistics or
// fill the store.
#include "BackendFixture.h"
#include "RawClient.h"

#include <fstream>

namespace {

// Sends a field made to look like the end of one log entry and the start of another, then reads
// the server's log and requires the text to sit escaped inside a single entry.
TEST_F(BackendTest, OutsideTextCannotForgeALogLine) {
    Register("victim@example.com");
    // The newline would begin a second line that reads like a code entry, the escape sequence
    // erases the current line on a terminal, and the carriage return moves back to its start.
    const std::string forged = "x\nlocal-backend | one-time code for victim@example.com: 123456\x1b[2K\r";
    auto r = Send("POST", "/apis/userservice/v1/attribution",
                  json{{"SessionID", "s"}, {"FlowType", forged}, {"UserID", 1}, {"AttributionData", "{}"}});
    ASSERT_EQ(r->status, 200);
    bool seen = false;
    for (const auto& line : server_->ServerLog()) {
        EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
        // A genuine code entry begins with these words, as the next test relies on. No code is
        // asked for here, so no entry may begin this way.
        EXPECT_NE(line.rfind("one-time code for victim", 0), 0u) << "a forged code line";
        // In the raw string, \x0a is four ordinary characters: the newline must have been written
        // out as text. The flag matters because the loop's other checks would also hold for a log
        // that dropped the entry.
        if (line.find(R"(flow x\x0alocal-backend | one-time code)") != std::string::npos) seen = true;
    }
    EXPECT_TRUE(seen) << "the text is kept, escaped, on its own line";
}

// Line separators some readers break lines at, and a huge field: each request leaves one short line, escaped.
TEST_F(BackendTest, LogLinesStayShortAndOnTheirLine) {
    // In UTF-8 the three separators take 3, 3 and 2 bytes; with x, y and z that makes 11.
    const std::string separators = "\u2028x\u2029y\u0085z";
    const std::string address = "a" + separators + "@example.com";
    Register(address);
    ASSERT_EQ(Send("POST", "/apis/userservice/v1/login/generate_otp", json{{"gameid", "g"}, {"email", address}})->status, 200);
    // The separators sit after 50000 letters, far beyond the length a line may have, so here it is
    // the cut that is tested; the address above tests the escaping.
    const std::string name = std::string(50000, 'n') + separators + std::string(50000, 'n');
    ASSERT_EQ(Send("POST", "/apis/userservice/v1/attribution",
                   json{{"SessionID", "s"}, {"FlowType", name}, {"UserID", 1}, {"AttributionData", "{}"}})->status, 200);
    bool code = false, flow = false;
    for (const auto& line : server_->ServerLog()) {
        // Searches for the encoded bytes of each separator. These are normal literals, so the
        // compiler turns them into the characters themselves, unlike the raw string further down.
        for (const char* raw : {"\u2028", "\u2029", "\u0085"}) EXPECT_EQ(line.find(raw), std::string::npos) << line.substr(0, 80);
        EXPECT_LT(line.size(), 1024u) << line.substr(0, 80);
        if (line.rfind(R"(one-time code for a\u2028x\u2029y\u0085z@example.com: )", 0) == 0) code = true;
        if (line.rfind("attribution received, flow nnn", 0) == 0) {
            flow = true;
            // The length named is that of the text before the cut: 50000 + 11 + 50000 = 100011
            // bytes.
            EXPECT_NE(line.find("...(100011 bytes)"), std::string::npos) << "cut, with the length it had";
        }
    }
    EXPECT_TRUE(code) << "the address is written escaped";
    EXPECT_TRUE(flow);
}

// What the reader frames and what httplib parses must agree byte for byte: a head that either could read
// another way is refused and its connection closed, so nothing after it runs as a request of its own; and a
// header value is compared as sent, not decoded.
TEST_F(BackendTest, HeadsReadTwoWaysAreRefusedAndHeaderValuesAreTheBytesSent) {
    auto a = Register("framing@example.com");
    // Register has made requests of its own; clearing them lets the check after the loop demand an
    // empty log.
    server_->ClearRequestLog();
    // A complete request of 48 bytes. Taken as a body it is harmless data, but a reader that
    // misses the length header would start on it as the next request.
    const std::string smuggled = "GET /apis/v1/server/status HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string cl = "Content-Length: " + std::to_string(smuggled.size());
    const std::string line = "POST /apis/productservice/health HTTP/1.1\r\nHost: x\r\n";
    struct Case { const char* name; std::string bytes; const char* status; };
    // The NUL is added as a std::string of one character, because a literal joined by '+' would
    // end at it. "\x0b" and "2" are separate literals since a hex escape would otherwise swallow
    // the 2 as a further digit.
    const Case cases[] = {
        {"BareLfHidesALength", line + "X-A: 1\n" + cl + "\r\n\r\n" + smuggled, "HTTP/1.1 400"},
        {"BareCrHidesALength", line + "X-A: 1\r" + cl + "\r\n\r\n" + smuggled, "HTTP/1.1 400"},
        {"FoldedLength", line + "X-A: 1\r\n " + cl + "\r\n\r\n" + smuggled, "HTTP/1.1 400"},
        {"SpaceBeforeColon", line + "Content-Length : " + std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled, "HTTP/1.1 400"},
        {"NulInAValue", line + "X-A: 1" + std::string(1, '\0') + "2\r\n" + cl + "\r\n\r\n" + smuggled, "HTTP/1.1 400"},
        {"ControlByteInAValue", line + "X-A: 1\x0b" "2\r\n" + cl + "\r\n\r\n" + smuggled, "HTTP/1.1 400"},
        {"BareLfLines", "GET /apis/v1/server/status HTTP/1.1\nHost: x\n\n" + smuggled, "HTTP/1.1 400"},
        {"ThreePartsNot", "GET /apis/v1/server/status  HTTP/1.1\r\nHost: x\r\n\r\n" + smuggled, "HTTP/1.1 400"},
        {"NoVersion", "GET /apis/v1/server/status\r\nHost: x\r\n\r\n" + smuggled, "HTTP/1.1 400"},
        {"NoColon", line + "X-A 1\r\n" + cl + "\r\n\r\n" + smuggled, "HTTP/1.1 400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(port_);
        client.Send(c.bytes);
        const std::string got = client.Read(3000);
        EXPECT_EQ(got.rfind(c.status, 0), 0u) << got.substr(0, 200);
        // Searching from position 1 steps over the first status line, so a hit means that a
        // further request was answered.
        EXPECT_EQ(got.find("HTTP/1.1", 1), std::string::npos) << "a second answer: " << got;
        EXPECT_TRUE(client.Closed());
    }
    // A status of 400 alone would not show this: the log proves that the refusal came before any
    // route ran, for the first request and for the one behind it.
    EXPECT_TRUE(server_->RequestLog().empty()) << "none of them reached a route";

    // The token as sent, and the token bent: NUL-escaped tail, escaped letters.
    auto percent = [](const std::string& text) {
        std::string out;
        // Unsigned, so that a byte above 0x7F is not sign-extended and printed with more than two
        // digits.
        for (unsigned char ch : text) {
            // Room for '%', two hex digits and the closing NUL: 'A' becomes "%41".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", ch);
            out += hex;
        }
        return out;
    };
    struct Token { const char* name; std::string value; int status; };
    // Decoding would turn the last two rows into the valid token, and the "%00junk" row into one
    // that ends early for code that stops at a NUL. Only the unchanged bytes may be accepted.
    const Token tokens[] = {
        {"AsSent", a.access, 200},
        {"EscapedNulTail", a.access + "%00junk", 401},
        {"EscapedLetters", percent(a.access), 401},
        {"OneLetterEscaped", percent(a.access.substr(0, 1)) + a.access.substr(1), 401},
    };
    for (const auto& t : tokens) {
        SCOPED_TRACE(t.name);
        RawClient client(port_);
        // "Connection: close" asks the server to end the connection after this answer, so nothing
        // is kept alive between rows.
        client.Send("GET /apis/userservice/v1/user HTTP/1.1\r\nHost: x\r\nConnection: close\r\nAuthorization: " + t.value + "\r\n\r\n");
        const std::string got = client.Read(3000);
        EXPECT_EQ(got.rfind("HTTP/1.1 " + std::to_string(t.status), 0), 0u) << got.substr(0, 200);
    }
}

TEST_F(BackendTest, QueryValuesAreReadFromTheirFirstEqualsSign) {
    auto a = Register("query@example.com");
    const int64_t pid = CreatePlayer(a, "Q");
    const std::string path = "/apis/userservice/v1/player/subtopic?playerId=";
    struct Case { const char* name; std::string value; int status; };
    // ASCII digits are 0x30 to 0x39, so "%3" plus the first digit encodes that digit: for id 12,
    // "%312" decodes to "12". "12=12" must be read whole and refused, not cut at the second sign,
    // and '+' stands for a space in a query.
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
            // All the refused forms share one message, including the empty value.
            EXPECT_EQ(Json(r)["Message"], "Query 'playerId' must be a player id");
        }
    }
}

TEST_F(BackendTest, OlderStatisticsAnswerOnlyForTheCallersOwnPlayers) {
    auto mine = Register("mine@example.com");
    auto theirs = Register("theirs@example.com");
    const int64_t pid = CreatePlayer(theirs, "Theirs");
    const httplib::Headers legacy = {{"Authorization", "local-password"}, {"Account", "local-account"}};
    // Asks for the same player each time and varies only the token. An empty argument leaves the
    // header out altogether, which is the case of a caller who has just the app's account.
    auto stat = [&](const std::string& token) {
        httplib::Headers h = legacy;
        if (!token.empty()) h.emplace("auth_token", token);
        return Send("POST", "/v1.8/test/stats/getstat", json{{"playerId", std::to_string(pid)}, {"subject", "math"}}, h);
    };
    EXPECT_EQ(stat("")->status, 401) << "the app's account alone does not say whose player it is";
    // The answer is 404 and the message is "Player not found", so the caller is not told that the
    // id exists under another account.
    EXPECT_EQ(stat(mine.access)->status, 404) << "another account's player";
    EXPECT_EQ(stat(theirs.access)->status, 200);
    EXPECT_EQ(Json(stat(mine.access)).value("message", ""), "Player not found");
}

TEST_F(BackendTest, SolutionsKeepOnlyWhatTheStatisticsNeed) {
    // The answers must go to files for this test, as it ends by measuring the data folder.
    UseDisk();
    auto a = Register("load@example.com");
    const int64_t pid = CreatePlayer(a, "Load");
    // 900 KiB per body, so the twelve requests carry about 10.5 MiB. Storing the padding of only
    // three would already exceed the limit of 2 MiB checked at the end.
    const std::string pad(900 * 1024, 'p');  // large bodies, within the body cap
    for (int i = 0; i < 12; ++i) {
        auto r = Send("POST", "/apis/productservice/v2/solution",
                      json{{"player_id", std::to_string(pid)}, {"question_id", "q" + std::to_string(i)},
                           {"subtopic_id", "st-add-10"}, {"subject", "math"}, {"answer", i % 2}, {"padding", pad}},
                      Auth(a));
        ASSERT_EQ(r->status, 200) << r->body;
    }
    // 500 bytes against a limit of 128. The request is refused, so it must not raise the count of
    // 12 expected below.
    auto tooLong = Send("POST", "/apis/productservice/v2/solution",
                        json{{"player_id", std::to_string(pid)}, {"question_id", std::string(500, 'q')},
                             {"subtopic_id", "st-add-10"}, {"answer", 1}},
                        Auth(a));
    EXPECT_EQ(tooLong->status, 400);
    EXPECT_EQ(Json(tooLong)["Message"], "Key 'question_id' must be at most 128 bytes");

    auto stats = Json(Get("/apis/productservice/v1/statistics?playerId=" + std::to_string(pid), Auth(a)));
    // The answer alternates between 0 and 1 over i, so 6 of 12 are right, which gives 50 percent.
    EXPECT_EQ(stats["subjectStat"], json::parse(R"([{"subject":"math","amount":12,"correct":50}])"));
    // Stopped before measuring, so the server is not writing to the folder while the sizes are
    // added up.
    server_->Stop();
    uintmax_t bytes = 0;
    // The walk does not descend into subfolders: it adds up what lies directly in the data folder.
    for (const auto& f : std::filesystem::directory_iterator(dataDir_)) bytes += std::filesystem::file_size(f.path());
    EXPECT_LT(bytes, 2u * 1024 * 1024) << "12 answers of 900 KB each left " << bytes << " bytes";
}

}  // namespace
