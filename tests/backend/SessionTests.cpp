// Token lifetimes across sessions: password change, refresh replay, logout, and guessing throttled.
#include "BackendFixture.h"
#include "RawClient.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// Helpers that play one signed-in client. Those returning a status give 0 when no answer came,
// which no expected status equals, so a dead server fails the check instead of crashing the test.
class Sessions : public BackendTest {
protected:
    int Profile(const std::string& access) {
        auto r = Get("/apis/userservice/v1/user", {{"Authorization", access}});
        return r ? r->status : 0;
    }
    // A successful call spends the token it presents, so a check made with Refresh can be made
    // only once per token. Only the two tokens of `into` are filled in; its e-mail and passkey
    // stay as they were.
    int Refresh(const std::string& refresh, Account* into = nullptr) {
        auto r = Get("/apis/userservice/v1/refresh/token", {{"refresh_token", refresh}});
        if (r && r->status == 200 && into) {
            into->access = r->get_header_value("auth_token");
            into->refresh = r->get_header_value("refresh_token");
        }
        return r ? r->status : 0;
    }
    // The secret may be a password or a passkey. A failure is recorded with EXPECT, since ASSERT
    // cannot be used in a function that returns a value, and the caller then gets the account back
    // with its old tokens.
    Account Login(const Account& a, const std::string& secret) {
        auto r = Send("POST", "/apis/userservice/v1/login", json{{"email", a.email}, {"password", secret}});
        Account out = a;
        EXPECT_TRUE(r && r->status == 200) << (r ? r->body : "no answer");
        if (r && r->status == 200) {
            out.access = r->get_header_value("auth_token");
            out.refresh = r->get_header_value("refresh_token");
            out.passkey = r->get_header_value("passkey");
        }
        return out;
    }
    httplib::Result ChangePassword(const Account& a, const std::string& old, const std::string& next) {
        return Send("PUT", "/apis/userservice/v1/password/change", json{{"newPassword", next}, {"oldPassword", old}},
                    {{"Authorization", a.access}, {"refresh_token", a.refresh}});
    }
};

TEST_F(Sessions, PasswordChangeLeavesOnlyTheNewPairValid) {
    Account phone = Register("change@example.com");
    // A newly registered account has no password yet, so its passkey serves as the old one.
    ASSERT_EQ(ChangePassword(phone, phone.passkey, "first-password")->status, 200);
    phone = Login(phone, "first-password");
    Account tablet = Login(phone, "first-password");

    auto changed = ChangePassword(phone, "first-password", "second-password");
    ASSERT_EQ(changed->status, 200) << changed->body;
    const std::string access = changed->get_header_value("auth_token");
    const std::string refresh = changed->get_header_value("refresh_token");

    EXPECT_EQ(Profile(phone.access), 401) << "the session that changed it";
    EXPECT_EQ(Profile(tablet.access), 401) << "another session";
    // The old tokens are presented before the new pair is tried, so the two 200s below also show
    // that using a dead token does not end the new session.
    EXPECT_EQ(Refresh(phone.refresh), 401);
    EXPECT_EQ(Refresh(tablet.refresh), 401);
    EXPECT_EQ(Profile(access), 200);
    EXPECT_EQ(Refresh(refresh), 200);
}

// Eight signed-in clients of one account change the password at one moment, twenty times over (one of
// them with a wrong old password): exactly the changes whose old password still held succeed, which is one
// a round, and afterwards only the last password and the tokens of its change work.
TEST_F(Sessions, RacingPasswordChangesLeaveOnlyTheLastOne) {
    // Every round makes eight failed sign-ins on purpose (seven losing passwords and the previous
    // one), 160 in all, which the normal limits would throttle. Boot comes after this so that the
    // server starts with the raised ones.
    tweak_ = [](backend::ServerOptions& o) { o.attemptLimits.perAccount = o.attemptLimits.globalPerMinute = 1 << 20; };
    Boot();
    Account a = Register("racing@example.com");
    ASSERT_EQ(ChangePassword(a, a.passkey, "password-0")->status, 200);
    std::string current = "password-0";
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<Account> clients;
        // Every client signs in separately, so the round starts with eight live sessions of one
        // account.
        for (int i = 0; i < 8; ++i) clients.push_back(Login(a, current));
        // Each thread writes only its own slot and the slots are read after the joins, so no lock
        // is needed. A slot left at 0 means no answer came.
        std::vector<int> status(8, 0);
        std::vector<Account> issued(8);
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&, i] {
                const std::string old = i == 7 ? "not-the-password" : current;
                // The password names its round and client, as "p3-5" for client 5 in round 3, so
                // the one that works afterwards tells whose change was stored.
                auto r = ChangePassword(clients[i], old, "p" + std::to_string(round) + "-" + std::to_string(i));
                status[i] = r ? r->status : 0;
                if (r && r->status == 200) {
                    issued[i].access = r->get_header_value("auth_token");
                    issued[i].refresh = r->get_header_value("refresh_token");
                }
            });
        for (auto& t : threads) t.join();
        std::vector<int> won;
        for (int i = 0; i < 8; ++i) {
            // Timing decides which refusal a loser gets: 401 fits tokens already revoked by the
            // winner, 400 an old password that no longer matches.
            if (status[i] == 200) won.push_back(i);
            else EXPECT_TRUE(status[i] == 401 || status[i] == 400) << "client " << i << ": " << status[i];
        }
        // An ASSERT, because won[0] is used from here on.
        ASSERT_EQ(won.size(), 1u) << "one old password held; the first change ended it for the others";
        EXPECT_NE(won[0], 7) << "the wrong old password";
        const std::string next = "p" + std::to_string(round) + "-" + std::to_string(won[0]);

        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(Profile(clients[i].access), 401) << "client " << i << "'s session before the change";
            const auto login = Send("POST", "/apis/userservice/v1/login",
                                    json{{"email", a.email}, {"password", "p" + std::to_string(round) + "-" + std::to_string(i)}});
            // A losing client's password must not work either, or a change answered with a refusal
            // would still have been written.
            EXPECT_EQ(login->status, i == won[0] ? 200 : 400) << "client " << i << "'s new password";
        }
        EXPECT_EQ(Send("POST", "/apis/userservice/v1/login", json{{"email", a.email}, {"password", current}})->status, 400);
        EXPECT_EQ(Profile(issued[won[0]].access), 200) << "the winner's new tokens";
        EXPECT_EQ(Refresh(issued[won[0]].refresh), 200);
        // The next round's eight sign-ins and its changes need the password that won this one.
        current = next;
    }
}

TEST_F(Sessions, ReplayedRefreshTokenEndsItsWholeSession) {
    Account a = Register("replay@example.com");
    Account other = Login(a, a.passkey);  // a second sign-in, its own family
    const std::string stolen = a.refresh;
    Account next;
    ASSERT_EQ(Refresh(stolen, &next), 200);
    // Checked before the replay, so that the 401 for the same token further down can only come
    // from the replay.
    EXPECT_EQ(Profile(next.access), 200);

    EXPECT_EQ(Refresh(stolen), 401) << "spent";
    EXPECT_EQ(Profile(next.access), 401) << "issued from the replayed token";
    EXPECT_EQ(Refresh(next.refresh), 401);
    EXPECT_EQ(Profile(other.access), 200) << "another sign-in stays";
    EXPECT_EQ(Refresh(other.refresh), 200);
}

TEST_F(Sessions, LogoutRevokesThePresentedSessionOnly) {
    Account a = Register("bye@example.com");
    Account other = Login(a, a.passkey);
    Account refreshed;
    // Refreshes once before signing out, so the logout is made with a later pair of the session
    // and not with the one from registration.
    ASSERT_EQ(Refresh(a.refresh, &refreshed), 200);
    auto logout = [&](const httplib::Headers& h) { return Send("POST", "/apis/userservice/v1/logout?language=en_us", std::string("{}"), h); };
    auto r = logout({{"Authorization", refreshed.access}, {"refresh_token", refreshed.refresh}});
    ASSERT_EQ(r->status, 200);
    EXPECT_EQ(Json(r)["Message"], "Signed out");
    EXPECT_EQ(Profile(refreshed.access), 401);
    EXPECT_EQ(Refresh(refreshed.refresh), 401);
    EXPECT_EQ(Profile(other.access), 200);
    // The access token is already revoked here, and the next call carries none at all; both still
    // get 200, so signing out can be repeated without an error.
    EXPECT_EQ(logout({{"Authorization", refreshed.access}})->status, 200) << "a second sign-out answers the same";
    EXPECT_EQ(logout({})->status, 200);
}

// Every loopback address is this machine, so ten of them guessing together are one guesser: the account's
// limit holds across them, the wait ends for the real user, and guesses during it neither count nor lengthen it.
TEST_F(Sessions, GuessesAreThrottledPerAccountWhateverTheLoopbackAddress) {
    Account a = Register("guess@example.com");
    const std::string login = "/apis/userservice/v1/login";
    std::atomic<int> wrong{0}, throttled{0}, other{0};
    auto guessFrom = [&](const std::string& from, int times) {
        for (int i = 0; i < times; ++i) {
            // Opens a new connection for each guess, bound to the given loopback address. An
            // answer that is not HTTP comes back as status 0 and is counted under `other`.
            const auto [status, body] = RawClient::Exchange(port_, from.c_str(), "POST", login,
                                                            json{{"email", a.email}, {"password", "guess"}}.dump());
            // Only a 400 is parsed: parse throws on text that is not JSON, and an exception
            // leaving a thread would end the whole test program.
            const std::string message = status == 400 ? json::parse(body).value("Message", "") : "";
            if (message == "Wrong e-mail address or password") ++wrong;
            else if (message == "Too many attempts; please try again later") ++throttled;
            else ++other;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t <= 10; ++t) threads.emplace_back(guessFrom, "127.0.0." + std::to_string(t), 20);
    for (auto& t : threads) t.join();
    EXPECT_EQ(other.load(), 0);
    // An upper bound, as parallel guesses may trip the limit early; the sum below makes sure that
    // none of the 200 went uncounted.
    EXPECT_LE(wrong.load(), 5) << "no more guesses checked than the account allows, even in parallel";
    EXPECT_EQ(wrong.load() + throttled.load(), 200);

    // Captures the account by reference, so the passkey stored further down is the one later calls
    // use.
    auto right = [&] { return Send("POST", login, json{{"email", a.email}, {"password", a.passkey}}); };
    EXPECT_EQ(Json(right())["Message"], "Too many attempts; please try again later") << "waiting: even the right secret";
    // Moves the test's clock, not real time. The first wait is 30 s, so the right secret is still
    // refused at 29 and accepted at 30, although 20 more guesses came in between.
    now_ += 29;
    guessFrom("127.0.0.3", 20);  // refused unchecked: the wait stays as it was
    EXPECT_EQ(right()->status, 400);
    now_ += 1;
    auto in = right();
    ASSERT_EQ(in->status, 200) << "the real user signs in after the wait";
    a.passkey = in->get_header_value("passkey");

    // A further round of failures waits twice as long, never longer than the cap.
    for (int round = 0; round < 6; ++round) {
        guessFrom("127.0.0.9", 5);
        // The expected waits are 30, 60, 120, 240, 300 and 300 s: round 4 would give 480 and round
        // 5 960, and both are cut to 300. The right secret is tried one second early; the last
        // second then passes without a sign-in, so no success comes between rounds.
        now_ += std::min<int64_t>(30LL << round, 300) - 1;
        EXPECT_EQ(right()->status, 400) << "round " << round;
        now_ += 1;
    }
    EXPECT_EQ(right()->status, 200) << "300 s is the longest wait";
}

TEST_F(Sessions, WrongGuessesOverAllAccountsHaveOneRate) {
    // Twelve a minute is one every 5 s, the step by which the clock moves below.
    tweak_ = [](backend::ServerOptions& o) { o.attemptLimits.globalPerMinute = 12; };
    Boot();
    Account a = Register("spread@example.com");
    auto guess = [&](const std::string& email, const std::string& secret) {
        auto r = Send("POST", "/apis/userservice/v1/login", json{{"email", email}, {"password", secret}});
        // Gives the reply's message, or the status as text when there is none, so a successful
        // sign-in reads "200".
        return Json(r).value("Message", std::to_string(r->status));
    };
    int checked = 0;
    // Thirty different addresses with one guess each never reach a limit per account; the first 12
    // are checked and the other 18 are turned away.
    for (int i = 0; i < 30; ++i)
        if (guess("nobody" + std::to_string(i) + "@example.com", "x") == "Wrong e-mail address or password") ++checked;
    EXPECT_EQ(checked, 12) << "one guess per account, many accounts: the global rate stops them";
    now_ += 5;  // a wrong guess's worth of the rate comes back every 5 s
    // The 5 s brought back room for one wrong guess. The right sign-in goes first, then a wrong
    // guess uses that room and the next one is refused; had the success cost anything, the first
    // wrong guess would have been refused already.
    EXPECT_EQ(guess(a.email, a.passkey), "200");
    EXPECT_EQ(guess("late@example.com", "x"), "Wrong e-mail address or password") << "the success took none of it";
    EXPECT_EQ(guess("later@example.com", "x"), "Too many attempts; please try again later");
}

TEST_F(Sessions, UnknownAddressesGetTheKnownAnswer) {
    Register("known@example.com");
    auto ask = [&](const std::string& email) {
        return Send("POST", "/apis/userservice/v1/login/generate_otp", json{{"gameid", "g"}, {"email", email}});
    };
    auto known = ask("known@example.com"), unknown = ask("unknown@example.com");
    EXPECT_EQ(known->status, unknown->status);
    // Status and body must both match, or the answer would tell which addresses have an account.
    EXPECT_EQ(known->body, unknown->body);
    auto verify = Send("POST", "/apis/userservice/v1/login/verify_otp",
                       json{{"gameid", "g"}, {"email", "unknown@example.com"}, {"otp", "123456"}});
    EXPECT_EQ(verify->status, 400);
    EXPECT_EQ(Json(verify)["Message"], "Wrong or expired code");
    for (const auto& line : server_->ServerLog()) EXPECT_EQ(line.find("unknown@example.com"), std::string::npos);
}

}  // namespace
