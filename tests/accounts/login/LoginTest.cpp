// The password and one-time-code logins against the local backend: which screen follows, what the pop-up
// says, whether tokens are kept and the overlay released; the first screen by profile count; the e-mail
// rule of the code screen, its countdown, and the password rule of the password change. No secret is left
// in the log, the analytics or a file.
#include "tests/accounts/AccountsFixture.h"

#include "accounts/AccountFlow.h"
#include "accounts/login/AccountTextRules.h"
#include "accounts/login/LoginWithOTP.h"
#include "accounts/login/PasswordChecker.h"
#include "accounts/login/TovanaRegistration.h"
#include "accounts/profiles/TovanaPickPlayer.h"
#include "accounts/profiles/TovanaPlayerCreator.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using namespace accounts_test;

// Adds the sign-in form, the two one-time-code screens and the profile screens to the account
// scene, wired by hand, so a test presses the same methods the buttons would.
class Login : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        auto s = rt.Scene();
        email = s.Add<engine::InputField>("Login/SignIn/Email");
        password = s.Add<engine::InputField>("Login/SignIn/Password");
        emailError = s.Object("Login/SignIn/EmailError");
        passwordError = s.Object("Login/SignIn/PasswordError");
        // Hidden before the form is added, so an error image that is active later was switched on
        // by the form.
        emailError->SetActive(false);
        passwordError->SetActive(false);
        registration = s.Add<TovanaRegistration>("Login", [&](TovanaRegistration& r) {
            r.SignInScreen = engine::Ref<engine::GameObject>(s.Object("Login/SignIn"));
            r.emailInputField = engine::Ref<engine::InputField>(email);
            r.passwordInputField = engine::Ref<engine::InputField>(password);
            r.emailErrorImage = engine::Ref<engine::GameObject>(emailError);
            r.passwordErrorImage = engine::Ref<engine::GameObject>(passwordError);
            r.eyeOnImage = engine::Ref<engine::GameObject>(s.Object("Login/SignIn/EyeOn"));
            r.eyeOffImage = engine::Ref<engine::GameObject>(s.Object("Login/SignIn/EyeOff"));
        });
        otpEmail = s.Add<engine::InputField>("Login/OtpEmail/Email");
        otpCode = s.Add<engine::InputField>("Login/OtpCode/Code");
        timer = s.Add<engine::Text>("Login/OtpCode/Timer");
        s.Add<engine::Button>("Login/OtpCode/Resend");
        otp = s.Add<LoginWithOTP>("Login", [&](LoginWithOTP& o) {
            o.screenOne = engine::Ref<engine::GameObject>(s.Object("Login/SignIn"));
            o.screenTwo = engine::Ref<engine::GameObject>(s.Object("Login/OtpEmail"));
            o.screenThree = engine::Ref<engine::GameObject>(s.Object("Login/OtpCode"));
            o.resendButtonObject = engine::Ref<engine::GameObject>(s.Object("Login/OtpCode/Resend"));
            o.emailField = engine::Ref<engine::InputField>(otpEmail);
            o.otpField = engine::Ref<engine::InputField>(otpCode);
            o.timerLabel = engine::Ref<engine::Text>(timer);
        });
        // CodeScreen() is what AskForCode waits for, so the code screen has to start hidden.
        s.Object("Login/OtpEmail")->SetActive(false);
        s.Object("Login/OtpCode")->SetActive(false);
        // The creator and the picker get no references here. Their screens are placed first, under
        // the paths that CreatorShown and PickerShown read later.
        s.Object("Profiles/Creator/CreatePlayerScreen/Container/Grade/NumberText")->AddComponent<engine::Text>();
        s.Object("Profiles/Creator/CreatePlayerScreen")->SetActive(false);
        creator = s.Add<TovanaPlayerCreator>("Profiles/Creator");
        s.Object("Profiles/Picker/PickPlayerPanel/PickPlayerCloseButton");
        s.Object("Profiles/Picker/PickPlayerPanel")->SetActive(false);
        picker = s.Add<TovanaPickPlayer>("Profiles/Picker");
        rt.Frame();
    }

    void TypeAndLogIn(const std::string& address, const std::string& secret) {
        email->SetText(address);
        password->SetText(secret);
        // Noted before the login is tried, so refused passwords are searched for at the end as
        // well as accepted ones.
        typed.insert(secret);
        registration->AlreadyHaveAccount();
    }
    // Reads the object's own active flag, so a hidden parent makes no difference to the answer.
    bool CreatorShown() { return rt.Scene().Object("Profiles/Creator/CreatePlayerScreen")->IsActiveSelf(); }
    bool PickerShown() { return rt.Scene().Object("Profiles/Picker/PickPlayerPanel")->IsActiveSelf(); }
    bool CodeScreen() { return rt.Scene().Object("Login/OtpCode")->IsActiveSelf(); }
    // Screen two, the address, the request, and the code from the server's log.
    std::string AskForCode(const std::string& address) {
        // The wait ends as soon as the code screen is active. If it is still open from an earlier
        // request, the wait ends before the new answer arrives and the old code may be returned,
        // so a test that asks twice calls DisableScreenThree in between.
        otp->BtnLoginViaOTP();
        otpEmail->SetText(address);
        otp->BtnGenerateOTP();
        RunUntil([&] { return CodeScreen(); });
        return CodeFor(address);
    }
    void TypeCode(const std::string& code) {
        otpCode->SetText(code);
        typed.insert(code);
        otp->BtnVerifyOTP();
    }

    engine::InputField *email = nullptr, *password = nullptr, *otpEmail = nullptr, *otpCode = nullptr;
    engine::GameObject *emailError = nullptr, *passwordError = nullptr;
    engine::Text* timer = nullptr;
    TovanaRegistration* registration = nullptr;
    LoginWithOTP* otp = nullptr;
    TovanaPlayerCreator* creator = nullptr;
    TovanaPickPlayer* picker = nullptr;
    // What a test typed, kept apart from secrets because the rule is stricter: tokens may be in
    // the preference store, but typed passwords and codes may not.
    std::set<std::string> typed;
};

TEST_F(Login, PasswordOkOpensTheMainMenuWithTokensKept) {
    TypeAndLogIn(kFamilyEmail, kFamilyPassword);
    // Waits for the questions panel rather than for the token, so the checks below see the state
    // after the whole chain of login, profile list and menu.
    RunUntil([&] { return controller->Called("LoadQuestionsPanel math"); });
    EXPECT_TRUE(controller->Called("LoadMainMenuPanels"));
    EXPECT_TRUE(TokenStored());
    EXPECT_TRUE(popUp->shown.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString("ONBOARDINGCOMPLETED"), "true");
    // Asserted and not merely expected, because the result is dereferenced two lines further on.
    ASSERT_TRUE(hub->Last("LoginScreen_continueBtnClk"));
    EXPECT_TRUE(hub->HasParam("LoginScreen_continueBtnClk", "entered_email=" + kFamilyEmail));
    EXPECT_EQ(hub->Last("LoginScreen_continueBtnClk")->params.size(), 1u) << "the password is never reported";
    ASSERT_FALSE(hub->logins.empty());
    const auto& map = hub->logins.back();
    // The entries are checked by index, so a change in their order fails this test just as a
    // missing entry does. The size is asserted first to keep indexes 9 and 11 in range.
    ASSERT_EQ(map.size(), 12u);
    EXPECT_EQ(map[0].first, "Identity");
    EXPECT_EQ(map[9], (std::pair<std::string, std::string>{"registration_game", "Hospital"}));
    EXPECT_EQ(map[11], (std::pair<std::string, std::string>{"registered_sdk_version", "6.0"}));
    EXPECT_TRUE(registration->enteredPassword.empty()) << "not kept after the login";
    ExpectNoSecretLeft(typed);
}

TEST_F(Login, RefusedOrUnreachableLoginsSayWhyAndKeepTheFields) {
    // One way for a login to fail: arrange sets up the server just before the attempt, and popUp
    // is the text the error panel must then show.
    struct Row {
        const char* name;
        std::function<void()> arrange;
        std::string password;
        std::string popUp;
    };
    // The order matters. The stopped server is not started again, so that row has to be the last,
    // while the cut connection is undone by ClearKnobs at the end of its round.
    const std::vector<Row> rows = {
        {"WrongPassword", [] {}, "not-the-password", "Wrong e-mail address or password"},
        {"CutAnswer", [this] { server.CloseConnection("/apis/userservice/v1/login"); }, kFamilyPassword,
         AccountFlow::ServerUnreachableText},
        {"BackendStopped", [this] { server.Stop(); }, kFamilyPassword, AccountFlow::ServerUnreachableText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.arrange();
        // An error left from the previous row would end the wait below at once, and the old text
        // would be compared.
        controller->errorPopUps.clear();
        TypeAndLogIn(kFamilyEmail, row.password);
        RunUntil([&] { return ErrorShown(); });
        EXPECT_EQ(LastErrorText(), row.popUp);
        EXPECT_TRUE(popUp->shown.empty()) << "the onboarding's own panel, not the generic pop-up";
        EXPECT_FALSE(overlay->shown);
        EXPECT_FALSE(TokenStored());
        // Both fields keep their text after a failure, so the user can correct or repeat the
        // attempt without typing everything again.
        EXPECT_EQ(email->GetText(), kFamilyEmail);
        EXPECT_EQ(password->GetText(), row.password);
        EXPECT_FALSE(controller->Called("LoadMainMenuPanels"));
        server.ClearKnobs();
    }
    ExpectNoSecretLeft(typed);
}

TEST_F(Login, EmptyFieldsShowTheirErrorImagesAndSendNothing) {
    // Only the password is filled in, so exactly one of the two error images may appear.
    password->SetText("something");
    registration->AlreadyHaveAccount();
    Settle(5);
    EXPECT_TRUE(emailError->IsActiveSelf());
    EXPECT_FALSE(passwordError->IsActiveSelf());
    EXPECT_EQ(Count("POST", "/apis/userservice/v1/login"), 0);
    email->SetText("a@b.cd");
    // The check runs again once the address is there, and must take the image away without a new
    // login attempt.
    registration->EnableButtonsSignin();
    EXPECT_FALSE(emailError->IsActiveSelf());
}

TEST_F(Login, FirstScreenByProfileCount) {
    // reached tells when the screen expected for that number of profiles is open; a forceStatus of
    // 0 leaves the server's answers alone.
    struct Row {
        const char* name;
        int players;
        int forceStatus;
        std::function<bool()> reached;
    };
    const std::vector<Row> rows = {
        {"NoProfileOpensTheCreator", 0, 0, [this] { return CreatorShown(); }},
        {"TwoOpenThePicker", 2, 0, [this] { return PickerShown(); }},
        {"ListFailureShowsAnErrorNotTheCreator", 1, 500,
         [this] { return !popUp->shown.empty() && popUp->shown.back().button == AccountFlow::RetryKey; }},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own address, parent1 to parent3, so the profiles made for one row do
        // not count in another.
        const std::string address = "parent" + std::to_string(++n) + "@example.com";
        const std::string passKey = RegisterAccount(address, row.players);
        // Set only after RegisterAccount has finished, so the requests that prepare the account
        // are not affected by the forced status.
        if (row.forceStatus) server.ForceStatus("/apis/userservice/v1/player", row.forceStatus);
        // The account has no password, so the pass key goes into the password field. It is thereby
        // also counted as typed, which means the search at the end expects it to be gone from the
        // preference store.
        TypeAndLogIn(address, passKey);
        RunUntil([&] { return row.reached(); });
        EXPECT_TRUE(row.reached());
        EXPECT_FALSE(overlay->shown);
        if (row.forceStatus) {
            // A failed list must not be taken for an empty one, which would send a parent who
            // already has profiles to the creator.
            EXPECT_FALSE(CreatorShown());
            server.ClearKnobs();
            popUp->Tap();  // Retry asks for the list again
            // This account has a single profile, so once the list arrives the flow goes on to the
            // questions with no picker between.
            RunUntil([&] { return controller->Called("LoadQuestionsPanel math"); });
            EXPECT_TRUE(controller->Called("LoadQuestionsPanel math"));
        }
        // A panel that stayed open would make the next row's reached true before its login was
        // even answered.
        creator->HidePanel();
        picker->HidePanel();
        ForgetSession();
        controller->calls.clear();
    }
    ExpectNoSecretLeft(typed);
}

TEST_F(Login, OneTimeCodeTable) {
    // A good code logs in; wrong and expired codes keep the code screen with the server's message; five
    // wrong codes spend the code.
    std::string code = AskForCode(kFamilyEmail);
    // AskForCode gives an empty string when no code was logged, so this stops the test before the
    // empty text is typed as a code.
    ASSERT_EQ(code.size(), 6u);
    EXPECT_FALSE(overlay->shown);
    // The wrong code has to differ from the real one whatever the server drew: a real 000000 is
    // answered with 111111, any other with 000000.
    const std::string wrong = code == "000000" ? "111111" : "000000";
    TypeCode(wrong);
    RunUntil([&] { return ErrorShown(); });
    EXPECT_EQ(LastErrorText(), "Wrong or expired code");
    EXPECT_TRUE(CodeScreen());
    EXPECT_EQ(otpCode->GetText(), wrong);
    EXPECT_FALSE(TokenStored());
    EXPECT_FALSE(overlay->shown);

    now_ += 601;  // past the code's life
    controller->errorPopUps.clear();
    // This is the right code, so only the moved clock can be the reason for the refusal.
    TypeCode(code);
    RunUntil([&] { return ErrorShown(); });
    EXPECT_EQ(LastErrorText(), "Wrong or expired code");
    EXPECT_TRUE(CodeScreen());

    // Closes the code screen, so the next AskForCode waits for the new answer and does not return
    // while the old screen is still showing.
    otp->DisableScreenThree();
    code = AskForCode(kFamilyEmail);
    controller->errorPopUps.clear();
    std::string last;
    for (int i = 0; i < 5; ++i) {
        // Cleared on every round, so each wait ends on the answer to this attempt. Without it the
        // five codes would be sent without waiting for their refusals.
        controller->errorPopUps.clear();
        TypeCode(code == "000000" ? "111111" : "000000");
        RunUntil([&] { return ErrorShown(); });
        last = LastErrorText();
    }
    controller->errorPopUps.clear();
    // The right code, tried after five wrong ones, has to be refused too; otherwise the limit
    // would only hold back wrong guesses.
    TypeCode(code);
    RunUntil([&] { return ErrorShown(); });
    EXPECT_NE(LastErrorText().find("Too many"), std::string::npos) << LastErrorText();
    EXPECT_FALSE(TokenStored());

    // A fresh code (after the lockout's time) logs in.
    now_ += 16 * 60;
    otp->DisableScreenThree();
    code = AskForCode(kFamilyEmail);
    controller->errorPopUps.clear();
    TypeCode(code);
    RunUntil([&] { return controller->Called("LoadQuestionsPanel math"); });
    EXPECT_TRUE(TokenStored());
    EXPECT_TRUE(otpCode->GetText().empty());
    ExpectNoSecretLeft(typed);
}

TEST_F(Login, ReLoginWithThePassKeyAfterARefusedRefresh) {
    TypeAndLogIn(kFamilyEmail, kFamilyPassword);
    RunUntil([&] { return controller->Called("LoadQuestionsPanel math"); });
    const std::string passKey = engine::PlayerPrefs::GetString(Constants::Passkey);
    ASSERT_FALSE(passKey.empty());
    // The second login replaces the stored tokens, so the first set is noted now or it would be
    // missing from the search at the end.
    Remember();
    // Together these force the longest path: the list request is refused for its expired token,
    // the refresh that follows is refused as well, and only a new login is left.
    server.ExpireAccessTokens();
    server.RefuseRefreshTokens(true);
    // Emptied so that the single login counted below is the repeated one and not the first.
    server.ClearRequestLog();
    controller->calls.clear();
    registration->FetchPlayerList();
    RunUntil([&] { return popUp->open; });
    ASSERT_TRUE(popUp->open) << "the refused refresh asks for a login";
    // Lifted before the tap, so the new login and the repeated list request meet a server that
    // answers normally.
    server.RefuseRefreshTokens(false);
    popUp->Tap();
    RunUntil([&] { return controller->Called("LoadQuestionsPanel math"); });
    auto logins = Requests("POST", "/apis/userservice/v1/login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_NE(logins[0].body.find(passKey), std::string::npos) << "the stored pass key, not a typed password";
    EXPECT_EQ(Count("GET", "/apis/userservice/v1/player"), 2) << "refused once, then repeated";
    ExpectNoSecretLeft(typed);
}

TEST_F(Login, OfflineStopsBeforeAnything) {
    // Both fields are filled in correctly, so the missing request can only come from the
    // reachability setting. It is put back at the end of the test.
    TovanaDLLManager::Http().SetReachabilitySetting(engine::NetworkReachability::NotReachable);
    TypeAndLogIn(kFamilyEmail, kFamilyPassword);
    Settle(5);
    EXPECT_EQ(Count("POST", "/apis/userservice/v1/login"), 0);
    EXPECT_FALSE(emailError->IsActiveSelf());
    TovanaDLLManager::Http().SetReachabilitySetting(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(Login, CodeCountdownShowsTheWaitAndTheResendButtonAtItsEnd) {
    AskForCode(kFamilyEmail);
    rt.Frame();
    // The countdown starts from 90 seconds, and after the first frame a little less is left, which
    // shows as 01:29 because the part of a second is dropped.
    EXPECT_NE(timer->GetText().find("<b>01:29</b>"), std::string::npos) << timer->GetText();
    EXPECT_FALSE(rt.Scene().Object("Login/OtpCode/Resend")->IsActiveSelf());
    // Sixty seconds in the background count too.
    rt.GetRuntime().SetApplicationPaused(true);
    // No frame runs while the application is paused, so the label can be right afterwards only if
    // the countdown follows a clock and does not add up frame times.
    rt.AdvanceRealtime(60);
    rt.GetRuntime().SetApplicationPaused(false);
    rt.Frame();
    const std::string label = timer->GetText();
    // About 29 seconds remain of the 89. Matching only "00:2" accepts 00:20 to 00:29, so a few
    // frames more or less do not matter.
    EXPECT_NE(label.find("<b>00:2"), std::string::npos) << "a little under half a minute left: " << label;
    // Longer than what is left, so the countdown certainly ends within this step.
    rt.Step(31);
    EXPECT_TRUE(rt.Scene().Object("Login/OtpCode/Resend")->IsActiveSelf());
    EXPECT_TRUE(timer->GetText().empty());
    otp->DisableScreenThree();
    EXPECT_FALSE(rt.Scene().Object("Login/OtpCode/Resend")->IsActiveSelf());
}

TEST(CodeEmailRule, Table) {
    struct Row { const char* email; bool valid; };
    const Row rows[] = {
        {"parent@example.com", true},   {"Parent.Name@Example.COM", true}, {"a@bc.de", true},
        {"a@b.de", false},              {"a@bc.abcdefghi", true},          {"a@bc.abcdefghij", false},
        {"j\xC3\xB6rg@example.com", true}, {".a@example.com", false},      {"a.@example.com", false},
        {"a@example.c0m", false},       {"a@@example.com", false},         {"", false},
        {"a@-example.com", false},      {"a_b@ex_ample.com", true},        {"noat.example.com", false},
    };
    for (const Row& row : rows) EXPECT_EQ(AccountTextRules::IsValidEmailOTP(row.email), row.valid) << row.email;
    // 5000 characters without an @, to make sure that a rule which tries many ways of splitting
    // the text still comes to an end.
    EXPECT_FALSE(AccountTextRules::IsValidEmailOTP(std::string(4999, 'a') + "!")) << "a long hostile text ends";
    EXPECT_FALSE(AccountTextRules::IsValidEmailOTP(std::string(250, 'a') + "@b.cd")) << "over 254 characters";
}

TEST(TextRules, SurrogatesAndUtf16Length) {
    // Four bytes in UTF-8 but a surrogate pair in UTF-16, so it counts as two units: "abc" and
    // this character make 5. The accented letter in the next check takes two bytes yet is a single
    // unit, so StripSurrogates must leave it.
    const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600
    EXPECT_EQ(AccountTextRules::StripSurrogates("ab" + smile + "c\xC3\xA9"), "abc\xC3\xA9");
    EXPECT_EQ(AccountTextRules::Utf16Length("abc" + smile), 5u);
    // The first letter is two bytes long, so changing the first byte alone would not work: C3 A9
    // has to become C3 89.
    EXPECT_EQ(AccountTextRules::CapitalizeFirstLetter("\xC3\xA9mile"), "\xC3\x89mile");
    EXPECT_EQ(AccountTextRules::CapitalizeFirstLetter(""), "");
}

// Wires the three password fields and the save button to a PasswordChecker; nothing is typed in
// advance, so each test fills in what it needs.
class PasswordChange : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        auto s = rt.Scene();
        current = s.Add<engine::InputField>("Change/Current");
        fresh = s.Add<engine::InputField>("Change/New");
        again = s.Add<engine::InputField>("Change/Again");
        save = s.Add<engine::Button>("Change/Save");
        checker = s.Add<PasswordChecker>("Change", [&](PasswordChecker& p) {
            p.currentPasswordField = engine::Ref<engine::InputField>(current);
            p.newPasswordField = engine::Ref<engine::InputField>(fresh);
            p.reEnterPasswordField = engine::Ref<engine::InputField>(again);
            p.saveButton = engine::Ref<engine::Button>(save);
            p.changePasswordScreen = engine::Ref<engine::GameObject>(s.Object("Change/Screen"));
        });
    }
    engine::InputField *current = nullptr, *fresh = nullptr, *again = nullptr;
    engine::Button* save = nullptr;
    PasswordChecker* checker = nullptr;
};

TEST_F(PasswordChange, LengthInUtf16UnitsIsCheckedBeforeTheMatch) {
    const std::string smile = "\xF0\x9F\x98\x80";
    struct Row { std::string password, again; std::string popUp; };
    // Lengths 6 to 15 pass. Four letters and the smiley make 6 units and get as far as the
    // comparison, while 14 letters and the smiley make 16 and are too long; counted in characters
    // they would be 5 and 15, and both results would turn round. The last two rows differ in the
    // second field as well, yet report the length, which shows that it is checked first.
    const Row rows[] = {
        {"abcde", "abcde", "Generic_PasswordChange_PasswordLengthError"},
        {"abcd" + smile, "x", "Generic_PasswordChange_PasswordDoesNotMatch"},  // 6 units
        {"abcdefghijklmno", "abcdefghijklmnx", "Generic_PasswordChange_PasswordDoesNotMatch"},
        {"abcdefghijklmn" + smile, "other", "Generic_PasswordChange_PasswordLengthError"},  // 16 units
        {"abcdefghijklmnop", "different", "Generic_PasswordChange_PasswordLengthError"},
    };
    for (const Row& row : rows) {
        // Emptied for every row, so a size of 1 means that this click gave one message and not
        // both.
        popUp->shown.clear();
        fresh->SetText(row.password);
        again->SetText(row.again);
        checker->ChangePasswordClick();
        ASSERT_EQ(popUp->shown.size(), 1u) << row.password;
        EXPECT_EQ(popUp->shown[0].content, row.popUp) << row.password;
    }
    // Four of the five passwords begin with this text, so one search covers them all.
    for (const auto& e : engine::Debug::Entries()) EXPECT_EQ(e.text.find("abcde"), std::string::npos) << e.text;
}

TEST_F(PasswordChange, SaveButtonNeedsBothNewFields) {
    // The current password stays empty throughout, so the button depends on the two new fields
    // alone. ValueChangeCheck is called by hand after each change of text.
    fresh->SetText("abcdef");
    checker->ValueChangeCheck();
    EXPECT_FALSE(save->IsInteractableSelf());
    again->SetText("abcdef");
    checker->ValueChangeCheck();
    EXPECT_TRUE(save->IsInteractableSelf());
}

}  // namespace
