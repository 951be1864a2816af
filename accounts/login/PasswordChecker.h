#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>

// The grown-ups' change-password screen: the new password typed twice, 6 to 15 characters (UTF-16 units),
// sent with the current access and refresh tokens. The backend judges the current password. No password is
// logged; a refusal other than 401 releases the overlay and shows why, and the fields keep their text.
class PasswordChecker : public engine::MonoBehaviour {
public:
    static constexpr int kMinLength = 6;
    static constexpr int kMaxLength = 15;

    engine::Ref<engine::InputField> currentPasswordField;
    engine::Ref<engine::InputField> newPasswordField;
    engine::Ref<engine::InputField> reEnterPasswordField;
    engine::Ref<engine::Button> saveButton;
    engine::Ref<engine::GameObject> changePasswordScreen;

    static void Reflect(engine::Reflector<PasswordChecker>& r);

    void EnableChangePasswordScreen();
    void ValueChangeCheck();
    void ChangePasswordClick();
    void ChangePswdExit();
    void UserPassChange();

    void OnSuccessPassChange(const std::string& response);
    void OnFailurePassChange(const std::string& response, int status);

private:
    static std::string Text(const engine::Ref<engine::InputField>& f);
};
