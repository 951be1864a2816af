// Token lifetimes across sessions: password change, refresh replay, logout, and guessing throttled.
#include "BackendFixture.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

class Sessions : public BackendTest {
protected:
    int Profile(const std::string& access) {
        auto r = Get("/apis/userservice/v1/user", {{"Authorization", access}});
        return r ? r->status : 0;
    }
    int Refresh(const std::string& refresh, Account* into = nullptr) {
        auto r = Get("/apis/userservice/v1/refresh/token", {{"refresh_token", refresh}});
        if (r && r->status == 200 && into) {
            into->access = r->get_header_value("auth_token");
            into->refresh = r->get_header_value("refresh_token");
        }
        return r ? r->status : 0;
    }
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
    ASSERT_EQ(ChangePassword(phone, phone.passkey, "first-password")->status, 200);
    phone = Login(phone, "first-password");
    Account tablet = Login(phone, "first-password");

    auto changed = ChangePassword(phone, "first-password", "second-password");
    ASSERT_EQ(changed->status, 200) << changed->body;
    const std::string access = changed->get_header_value("auth_token");
    const std::string refresh = changed->get_header_value("refresh_token");

    EXPECT_EQ(Profile(phone.access), 401) << "the session that changed it";
    EXPECT_EQ(Profile(tablet.access), 401) << "another session";
    EXPECT_EQ(Refresh(phone.refresh), 401);
    EXPECT_EQ(Refresh(tablet.refresh), 401);
    EXPECT_EQ(Profile(access), 200);
    EXPECT_EQ(Refresh(refresh), 200);
}

TEST_F(Sessions, ReplayedRefreshTokenEndsItsWholeSession) {
    Account a = Register("replay@example.com");
    Account other = Login(a, a.passkey);  // a second sign-in, its own family
    const std::string stolen = a.refresh;
    Account next;
    ASSERT_EQ(Refresh(stolen, &next), 200);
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
    ASSERT_EQ(Refresh(a.refresh, &refreshed), 200);
    auto logout = [&](const httplib::Headers& h) { return Send("POST", "/apis/userservice/v1/logout?language=en_us", std::string("{}"), h); };
    auto r = logout({{"Authorization", refreshed.access}, {"refresh_token", refreshed.refresh}});
    ASSERT_EQ(r->status, 200);
    EXPECT_EQ(Json(r)["Message"], "Signed out");
    EXPECT_EQ(Profile(refreshed.access), 401);
    EXPECT_EQ(Refresh(refreshed.refresh), 401);
    EXPECT_EQ(Profile(other.access), 200);
    EXPECT_EQ(logout({{"Authorization", refreshed.access}})->status, 200) << "a second sign-out answers the same";
    EXPECT_EQ(logout({})->status, 200);
}

TEST_F(Sessions, GuessesAreThrottledPerAccountAndAddress) {
    tweak_ = [](backend::ServerOptions& o) {
        o.attemptLimits.perAccount = 5;
        o.attemptLimits.perAddress = 12;
        o.attemptLimits.lockoutSeconds = 600;
    };
    Boot();
    Account a = Register("guess@example.com");
    std::atomic<int> wrong{0}, throttled{0}, other{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 10; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10; ++i) {
                auto r = Send("POST", "/apis/userservice/v1/login", json{{"email", a.email}, {"password", "guess"}});
                const std::string message = r && r->status == 400 ? Json(r).value("Message", "") : "";
                if (message == "Wrong e-mail address or password") ++wrong;
                else if (message == "Too many attempts; please try again later") ++throttled;
                else ++other;
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(other.load(), 0);
    EXPECT_LE(wrong.load(), 5) << "no more guesses checked than the account allows, even in parallel";
    EXPECT_EQ(wrong.load() + throttled.load(), 100);

    auto right = Send("POST", "/apis/userservice/v1/login", json{{"email", a.email}, {"password", a.passkey}});
    EXPECT_EQ(right->status, 400) << "locked out: even the right secret waits";
    EXPECT_EQ(Json(right)["Message"], "Too many attempts; please try again later");
    now_ += 601;
    EXPECT_EQ(Send("POST", "/apis/userservice/v1/login", json{{"email", a.email}, {"password", a.passkey}})->status, 200);

    // One address guessing across many accounts is stopped too.
    int refusedAt = -1;
    for (int i = 0; i < 20 && refusedAt < 0; ++i) {
        auto r = Send("POST", "/apis/userservice/v1/login",
                      json{{"email", "nobody" + std::to_string(i) + "@example.com"}, {"password", "x"}});
        if (Json(r)["Message"] == "Too many attempts; please try again later") refusedAt = i;
    }
    EXPECT_EQ(refusedAt, 12 - wrong.load()) << "the address's earlier failures count";
}

TEST_F(Sessions, UnknownAddressesGetTheKnownAnswer) {
    Register("known@example.com");
    auto ask = [&](const std::string& email) {
        return Send("POST", "/apis/userservice/v1/login/generate_otp", json{{"gameid", "g"}, {"email", email}});
    };
    auto known = ask("known@example.com"), unknown = ask("unknown@example.com");
    EXPECT_EQ(known->status, unknown->status);
    EXPECT_EQ(known->body, unknown->body);
    auto verify = Send("POST", "/apis/userservice/v1/login/verify_otp",
                       json{{"gameid", "g"}, {"email", "unknown@example.com"}, {"otp", "123456"}});
    EXPECT_EQ(verify->status, 400);
    EXPECT_EQ(Json(verify)["Message"], "Wrong or expired code");
    for (const auto& line : server_->ServerLog()) EXPECT_EQ(line.find("unknown@example.com"), std::string::npos);
}

}  // namespace
