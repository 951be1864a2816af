// Accounts end to end against the local backend: which answers keep the token headers, the one-time code
// road, a login with the pass key of the last refresh, and no secret in the log.
#include "tests/platform_client/services/BackendFixture.h"

#include "platform_client/entities/RequestBodies.h"
#include "platform_client/requests/QuestionInterface.h"
#include "platform_client/requests/UserInterface.h"
#include "platform_client/transport/Constants.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"

namespace {

using namespace client2_test;

// Adds account helpers to the backend fixture. Register leaves the facade signed in to a new
// account, and Call runs any request to its end and returns what its callbacks received.
class AccountFlow : public BackendTest {
protected:
    // Registers a new account; the answer's token headers are kept.
    void Register(const std::string& email) {
        // Returns void because ASSERT_EQ needs that. A failed assertion leaves only this helper,
        // and the calling test goes on.
        TovanaUserAPIBodyDTO body;
        body.email = email;
        body.language = "en_us";
        Outcome out;
        facade->CreateUser(body, OnOk(out), OnFail(out));
        RunUntil([&] { return out.Done(); });
        ASSERT_EQ(out.successes, 1) << out.text;
    }

    // `start` receives the two callbacks and must pass them to a facade call. Both refer to the
    // local Outcome, so the frames are stepped here, before the value is returned.
    template <class F>
    Outcome Call(F&& start) {
        Outcome out;
        start(OnOk(out), OnFail(out));
        RunUntil([&] { return out.Done(); });
        return out;
    }

    // Reads the code from the server's own log, which is separate from the client's log. The last
    // matching line wins, so a newer code replaces an older one; no match gives empty text.
    std::string CodeFor(const std::string& email) {
        const std::string prefix = "one-time code for " + email + ": ";
        std::string code;
        for (const std::string& line : server.ServerLog())
            if (line.rfind(prefix, 0) == 0) code = line.substr(prefix.size());
        return code;
    }
};

TEST_F(AccountFlow, OneTimeCodeCheckKeepsTokensAndTheCodeRequestDoesNot) {
    const std::string email = "parent@example.org";
    Register(email);
    const std::string registeredToken = facade->GetAuthToken();
    ASSERT_FALSE(registeredToken.empty());
    // Dropped so that a user found later can only have come from an answer: none appears after the
    // code request, one does after the check.
    facade->user.reset();

    Outcome asked = Call([&](auto ok, auto fail) {
        facade->GenerateOTP(TovanaOTPGenerateAPIBody{"hospital", email}, ok, fail);
    });
    ASSERT_EQ(asked.successes, 1) << asked.text;
    EXPECT_EQ(facade->GetAuthToken(), registeredToken);
    EXPECT_FALSE(facade->user.has_value());

    const std::string code = CodeFor(email);
    // Also protects the log check at the end: a search for an empty code would match any entry.
    ASSERT_EQ(code.size(), 6u);
    Outcome verified = Call([&](auto ok, auto fail) {
        facade->VerifyOTP(TovanaVerifyOTPAPIBody{"hospital", email, code}, ok, fail);
    });
    ASSERT_EQ(verified.successes, 1) << verified.text;
    // Checking the code signs the account in, so its answer replaces the token headers and caches
    // the user, which the request for the code did not do.
    EXPECT_NE(facade->GetAuthToken(), registeredToken);
    ASSERT_TRUE(facade->user.has_value());
    EXPECT_EQ(facade->GetUserEmailID(), email);

    // The new token works, the code went nowhere near our log.
    Outcome profile = Call([&](auto ok, auto fail) { facade->GetUserProfile(facade->GetAuthToken(), ok, fail); });
    EXPECT_EQ(profile.successes, 1) << profile.text;
    EXPECT_FALSE(AnyLogContains(code)) << rt.LogText();
}

TEST_F(AccountFlow, LoginKeepsTokensAndAcceptsThePassKeyOfTheLastRefresh) {
    const std::string email = "carer@example.org";
    Register(email);
    // Two overloads meet here: the inner call without arguments reads the stored refresh token,
    // the outer one sends it to the backend.
    Outcome refreshed = Call([&](auto ok, auto fail) { facade->GetRefreshToken(facade->GetRefreshToken(), ok, fail); });
    ASSERT_EQ(refreshed.successes, 1) << refreshed.text;
    // Read after the refresh, because this is the key the login below has to present.
    const std::string passKey = facade->GetPassKey();
    const std::string refreshedToken = facade->GetAuthToken();
    // An empty key would also make the log check below match any entry.
    ASSERT_FALSE(passKey.empty());

    Outcome login = Call([&](auto ok, auto fail) { facade->UserLogin(TovanaLogInAPIBody{email, passKey}, ok, fail); });
    ASSERT_EQ(login.successes, 1) << login.text;
    EXPECT_NE(facade->GetAuthToken(), refreshedToken);
    ASSERT_TRUE(facade->user.has_value());
    EXPECT_EQ(facade->user->Email, email);

    // A wrong password ends in the failure callback with status 400, and like the right one it
    // must not show up in the client's log.
    Outcome wrong = Call([&](auto ok, auto fail) { facade->UserLogin(TovanaLogInAPIBody{email, "not-it"}, ok, fail); });
    EXPECT_EQ(wrong.failures, 1);
    EXPECT_EQ(wrong.status, 400);
    EXPECT_FALSE(AnyLogContains(passKey)) << rt.LogText();
    EXPECT_FALSE(AnyLogContains("not-it")) << rt.LogText();
}

// Signed up means the grown-up has a password: not after an e-mail registration or a re-login with the kept
// pass key, but after choosing one or signing in with one.
TEST_F(AccountFlow, TheAccountIsSignedUpOnceItsGrownUpHasAPassword) {
    // Signed-up state is read through this component while the requests go through the facade, so
    // the test also shows that the two share it.
    UserInterface::CreateInstance(root);
    UserInterface* users = UserInterface::GetInstance();
    ASSERT_NE(users, nullptr);
    const std::string email = "new.parent@example.org";
    Register(email);
    EXPECT_FALSE(users->HasSignedUp());
    Outcome refreshed = Call([&](auto ok, auto fail) { facade->GetRefreshToken(facade->GetRefreshToken(), ok, fail); });
    ASSERT_EQ(refreshed.successes, 1) << refreshed.text;
    // Logging in with the key from the refresh succeeds, yet it does not count as having a
    // password, so the state stays false.
    Outcome again = Call([&](auto ok, auto fail) { facade->UserLogin(TovanaLogInAPIBody{email, facade->GetPassKey()}, ok, fail); });
    ASSERT_EQ(again.successes, 1) << again.text;
    EXPECT_FALSE(users->HasSignedUp());
    Outcome wrong = Call([&](auto ok, auto fail) { facade->UserLogin(TovanaLogInAPIBody{email, "not-it"}, ok, fail); });
    EXPECT_EQ(wrong.failures, 1);
    EXPECT_FALSE(users->HasSignedUp());
    // The current pass key takes the place of the old password, since this account has never had
    // one chosen for it.
    Outcome changed = Call([&](auto ok, auto fail) {
        facade->UserPassChange(TovanaPassChangeAPIBody{"Chosen-Pass-7", facade->GetPassKey()}, facade->GetAuthToken(),
                               facade->GetRefreshToken(), ok, fail);
    });
    ASSERT_EQ(changed.successes, 1) << changed.text;
    EXPECT_TRUE(users->HasSignedUp());

    // Registering another account turns the state back to false: it describes the account now in
    // use, not whether some account was ever signed up.
    Register("other.parent@example.org");
    EXPECT_FALSE(users->HasSignedUp());
    // Returning to the first account with its chosen password sets the state again, this time
    // through a login rather than a password change.
    Outcome login = Call([&](auto ok, auto fail) { facade->UserLogin(TovanaLogInAPIBody{email, "Chosen-Pass-7"}, ok, fail); });
    ASSERT_EQ(login.successes, 1) << login.text;
    EXPECT_TRUE(users->HasSignedUp());
    engine::PlayerPrefs::DeleteAll();  // a sign-out forgets it
    EXPECT_FALSE(users->HasSignedUp());
}

// Uses the pass key given at registration, without a refresh in between, as the old password, then
// proves the change by logging in with the new one.
TEST_F(AccountFlow, PasswordChangeThenLoginWithTheNewPassword) {
    const std::string email = "guardian@example.org";
    Register(email);
    Outcome changed = Call([&](auto ok, auto fail) {
        facade->UserPassChange(TovanaPassChangeAPIBody{"Fresh-Pass-9", facade->GetPassKey()}, facade->GetAuthToken(),
                               facade->GetRefreshToken(), ok, fail);
    });
    ASSERT_EQ(changed.successes, 1) << changed.text;
    Outcome login = Call([&](auto ok, auto fail) {
        facade->UserLogin(TovanaLogInAPIBody{email, "Fresh-Pass-9"}, ok, fail);
    });
    EXPECT_EQ(login.successes, 1) << login.text;
    EXPECT_FALSE(AnyLogContains("Fresh-Pass-9")) << rt.LogText();
}

// Records when the question component reports a finished question, and with which result, next to
// the answers of the submissions.
class SolutionSubmission : public AccountFlow {
protected:
    void SetUp() override {
        AccountFlow::SetUp();
        // The component is static like the facade. Resetting it first gives the handler below a
        // new instance, so no handler of an earlier test is called as well.
        QuestionInterface::ResetStatics();
        QuestionInterface::CreateInstance(root);
        QuestionInterface::GetInstance()->FinishedQuestion.Add(
            [this](bool correct) { finished.emplace_back(engine::Time::GetTime(), correct); });
    }
    void TearDown() override {
        // The handler captures this fixture, so the component is reset while `finished` still
        // exists and before the base class stops the server.
        QuestionInterface::ResetStatics();
        AccountFlow::TearDown();
    }
    // Engine time of each event, paired with the flag it carried.
    std::vector<std::pair<float, bool>> finished;
};

// The event runs on its own clock: it comes half a second after the submission and carries true
// even though both requests fail with status 500. Two submissions give two events, so the second
// does not replace the first.
TEST_F(SolutionSubmission, FinishedHalfASecondLaterEvenWhenTheBackendFails) {
    server.ForceStatus("/apis/productservice/v2/solution", 500, R"({"Message":"down"})");
    TovanaSubmitSolutionAPIBody wrongAnswer;
    wrongAnswer.answer = 0;
    Outcome first, second;
    const float start = engine::Time::GetTime();
    facade->SubmitSolution(wrongAnswer, "any-token", OnOk(first), OnFail(first));
    facade->SubmitSolution(wrongAnswer, "any-token", OnOk(second), OnFail(second));
    // Small fixed frames make the timing exact: an event due at 0.5 s is seen at most one frame
    // late, which is where the tolerance of 0.011 below comes from.
    rt.SetFrameTime(0.01f);
    // Stops short of the half second to show that nothing is reported early; the short wait in
    // each pass gives the HTTP side time to work.
    while (engine::Time::GetTime() - start < 0.45f) {
        rt.Frames(1);
        TovanaDLLManager::Http().Wait(1);
    }
    EXPECT_TRUE(finished.empty());
    RunUntil([&] { return first.Done() && second.Done() && finished.size() >= 2; });
    EXPECT_EQ(first.failures, 1);
    EXPECT_EQ(first.status, 500);
    EXPECT_EQ(second.failures, 1);
    ASSERT_EQ(finished.size(), 2u);
    for (const auto& [when, correct] : finished) {
        EXPECT_TRUE(correct);
        EXPECT_NEAR(when - start, 0.5f, 0.011f);
    }
}

}  // namespace

namespace {

using namespace client2_test;

// Reuses the account helpers, because a player can be created only once an account has been
// registered.
class PlayerFlow : public AccountFlow {};

TEST_F(PlayerFlow, OnlyPlayerAnswersChangeTheCurrentPlayer) {
    Register("family@example.org");
    // Returns the current player's id, which is the new player's because a creation makes its
    // player the current one. It uses EXPECT, since ASSERT cannot be used in a lambda that returns
    // a value.
    auto create = [&](const std::string& name) {
        TovanaPlayerCreateBody kid;
        kid.nickname = name;
        kid.grade = 1;
        kid.subject = "math";
        Outcome out = Call([&](auto ok, auto fail) { facade->CreatePlayer(kid, ok, fail); });
        EXPECT_EQ(out.successes, 1) << out.text;
        return facade->GetCurrentPlayerID();
    };
    const int first = create("Ada");
    const int second = create("Bo");
    ASSERT_NE(first, second);
    const std::string token = facade->GetAuthToken();

    // At this point the second player is current. Changing the language of the first one makes the
    // first current, because that answer carries a player.
    TovanaCurrPlayerLangChangeAPIBody lang{first, "da"};
    ASSERT_EQ(Call([&](auto ok, auto fail) { facade->PlayerLangChange(lang, token, ok, fail); }).successes, 1);
    EXPECT_EQ(facade->GetCurrentPlayerID(), first);
    EXPECT_EQ(facade->GetCurrentPlayerLang(), "da");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentPlayerID", 0), first);

    TovanaPlayerChangeSubjectAPIBody subject{second, "preschool"};
    ASSERT_EQ(Call([&](auto ok, auto fail) { facade->PlayerChangeSubject(subject, token, ok, fail); }).successes, 1);
    EXPECT_EQ(facade->GetCurrentPlayerID(), first) << "a subject change answers without a player";

    // Loading the list caches both players without touching the current one. The second player is
    // at index 1 and shows the subject set above, although that change was never visible on the
    // current player.
    ASSERT_EQ(Call([&](auto ok, auto fail) { facade->GetAllPlayersList(token, ok, fail); }).successes, 1);
    EXPECT_EQ(facade->PlayersCount(), 2);
    EXPECT_EQ(facade->GetCurrentPlayerID(), first);
    EXPECT_EQ(facade->GetPlayerSubjectOfIndex(1), "preschool");
}

}  // namespace
