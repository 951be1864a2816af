#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace engine {
class Component;
}

// The one-time-code login beside the password login: the grown-up gives the account's e-mail, the backend
// sends a code, the grown-up types it and the login tail of TovanaRegistration takes over. A countdown
// under the code field (time in the background counted too) keeps the resend button hidden for the
// backend's waiting time. The code never reaches a log or analytics.
class LoginWithOTP : public engine::MonoBehaviour {
public:
    // Waiting time when the code answer carries no readable "OTPRequestTimeLimit".
    static constexpr float kDefaultOTPRequestTimeLimit = 60.0f;

    engine::Ref<engine::GameObject> screenOne;    // the password login screen
    engine::Ref<engine::GameObject> screenTwo;    // e-mail entry
    engine::Ref<engine::GameObject> screenThree;  // code entry
    engine::Ref<engine::GameObject> resendButtonObject;
    engine::Ref<engine::InputField> emailField;
    engine::Ref<engine::InputField> otpField;
    engine::Ref<engine::GameObject> emailErrorImage;
    engine::Ref<engine::GameObject> otpErrorImage;
    engine::Ref<engine::Text> emailLabel;  // localising texts
    engine::Ref<engine::Text> timerLabel;
    float remainingSeconds = 0.0f;
    double secondsMinimize = 0.0;

    static void Reflect(engine::Reflector<LoginWithOTP>& r);

    // --- controls
    void BtnLoginViaOTP();
    void BtnGenerateOTP();
    void DisableScreenTwo();
    void BtnVerifyOTP();
    void ResendOTPBtnClick();
    void DisableScreenThree();
    void RemoveEmojiFromText(engine::Component* text);

    static bool IsValidEmail(const std::string& email);
    void GenerateOTP();
    void VerifyOTP();
    void ResendBtnInteracable(bool value);
    void DisableErrorImage();
    void StopTimer();
    // The timer label's text for a remaining time: "<resend text> : <b>mm:ss</b>".
    static std::string TimerText(float remaining);

    // --- answers
    void OnSuccessGenerateOTP(const std::string& response);
    void OnFailureGenerateOTP(const std::string& response, int status);
    void OnSuccessVerifyOTP(const std::string& response);
    void OnFailureVerifyOTP(const std::string& response, int status);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Sequence Timer(float seconds, std::function<void()> done);
    std::string Text(const engine::Ref<engine::InputField>& f) const;
    static void Show(const engine::Ref<engine::GameObject>& go, bool shown);

    engine::Ref<engine::Button> resendButton_;
    engine::Coroutine timer_;
    float lastMinimize_ = -1.0f;  // real time when the app was paused; -1 while running
};
