/*
 * Drives login by a one-time code over three screens: the login choice, the e-mail entry and the
 * code entry. A button handler checks the connection and the input, then sends a request through
 * the client facade with the overlay up; the success or failure handler takes over when the answer
 * arrives. Asking for a code leads to the code screen and starts a countdown, at whose end the
 * resend button appears. A verified code marks the onboarding as done and passes control to
 * TovanaRegistration. The address is not stored separately: each request reads it from the e-mail
 * field again.
 */
#include "accounts/login/LoginWithOTP.h"

#include "accounts/AccountFlow.h"
#include "accounts/login/AccountTextRules.h"
#include "accounts/login/TovanaRegistration.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "platform_client/account/ITovanaFirebase.h"

#include "services/localisation/LocalisationHandler.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>

using engine::Debug;

namespace {

// The answer's waiting time: a number, or a decimal text in the invariant form.
float WaitingTime(const std::string& response) {
    // Parsed without exceptions, so a body that is not JSON yields the default wait and cannot
    // break the step to the code screen.
    const nlohmann::json j = nlohmann::json::parse(response, nullptr, false);
    if (!j.is_object()) return LoginWithOTP::kDefaultOTPRequestTimeLimit;
    auto it = j.find("OTPRequestTimeLimit");
    if (it == j.end()) return LoginWithOTP::kDefaultOTPRequestTimeLimit;
    // Starts out of range, so any type other than number or text ends at the default below.
    double v = -1;
    if (it->is_number()) {
        v = it->get<double>();
    } else if (it->is_string()) {
        const std::string s = it->get<std::string>();
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole text has to be a number: "45" gives 45, while "45s" stops at the "s" and falls
        // back to the default.
        if (ec != std::errc() || p != s.data() + s.size()) v = -1;
    }
    // Accepts 0 up to one day, 86400 seconds. The finite check matters because from_chars also
    // reads "nan" and "inf", and NaN would pass both comparisons.
    if (!std::isfinite(v) || v < 0 || v > 24 * 3600) return LoginWithOTP::kDefaultOTPRequestTimeLimit;
    return float(v);
}

std::string GameName() {
    // Root() throws without a root controller; only missing settings lead to an empty name.
    auto settings = AccountFlow::Root().GetTovanaSettings();
    return settings ? settings->TovanaGameName : std::string();
}

}  // namespace

// Binds the names used by scene data to members and button handlers. A string has to stay the same
// when its member is renamed, or the scene's link to it is lost. `resendButton_` is not listed
// because Start finds it.
void LoginWithOTP::Reflect(engine::Reflector<LoginWithOTP>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("screenOne", &LoginWithOTP::screenOne);
    r.Field("screenTwo", &LoginWithOTP::screenTwo);
    r.Field("screenThree", &LoginWithOTP::screenThree);
    r.Field("resendButtonObject", &LoginWithOTP::resendButtonObject);
    r.Field("emailField", &LoginWithOTP::emailField);
    r.Field("otpField", &LoginWithOTP::otpField);
    r.Field("emailErrorImage", &LoginWithOTP::emailErrorImage);
    r.Field("otpErrorImage", &LoginWithOTP::otpErrorImage);
    r.Field("emailLabel", &LoginWithOTP::emailLabel);
    r.Field("timerLabel", &LoginWithOTP::timerLabel);
    r.Method("BtnLoginViaOTP", &LoginWithOTP::BtnLoginViaOTP);
    r.Method("BtnGenerateOTP", &LoginWithOTP::BtnGenerateOTP);
    r.Method("DisableScreenTwo", &LoginWithOTP::DisableScreenTwo);
    r.Method("BtnVerifyOTP", &LoginWithOTP::BtnVerifyOTP);
    r.Method("ResendOTPBtnClick", &LoginWithOTP::ResendOTPBtnClick);
    r.Method("DisableScreenThree", &LoginWithOTP::DisableScreenThree);
    r.Method("RemoveEmojiFromText", &LoginWithOTP::RemoveEmojiFromText);
}

// Looks the button up once from its object. Until this has run, ResendBtnInteracable can only show
// or hide the object.
void LoginWithOTP::Start() {
    if (engine::GameObject* go = resendButtonObject.Get()) resendButton_ = engine::Ref<engine::Button>(go->GetComponent<engine::Button>());
}

// A missing field reads as empty text, which the callers treat like a field left blank.
std::string LoginWithOTP::Text(const engine::Ref<engine::InputField>& f) const {
    engine::InputField* field = f.Get();
    return field ? field->GetText() : std::string();
}

void LoginWithOTP::Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

bool LoginWithOTP::IsValidEmail(const std::string& email) { return AccountTextRules::IsValidEmailOTP(email); }

// Switches the button's state and its visibility together, so a resend that is not allowed yet is
// hidden and not just greyed out.
void LoginWithOTP::ResendBtnInteracable(bool value) {
    if (engine::Button* b = resendButton_.Get()) b->SetInteractable(value);
    Show(resendButtonObject, value);
}

void LoginWithOTP::DisableErrorImage() {
    Show(emailErrorImage, false);
    Show(otpErrorImage, false);
}

void LoginWithOTP::RemoveEmojiFromText(engine::Component* text) {
    if (auto* field = dynamic_cast<engine::InputField*>(text)) {
        const std::string stripped = AccountTextRules::StripSurrogates(field->GetText());
        // Written back only when something was removed. If this is wired to the field's own change
        // event, an unconditional write could call back in here.
        if (stripped != field->GetText()) field->SetText(stripped);
    } else if (auto* label = dynamic_cast<engine::Text*>(text)) {
        label->SetText(AccountTextRules::StripSurrogates(label->GetText()));
    }
}

// ---- the e-mail screen

void LoginWithOTP::BtnLoginViaOTP() {
    if (TovanaRegistration* r = TovanaRegistration::Instance.Get()) r->DisableErrorImages();
    AccountFlow::Screen("LoginScreen");
    AccountFlow::OnBoardingEvent("LoginScreen_LoginOTP_Btn_Clk");
    AccountFlow::BreadCrumb("LogInScreen_OTP_Button");
    Show(screenOne, false);
    Show(screenTwo, true);
    // No code has been sent yet, so resending stays off until a countdown has run out.
    ResendBtnInteracable(false);
    if (engine::InputField* f = emailField.Get()) f->SetText("");
    AccountFlow::OnBoardingEvent("LoginScreen_LoginOTP_screen_reached");
    AccountFlow::EndView("Login");
    AccountFlow::StartView("OTPEmail");
}

void LoginWithOTP::BtnGenerateOTP() {
    AccountFlow::BreadCrumb("OTP_EnterEmail_Continue_Button");
    // The connection check answers through a callback, by which time this component may be gone.
    // The Ref is tested there, where a captured `this` could dangle.
    engine::Ref<LoginWithOTP> self(this);
    TovanaDownloadHandler::IsInternetAvailable([self](bool online) {
        LoginWithOTP* o = self.Get();
        // Being offline ends the step here, before any event, error image or request.
        if (!o || !online) return;
        AccountFlow::Screen("LoginVIAOTPScreen");
        const std::string email = o->Text(o->emailField);
        if (email.empty()) {
            Show(o->emailErrorImage, true);
            AnalyticsValueMap m;
            m.Add("otp_emailpopup_error", std::string("no email"));
            AccountFlow::OnBoardingEvent("LoginOTP_NoEmail_ErrorPopup_Reached", &m);
            return;
        }
        if (!IsValidEmail(email)) {
            AnalyticsValueMap m;
            m.Add("otp_emailpopup_error", std::string("not valid"));
            AccountFlow::OnBoardingEvent("LoginOTP_email_invalid_PopUp", &m);
            // A second map with the same entry, for the pop-up's OK event: an analytics call
            // empties the map it is given, so the first cannot be reused.
            AnalyticsValueMap ok;
            ok.Add("otp_emailpopup_error", std::string("not valid"));
            AccountFlow::Root().ShowErrorPopUp(LocalisationHandler::Localise("Onboarding_Purchase_IncorrectOtpEmailError"),
                                     "LoginOTP_email_invalid_PopUp_Ok_clk", &ok);
            return;
        }
        // Opened only once the address has passed both checks; OnSuccessGenerateOTP closes it.
        AccountFlow::StartMoment("OTPScreen_EnterEmail_Continue");
        o->GenerateOTP();
        AnalyticsValueMap m;
        m.Add("entered_email", email);
        AccountFlow::OnBoardingEvent("LoginOTP_email_continue_btn_clk", &m);
    });
}

// Shared by the first send and by the resend button, and both end in the same two handlers. Bind
// wraps those handlers so that an answer arriving after the component is gone does nothing.
void LoginWithOTP::GenerateOTP() {
    Show(emailErrorImage, false);
    TovanaOTPGenerateAPIBody body;
    body.gameid = GameName();
    body.email = Text(emailField);
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance())
        facade->GenerateOTP(body, AccountFlow::Bind(this, &LoginWithOTP::OnSuccessGenerateOTP),
                            AccountFlow::Bind(this, &LoginWithOTP::OnFailureGenerateOTP));
    AccountFlow::Overlay(true);
}

// Also runs after a resend, when the code screen is already showing; the screen switches then
// change nothing visible and the countdown starts over.
void LoginWithOTP::OnSuccessGenerateOTP(const std::string& response) {
    AccountFlow::OnBoardingEvent("EnterOTP_screen_reached");
    AccountFlow::Screen("EnterOTPScreen");
    AccountFlow::Release();
    Show(screenTwo, false);
    Show(screenThree, true);
    const float wait = WaitingTime(response);
    if (engine::Text* label = emailLabel.Get())
        label->SetText(LocalisationHandler::Localise("Onboarding_Purchase_OtpSent") + Text(emailField));
    // Ends any countdown still running. Two at once would both subtract from `remainingSeconds`
    // and make the wait run out too early.
    StopTimer();
    engine::Ref<LoginWithOTP> self(this);
    timer_ = StartCoroutine(Timer(wait, [self] {
        if (LoginWithOTP* o = self.Get()) {
            if (engine::Text* t = o->timerLabel.Get()) t->SetText("");
            o->ResendBtnInteracable(true);
        }
    }));
    AccountFlow::EndView("OTPEmail");
    AccountFlow::StartView("OTPEnter");
    // The answer does not tell a first send from a resend, so both moments are closed here.
    AccountFlow::EndMoment("OTPScreen_EnterEmail_Continue");
    AccountFlow::EndMoment("OTPScreen_EnterOTP_Resend");
}

void LoginWithOTP::OnFailureGenerateOTP(const std::string& response, int status) {
    Debug::Log("One-time code not sent: " + std::to_string(status));
    // The overlay comes down before the pop-up is raised, so that it does not stay over the
    // message.
    AccountFlow::Release();
    AccountFlow::OnBoardingEvent("LoginOTP_email_notfound_PopUp");
    AccountFlow::Root().ShowErrorPopUp(AccountFlow::FailureText(response), "LoginOTP_email_notfound_PopUp_Ok_clk");
    if (engine::InputField* f = emailField.Get()) f->SetText("");
}

// ---- the countdown

std::string LoginWithOTP::TimerText(float remaining) {
    // Fractions are cut and negative values held at 0. 125.7 becomes 125, which is 2 minutes and 5
    // seconds, shown as "02:05".
    const int total = remaining > 0 ? int(remaining) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", total / 60, total % 60);
    return LocalisationHandler::Localise("Onboarding_Purchase_Resend") + " : <b>" + buf + "</b>";
}

// Counts down once per frame and calls `done` at zero. The remaining time lives in a member, not a
// local, so OnApplicationPause can shorten it between two frames.
engine::Sequence LoginWithOTP::Timer(float seconds, std::function<void()> done) {
    remainingSeconds = seconds;
    while (true) {
        // Tested before subtracting, so a wait of 0 ends at once without drawing a time.
        if (remainingSeconds <= 0) {
            if (done) done();
            remainingSeconds = 0;
            timer_ = {};
            if (engine::Text* t = timerLabel.Get()) t->SetText("");
            co_return;
        }
        // With 30 seconds left and a frame of 0.5 the label shows "00:29". The step that falls to
        // zero or below still draws "00:00", and the next frame finishes.
        remainingSeconds -= engine::Time::GetDeltaTime();
        if (engine::Text* t = timerLabel.Get()) t->SetText(TimerText(remainingSeconds));
        co_await engine::NextFrame{};
    }
}

// Cancels the countdown without calling its `done`, so the resend button does not appear. Does no
// harm when no countdown is running.
void LoginWithOTP::StopTimer() {
    remainingSeconds = 0;
    if (timer_.IsValid()) StopCoroutine(timer_);
    timer_ = {};
    if (engine::Text* t = timerLabel.Get()) t->SetText("");
}

// Frames do not run while the app is paused, so the time away is measured with the real-time clock
// and taken off the countdown on return.
void LoginWithOTP::OnApplicationPause(bool paused) {
    if (paused) {
        lastMinimize_ = engine::Time::GetRealtimeSinceStartup();
        return;
    }
    // A negative mark means no pause was recorded, so a resume without one takes nothing off.
    if (lastMinimize_ < 0) return;
    secondsMinimize = double(engine::Time::GetRealtimeSinceStartup() - lastMinimize_);
    lastMinimize_ = -1.0f;
    // With 40 seconds left and 15 away, 25 remain. With 10 left the value drops to -5, and the
    // countdown ends on its next step.
    remainingSeconds -= float(secondsMinimize);
}

void LoginWithOTP::ResendOTPBtnClick() {
    AccountFlow::BreadCrumb("EnterOTP_Resend_Button");
    AccountFlow::StartMoment("OTPScreen_EnterOTP_Resend");
    if (engine::InputField* f = otpField.Get()) f->SetText("");
    GenerateOTP();
    // Stays off until the new code's countdown has run out, which prevents repeated requests from
    // quick taps.
    ResendBtnInteracable(false);
    AccountFlow::OnBoardingEvent("LoginOTP_ResendOTP_Btn_clk");
}

// ---- the code screen

void LoginWithOTP::BtnVerifyOTP() {
    // Guarded by a Ref for the same reason as in BtnGenerateOTP.
    engine::Ref<LoginWithOTP> self(this);
    TovanaDownloadHandler::IsInternetAvailable([self](bool online) {
        LoginWithOTP* o = self.Get();
        if (!o || !online) return;
        AccountFlow::OnBoardingEvent("LoginOTP_VerifyOTP_Btn_clk");
        AccountFlow::BreadCrumb("EnterOTP_Continue_Button");
        o->VerifyOTP();
    });
}

void LoginWithOTP::VerifyOTP() {
    const std::string code = Text(otpField);
    if (code.empty()) {
        Show(otpErrorImage, true);
        AccountFlow::OnBoardingEvent("LoginOTP_NoOTP_ErrorPopup_Reached");
        // Leaves before the request and the overlay, so the player can type a code straight away.
        return;
    }
    TovanaVerifyOTPAPIBody body;
    body.gameid = GameName();
    // The address comes from the previous screen's field, which is hidden by now but still holds
    // its text.
    body.email = Text(emailField);
    body.otp = code;
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance())
        facade->VerifyOTP(body, AccountFlow::Bind(this, &LoginWithOTP::OnSuccessVerifyOTP),
                          AccountFlow::Bind(this, &LoginWithOTP::OnFailureVerifyOTP));
    AccountFlow::StartMoment("OTPScreen_EnterOTP_Continue");
    AccountFlow::Overlay(true);
}

void LoginWithOTP::OnSuccessVerifyOTP(const std::string&) {
    AccountFlow::EndView("OTPEnter");
    // Stopped early so the countdown cannot bring the resend button back during the steps that
    // follow.
    StopTimer();
    AccountFlow::OnBoardingEvent("LoginOTP_OTP_login_success");
    SdkGameManager* manager = SdkGameManager::Instance.Get();
    if (ITovanaFirebase* firebase = ITovanaFirebase::Current()) firebase->SetCrashlyticsUserID(manager ? manager->UserEmailID() : std::string());
    // Set before the event is raised, so a listener that reads the flag already sees the
    // onboarding as skipped.
    AccountFlow::Root().skipOnBoarding = true;
    AccountFlow::Root().OnBoardingCompletedAction.Raise(true);
    if (manager) {
        manager->UserLogInEvent(true);
        manager->FetchParentalLockData();
    }
    // The used code is cleared before TovanaRegistration takes over, so it is not still there if
    // this screen opens again.
    if (engine::InputField* f = otpField.Get()) f->SetText("");
    if (TovanaRegistration* r = TovanaRegistration::Instance.Get()) r->OnSuccessOTPLogin();
}

void LoginWithOTP::OnFailureVerifyOTP(const std::string& response, int status) {
    Debug::Log("One-time code refused: " + std::to_string(status));
    // The field is read when the answer arrives, so the reason reflects what it holds at that time
    // and not what was sent.
    const std::string reason = Text(otpField).empty() ? "no OTP code" : "invalid OTP";
    AccountFlow::Release();
    AnalyticsValueMap m;
    m.Add("otp_popup_error", reason);
    AccountFlow::OnBoardingEvent("LoginOTP_incorrectOTP_Popup", &m);
    AnalyticsValueMap ok;
    ok.Add("otp_popup_error", reason);
    AccountFlow::Root().ShowErrorPopUp(AccountFlow::FailureText(response), "LoginOTP_incorrectOTP_Popup_Ok_clk", &ok);
    // The player stays on the code screen to try again. The countdown is not stopped, so the
    // resend button still appears on time.
    Show(screenThree, true);
    Show(screenTwo, false);
}

// Steps back from e-mail entry to the login choice. No countdown needs stopping, as one starts
// only when the code screen opens.
void LoginWithOTP::DisableScreenTwo() {
    Show(screenTwo, false);
    Show(screenOne, true);
    Show(emailErrorImage, false);
    AccountFlow::Screen("LoginVIAOTPScreen");
    AccountFlow::OnBoardingEvent("LoginOTP_close_btn_clicked");
    AccountFlow::BreadCrumb("OTP_EnterEmail_Close_Button");
    AccountFlow::EndView("OTPEmail");
    AccountFlow::StartView("Login");
}

void LoginWithOTP::DisableScreenThree() {
    Show(screenThree, false);
    Show(screenTwo, true);
    // Without this the countdown would go on behind the e-mail screen and turn the resend button
    // on there.
    StopTimer();
    ResendBtnInteracable(false);
    DisableErrorImage();
    if (engine::InputField* f = otpField.Get()) f->SetText("");
    if (engine::Text* t = timerLabel.Get()) t->SetText("");
    AccountFlow::OnBoardingEvent("EnterOTP_screen_close_Btn_clk");
    AccountFlow::BreadCrumb("EnterOTP_Close_Button");
    AccountFlow::EndView("OTPEnter");
    AccountFlow::StartView("OTPEmail");
}
