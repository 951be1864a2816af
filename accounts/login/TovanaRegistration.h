#pragma once
#include "app/seams/IRegistrationScreen.h"
#include "platform_client/account/ITovanaRegistration.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace engine {
class Component;
}

// The e-mail and password login of a returning grown-up, and the login tail that the one-time-code login
// shares: monitoring and marketing told who the user is, the onboarding marked completed, the shared
// credentials record (Android only), the language check, the login analytics, the player list, and the
// first screen by the number of profiles. The password is never logged, reported or kept after the login.
//
// Failures end under no overlay with a pop-up that says why: a refused login shows the server's "Message"
// (or "cannot reach the server" for an answer without one) and keeps both fields; an account without
// profiles opens the profile creator; a player list that fails for a network or server error shows an
// error whose Retry asks for the list again (it does not open the creator).
class TovanaRegistration : public engine::MonoBehaviour, public ITovanaRegistration, public IRegistrationScreen {
public:
    static inline engine::Ref<TovanaRegistration> Instance;
    // Set by the root controller before the screen is created; handed to the picker and the creator.
    static inline std::function<void()> OnLoginUser, OnRegisterNewUser, OnUpdateUser;
    static inline const std::string PlayerListFailedKey = "Generic_Generic_KEY_PLAYERS_FAILED";

    engine::Ref<engine::GameObject> SignInScreen;
    engine::Ref<engine::InputField> emailInputField;
    engine::Ref<engine::InputField> passwordInputField;
    engine::Ref<engine::GameObject> emailErrorImage;
    engine::Ref<engine::GameObject> passwordErrorImage;
    engine::Ref<engine::Text> loginLabel;
    engine::Ref<engine::Button> signInButton;
    engine::Ref<engine::GameObject> eyeOnImage;
    engine::Ref<engine::GameObject> eyeOffImage;
    bool showPwd = true;  // the password is hidden and the next eye click shows it
    std::string enteredEmail;
    std::string enteredPassword;  // only while a login is in flight

    static void Reflect(engine::Reflector<TovanaRegistration>& r);

    // --- controls
    void AlreadyHaveAccount();
    // Eye button: shows or hides the password field's text (the scene's password field when none is given).
    void ShowPassword(engine::InputField* passwordField);
    void BackFromSigninScreen();
    void EnableButtonsSignin();
    // Strips characters outside the basic plane from an input field's or a text's text.
    void RemoveEmojiFromText(engine::Component* text);
    void OnParentButton();

    // --- called by other screens
    void GoToLoginScreen() override;
    void SetActions(Action onLoginUser, Action onRegisterNewUser, Action onUpdateUser) override {
        OnLoginUser = std::move(onLoginUser);
        OnRegisterNewUser = std::move(onRegisterNewUser);
        OnUpdateUser = std::move(onUpdateUser);
    }
    void LoginUserSuccess(int playerCount) override;
    void OnSuccessOTPLogin();
    void HidePanels();
    void DisableScreens();
    void DisableErrorImages();
    static std::string CapitalizeFirstLetter(const std::string& text);
    void GoToCreateAccountScreen(bool, std::function<void()>, std::function<void()>, std::function<void()>) {}
    void EnableButtonsCreateAccount() {}
    void EnableButtonsForgotPassword() {}
    void EnableButtonsAll() {}
    void ToggleTerms() {}
    void AcceptTerms() {}
    void DeclineTerms() {}
    void ShowSignupBenefits() {}

    // --- answers
    void OnSuccessLogin(const std::string& response);
    void OnFailureLogin(const std::string& response, int status);
    void FetchPlayerList();
    void OnSuccessPlayerList(const std::string& response);
    void OnFailurePlayerList(const std::string& response, int status);

    static void ResetStatics();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Login();
    void OpenProfileCreator();
    void SetError(engine::Ref<engine::GameObject>& image, bool shown);
    std::string Email() const;
    std::string Password() const;
    int playerListRepairs_ = 0;
};
