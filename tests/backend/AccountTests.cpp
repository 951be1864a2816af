/*
 * Drives the account routes over real HTTP: registering, signing in by password, pass key or
 * one-time code, refreshing tokens, and what the store leaves on disk. A successful sign-in hands
 * out its secrets in the answer's headers, and a test carries them into its next request by hand.
 * Time is the fixture's now_, which stands still until a test moves it, so waiting times and
 * lifetimes can be checked to the second. One-time codes are read from the end of a server log
 * line. Tests that look at files or restart the server call UseDisk() before registering, because
 * that call boots a new server.
 */
#include "BackendFixture.h"

#include "backend/Secrets.h"

#include <fstream>
#include <thread>

TEST_F(BackendTest, RegisterIssuesTokensInHeadersAndTheProfileAnswersWithThem) {
    // Register() leaves these strings empty when the request is refused, so the size checks below
    // fail as well in that case.
    auto a = Register("grown.up@example.com");
    EXPECT_EQ(a.access.size(), 64u);
    EXPECT_EQ(a.refresh.size(), 64u);
    EXPECT_FALSE(a.passkey.empty());
    EXPECT_NE(a.access, a.refresh);

    auto r = Get("/apis/userservice/v1/user?language=en_us", Auth(a));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200);
    auto user = Json(r);
    EXPECT_EQ(user["Email"], "grown.up@example.com");
    EXPECT_EQ(user["Id"], a.id);
    // The value Register() sends as onboarding_collection_id, so a field of the register body is
    // followed through to the profile.
    EXPECT_EQ(user["OnBoardingCollectionId"], "c1");
    // Reading the profile does not replace the access token: the header repeats the one the
    // request came with.
    EXPECT_EQ(r->get_header_value("auth_token"), a.access);

    // The same address in capitals must collide with the account above, so the comparison ignores
    // case.
    auto again = Send("POST", "/apis/userservice/v1/register", json{{"email", "GROWN.UP@example.com"}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 400);
    EXPECT_EQ(Json(again)["Message"], "If the address is registered already, please sign in")
        << "told without saying the address is known";
}

// Addresses are one account in every spelling that reads the same: fullwidth letters, other case, and text
// around invisible direction controls (refused outright) reach or block on the plain address's account.
TEST_F(BackendTest, LookAlikeAddressesAreTheSameAccount) {
    auto a = Register("parent@example.com");
    // Sets a fixed password, because the loop signs in several times and a pass key is replaced at
    // each login.
    ASSERT_EQ(Send("PUT", "/apis/userservice/v1/password/change", json{{"newPassword", "secret-1"}, {"oldPassword", a.passkey}},
                   {{"Authorization", a.access}, {"refresh_token", a.refresh}})->status, 200);
    // The refusal is both the message expected from registering and the switch that decides
    // whether the login half of the loop is checked.
    struct Case { const char* name; std::string address; const char* refusal; };
    const Case cases[] = {
        {"Fullwidth", "\uFF50\uFF41\uFF52\uFF45\uFF4E\uFF54@example.com", "If the address is registered already, please sign in"},
        {"FullwidthDomain", "parent@\uFF45\uFF58\uFF41\uFF4D\uFF50\uFF4C\uFF45.com", "If the address is registered already, please sign in"},
        {"OtherCase", "Parent@EXAMPLE.com", "If the address is registered already, please sign in"},
        {"RightToLeftOverride", "parent\u202E@example.com", "Invalid e-mail address"},
        {"Isolate", "\u2067parent@example.com\u2069", "Invalid e-mail address"},
        {"Mark", "pa\u200Frent@example.com", "Invalid e-mail address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing the address as a quoted JSON string gives the same UTF-8 text whether it holds
        // the characters themselves or JSON escapes for them.
        const std::string address = json::parse("\"" + c.address + "\"").get<std::string>();
        auto r = Send("POST", "/apis/userservice/v1/register", json{{"email", address}});
        EXPECT_EQ(r->status, 400);
        EXPECT_EQ(Json(r)["Message"], c.refusal);
        auto in = Send("POST", "/apis/userservice/v1/login", json{{"email", address}, {"password", "secret-1"}});
        // An address refused as invalid belongs to no account, so only the two fullwidth spellings
        // and the other-case one go on to the login check.
        if (std::string(c.refusal) == "Invalid e-mail address") continue;
        ASSERT_EQ(in->status, 200) << in->body;
        EXPECT_EQ(Json(in)["Id"], a.id) << "the plain address's account";
    }
}

TEST_F(BackendTest, LoginAcceptsThePasswordOrOnlyTheLastPassKey) {
    auto a = Register("parent@example.com");
    std::string firstKey = a.passkey;

    // The password field carries either kind of secret; the server works out whether it was given
    // a password or a pass key.
    auto login = [&](const std::string& secret) {
        return Send("POST", "/apis/userservice/v1/login?l=en_us", json{{"email", "parent@example.com"}, {"password", secret}});
    };
    auto r = login(firstKey);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200);
    // Signing in with a pass key uses it up: the answer brings its successor, which is the only
    // one that works from here on.
    std::string secondKey = r->get_header_value("passkey");
    EXPECT_NE(secondKey, firstKey);
    EXPECT_FALSE(r->get_header_value("auth_token").empty());

    EXPECT_EQ(login(firstKey)->status, 400) << "a superseded pass key must not log in";
    // No password has been set yet, so an empty secret must not pass as a match for the absent
    // one.
    EXPECT_EQ(login("")->status, 400);

    // A password set by the change route logs in alongside the newest pass key.
    r = Send("PUT", "/apis/userservice/v1/password/change?language=en_us",
             json{{"newPassword", "s3cret-pass"}, {"oldPassword", secondKey}},
             {{"Authorization", r->get_header_value("auth_token")}, {"refresh_token", r->get_header_value("refresh_token")}});
    // The arguments read the login's headers before the assignment, so r held the login until then
    // and holds the answer to the password change from here on.
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200) << r->body;
    auto wrong = login("not-it");
    EXPECT_EQ(wrong->status, 400);
    EXPECT_EQ(Json(wrong)["Message"], "Wrong e-mail address or password");
    EXPECT_EQ(login("s3cret-pass")->status, 200);
}

TEST_F(BackendTest, PasswordChangeChecksTheOldSecretAndTheRefreshToken) {
    auto a = Register("change@example.com");
    // Every call uses the same access token. The successful change has to come last, since it
    // revokes that token and later calls would fail for that reason instead of the one under test.
    auto change = [&](const std::string& old, const std::string& refresh) {
        return Send("PUT", "/apis/userservice/v1/password/change",
                    json{{"newPassword", "new-one"}, {"oldPassword", old}},
                    {{"Authorization", a.access}, {"refresh_token", refresh}});
    };
    // A wrong old secret is answered with 400 and a bad refresh token with 401, so the status
    // tells which of the two checks refused.
    EXPECT_EQ(change("guess", a.refresh)->status, 400);
    EXPECT_EQ(change(a.passkey, "not-a-token")->status, 401);
    auto other = Register("other@example.com");
    EXPECT_EQ(change(a.passkey, other.refresh)->status, 401) << "another account's refresh token";
    auto ok = change(a.passkey, a.refresh);
    ASSERT_EQ(ok->status, 200);
    EXPECT_EQ(Get("/apis/userservice/v1/user", Auth(a))->status, 401) << "the old access token is revoked";
}

TEST_F(BackendTest, AccessTokensExpireAndTheRefreshTokenIsSpentOnce) {
    auto a = Register("tokens@example.com");
    // Ends the access tokens without moving the clock; the refresh token must outlive them, as the
    // refresh below relies on it.
    server_->ExpireAccessTokens();
    auto r = Get("/apis/userservice/v1/player?language=en_us", Auth(a));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 401);
    EXPECT_TRUE(Json(r).contains("Message"));

    // Sends no Authorization header: the refresh token alone has to be enough, because the access
    // token has already expired when a client needs this route.
    auto refresh = [&](const std::string& token) {
        return Get("/apis/userservice/v1/refresh/token?language=en_us&gameid=g&version=6.0&platform=Android"
                   "&sessionID=s&appsgroup=False",
                   {{"refresh_token", token}});
    };
    r = refresh(a.refresh);
    ASSERT_EQ(r->status, 200);
    // b differs from a only in the new access token. a keeps the spent refresh token, which is
    // replayed further down.
    Account b = a;
    b.access = r->get_header_value("auth_token");
    EXPECT_FALSE(r->get_header_value("refresh_token").empty());
    EXPECT_FALSE(r->get_header_value("passkey").empty());
    EXPECT_EQ(Get("/apis/userservice/v1/player", Auth(b))->status, 200);
    EXPECT_EQ(refresh(a.refresh)->status, 401) << "a used refresh token is spent";
    EXPECT_EQ(refresh("")->status, 401);

    // r still holds the answer to the successful refresh, so the token sent here is one that has
    // not been used; the refusal comes from the knob and not from reuse.
    server_->RefuseRefreshTokens(true);
    EXPECT_EQ(refresh(r->get_header_value("refresh_token"))->status, 401);
}

TEST_F(BackendTest, AccessTokenLifetimeFollowsTheServerClock) {
    auto a = Register("clock@example.com");
    // Checks both sides of the limit: a token issued at second 0 still works at 3599 and is
    // refused at 3600, so the lifetime is one hour with its last moment excluded.
    now_ += 3599;
    EXPECT_EQ(Get("/apis/userservice/v1/user", Auth(a))->status, 200);
    now_ += 1;
    EXPECT_EQ(Get("/apis/userservice/v1/user", Auth(a))->status, 401);
    EXPECT_EQ(Get("/apis/userservice/v1/user")->status, 401) << "no token at all";
}

TEST_F(BackendTest, OneTimeCodeGoesOnlyToTheServerLogAndLogsIn) {
    Register("otp@example.com");
    auto gen = Send("POST", "/apis/userservice/v1/login/generate_otp?l=en_us", json{{"gameid", "g"}, {"email", "otp@example.com"}});
    ASSERT_EQ(gen->status, 200);
    EXPECT_EQ(Json(gen)["OTPRequestTimeLimit"], 90) << "seconds before a new code may be asked";
    EXPECT_TRUE(gen->get_header_value("auth_token").empty());
    std::string code;
    // Finding the prefix at position 0 means the line starts with it, and the code is the last six
    // characters. If no line matches, code stays empty and the size check below ends the test.
    for (const auto& line : server_->ServerLog())
        if (line.rfind("one-time code for otp@example.com: ", 0) == 0) code = line.substr(line.size() - 6);
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(gen->body.find(code), std::string::npos);

    auto verify = [&](const std::string& otp) {
        return Send("POST", "/apis/userservice/v1/login/verify_otp", json{{"gameid", "g"}, {"email", "otp@example.com"}, {"otp", otp}});
    };
    // Picks a guess that is certain to be wrong even when the code happens to be all zeros.
    std::string wrong = code == "000000" ? "111111" : "000000";
    EXPECT_EQ(verify(wrong)->status, 400);
    // The code still works after one wrong try; only a run of them ends it.
    auto ok = verify(code);
    ASSERT_EQ(ok->status, 200);
    EXPECT_FALSE(ok->get_header_value("auth_token").empty());
    EXPECT_FALSE(Json(ok)["EmailVerification"].get<std::string>().empty());
    EXPECT_EQ(verify(code)->status, 400) << "a code works once";

    auto unknown = Send("POST", "/apis/userservice/v1/login/generate_otp", json{{"gameid", "g"}, {"email", "nobody@example.com"}});
    EXPECT_EQ(unknown->status, 200) << "the answer does not tell who has an account";
    // The bodies can be compared whole because both are first requests, each answered with the
    // full 90 seconds.
    EXPECT_EQ(unknown->body, gen->body);
}

// A new code waits out the last one's waiting time: asked again within it, the code sent stays the good one
// and the answer tells the seconds left.
TEST_F(BackendTest, ANewCodeWaitsOutTheWaitingTime) {
    Register("wait@example.com");
    auto ask = [&] { return Send("POST", "/apis/userservice/v1/login/generate_otp", json{{"gameid", "g"}, {"email", "wait@example.com"}}); };
    // Collects the codes in log order, so the first entry is the oldest.
    auto codes = [&] {
        std::vector<std::string> out;
        for (const auto& line : server_->ServerLog())
            if (line.rfind("one-time code for wait@example.com: ", 0) == 0) out.push_back(line.substr(line.size() - 6));
        return out;
    };
    EXPECT_EQ(Json(ask())["OTPRequestTimeLimit"], 90);
    // 30 of the 90 seconds pass, which leaves the 60 expected below.
    now_ += 30;
    auto again = ask();
    EXPECT_EQ(again->status, 200);
    EXPECT_EQ(Json(again)["OTPRequestTimeLimit"], 60) << "the seconds left";
    ASSERT_EQ(codes().size(), 1u) << "no second code within the waiting time";
    // 30 + 60 makes exactly 90 seconds since the first code, the earliest moment at which a new
    // one is issued.
    now_ += 60;
    EXPECT_EQ(Json(ask())["OTPRequestTimeLimit"], 90);
    const auto both = codes();
    ASSERT_EQ(both.size(), 2u);
    auto verify = [&](const std::string& code) {
        return Send("POST", "/apis/userservice/v1/login/verify_otp", json{{"gameid", "g"}, {"email", "wait@example.com"}, {"otp", code}});
    };
    // Two codes can come out equal by chance; the first would then be accepted as the second, so
    // the check is left out.
    if (both[0] != both[1]) {
        EXPECT_EQ(verify(both[0])->status, 400) << "the new code replaced the old";
    }
    EXPECT_EQ(verify(both[1])->status, 200);
    EXPECT_EQ(Json(ask())["OTPRequestTimeLimit"], 90) << "a code used up is no reason to wait";
}

// The store keeps a code only as a digest keyed with the store's own secret (beside it, owner-only): a copy
// of the store does not give the code away, not even to a server run over the copy.
TEST_F(BackendTest, ACopiedStoreDoesNotGiveAPendingCodeAway) {
    UseDisk();
    Register("copied@example.com");
    Send("POST", "/apis/userservice/v1/login/generate_otp", json{{"gameid", "g"}, {"email", "copied@example.com"}});
    // Asking for the code was the last request, so its line is the last in the log.
    const std::string code = server_->ServerLog().back().substr(server_->ServerLog().back().size() - 6);
    // Stopped before the files are inspected and copied, so that nothing writes to them meanwhile.
    server_->Stop();
    const std::filesystem::path key = std::filesystem::path(dataDir_) / "backend.sqlite.key";
    ASSERT_TRUE(std::filesystem::exists(key));
    // The mask keeps the nine permission bits, and equality means read and write for the owner
    // with nothing for group or others.
    EXPECT_EQ(std::filesystem::status(key).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const std::string copy = dataDir_ + "-copy";
    // Clears what an interrupted run may have left, as copy_file fails when the target exists.
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy);
    // The prefix takes in the database and any companion files named after it; the key shares the
    // prefix and has to be excluded by its path.
    for (const auto& f : std::filesystem::directory_iterator(dataDir_))
        if (f.path().filename().string().rfind("backend.sqlite", 0) == 0 && f.path() != key)
            std::filesystem::copy_file(f.path(), std::filesystem::path(copy) / f.path().filename());
    std::string bytes;
    for (const auto& f : std::filesystem::directory_iterator(copy)) {
        std::ifstream in(f.path(), std::ios::binary);
        bytes += std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Finding the address proves that the bytes really hold the account data; without this the
    // absence checked next would mean little.
    ASSERT_NE(bytes.find("copied@example.com"), std::string::npos);
    EXPECT_EQ(bytes.find(backend::Secrets::Sha256Hex(code)), std::string::npos) << "no unkeyed digest of the code";

    auto verify = [&] {
        return Send("POST", "/apis/userservice/v1/login/verify_otp", json{{"gameid", "g"}, {"email", "copied@example.com"}, {"otp", code}});
    };
    // Boot() opens whatever dataDir_ names, so switching it runs a server over the copy. It must
    // be switched back, both for the last check and because TearDown() deletes that directory.
    const std::string original = dataDir_;
    dataDir_ = copy;
    Boot();
    EXPECT_EQ(verify()->status, 400) << "the copy without its key cannot check the code";
    dataDir_ = original;
    Boot();
    EXPECT_EQ(verify()->status, 200) << "the store with its key can";
    // TearDown() removes only dataDir_, so the copy is deleted here.
    std::filesystem::remove_all(copy);
}

TEST_F(BackendTest, OneTimeCodeDiesAfterTooManyWrongTries) {
    Register("brute@example.com");
    Send("POST", "/apis/userservice/v1/login/generate_otp", json{{"gameid", "g"}, {"email", "brute@example.com"}});
    std::string code = server_->ServerLog().back().substr(server_->ServerLog().back().size() - 6);
    std::string wrong = code == "000000" ? "111111" : "000000";
    // Five wrong tries use up the code, so the sixth try fails although it is right. The clock has
    // not moved, so the code's age plays no part.
    for (int i = 0; i < 5; ++i)
        Send("POST", "/apis/userservice/v1/login/verify_otp", json{{"gameid", "g"}, {"email", "brute@example.com"}, {"otp", wrong}});
    auto r = Send("POST", "/apis/userservice/v1/login/verify_otp", json{{"gameid", "g"}, {"email", "brute@example.com"}, {"otp", code}});
    EXPECT_EQ(r->status, 400);
}

TEST_F(BackendTest, SecretsNeverReachTheStoreFile) {
    UseDisk();
    auto a = Register("disk@example.com");
    auto r = Send("PUT", "/apis/userservice/v1/password/change", json{{"newPassword", "Plain-Text-Pass"}, {"oldPassword", a.passkey}},
                  {{"Authorization", a.access}, {"refresh_token", a.refresh}});
    ASSERT_EQ(r->status, 200);
    server_->Stop();
    std::string bytes;
    // Reads every file in the directory, the key file included, not just the database.
    for (const auto& f : std::filesystem::directory_iterator(dataDir_)) {
        std::ifstream in(f.path(), std::ios::binary);
        bytes += std::string(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_NE(bytes.find("disk@example.com"), std::string::npos);
    // These are the secrets from the latest answer. An empty header would be found at position 0
    // and fail the check, so each of them must also be present.
    for (const std::string& secret : {std::string("Plain-Text-Pass"), r->get_header_value("auth_token"),
                                      r->get_header_value("refresh_token"), r->get_header_value("passkey")})
        EXPECT_EQ(bytes.find(secret), std::string::npos);
}

TEST_F(BackendTest, RestartKeepsAccountsAndPlayers) {
    UseDisk();
    auto a = Register("keep@example.com");
    int64_t pid = CreatePlayer(a, "Mia");
    // Starts a second server over the same directory. The port may change, which Client() follows,
    // and the clock stands still, so the access token is still within its lifetime.
    Boot();
    auto r = Get("/apis/userservice/v1/player", Auth(a));
    ASSERT_EQ(r->status, 200);
    auto players = Json(r)["players"];
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]["Id"], pid);
    EXPECT_EQ(players[0]["Nickname"], "Mia");
    EXPECT_EQ(Send("POST", "/apis/userservice/v1/login", json{{"email", "keep@example.com"}, {"password", a.passkey}})->status, 200);
}

TEST_F(BackendTest, ParallelRefreshesWithOneTokenSucceedOnce) {
    auto a = Register("race@example.com");
    // Six threads count at once, so the counters are atomic.
    std::atomic<int> ok{0}, denied{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 6; ++i)
        threads.emplace_back([&] {
            // Get() makes a client of its own for each call, so the threads share no connection
            // and the requests can really overlap.
            auto r = Get("/apis/userservice/v1/refresh/token", {{"refresh_token", a.refresh}});
            if (r && r->status == 200) ++ok;
            if (r && r->status == 401) ++denied;
        });
    for (auto& t : threads) t.join();
    // One success and five refusals account for all six requests; a request without an answer
    // raises neither counter and so fails the test too.
    EXPECT_EQ(ok.load(), 1);
    EXPECT_EQ(denied.load(), 5);
}
