#include "accounts/login/PasswordChecker.h"

#include "accounts/AccountFlow.h"
#include "accounts/login/AccountTextRules.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"

using engine::Debug;

void PasswordChecker::Reflect(engine::Reflector<PasswordChecker>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("currentPasswordField", &PasswordChecker::currentPasswordField);
    r.Field("newPasswordField", &PasswordChecker::newPasswordField);
    r.Field("reEnterPasswordField", &PasswordChecker::reEnterPasswordField);
    r.Field("saveButton", &PasswordChecker::saveButton);
    r.Field("changePasswordScreen", &PasswordChecker::changePasswordScreen);
    r.Method("EnableChangePasswordScreen", &PasswordChecker::EnableChangePasswordScreen);
    r.Method("ValueChangeCheck", &PasswordChecker::ValueChangeCheck);
    r.Method("ChangePasswordClick", &PasswordChecker::ChangePasswordClick);
    r.Method("ChangePswdExit", &PasswordChecker::ChangePswdExit);
}

std::string PasswordChecker::Text(const engine::Ref<engine::InputField>& f) {
    engine::InputField* field = f.Get();
    return field ? field->GetText() : std::string();
}

void PasswordChecker::EnableChangePasswordScreen() {
    AccountFlow::Screen("HomeScreenParent");
    AccountFlow::Event("ChangePassword_Btn_Clk");
    AccountFlow::BreadCrumb("ChangePassword_Button");
    if (engine::GameObject* s = changePasswordScreen.Get()) s->SetActive(true);
    AccountFlow::Event("ChangePassword_Screen_Reached");
    AccountFlow::Screen("ChangePasswordScreen");
}

void PasswordChecker::ValueChangeCheck() {
    if (engine::Button* b = saveButton.Get())
        b->SetInteractable(!Text(newPasswordField).empty() && !Text(reEnterPasswordField).empty());
}

void PasswordChecker::ChangePasswordClick() {
    const std::string fresh = Text(newPasswordField);
    const std::size_t length = AccountTextRules::Utf16Length(fresh);
    if (length < std::size_t(kMinLength) || length > std::size_t(kMaxLength)) {
        AccountFlow::Event("ChangePassword_Length_PopUp");
        Debug::LogError("New Password length must be between 6-15 characters.");
        AccountFlow::PopUp(AccountFlow::WarnHeaderKey, "Generic_PasswordChange_PasswordLengthError", AccountFlow::OkKey,
                           [] { AccountFlow::Event("ChangePassword_Length_PopUp_Ok_Clk"); });
        return;
    }
    if (Text(reEnterPasswordField) != fresh) {
        AccountFlow::Event("ChangePassword_Mismatch_PopUp");
        Debug::LogError("New password does not matches with Re-enter New Password");
        AccountFlow::PopUp(AccountFlow::WarnHeaderKey, "Generic_PasswordChange_PasswordDoesNotMatch",
                           AccountFlow::OkKey, [] { AccountFlow::Event("ChangePassword_Mismatch_PopUp_Ok_Clk"); });
        return;
    }
    Debug::Log("Send the Current Password and New password to the backend");
    AccountFlow::Overlay(true);
    UserPassChange();
    AccountFlow::BreadCrumb("ChangePassword_Save_Button");
    AccountFlow::StartMoment("ChangePassword_Save");
}

void PasswordChecker::UserPassChange() {
    TovanaPassChangeAPIBody body;
    body.newPassword = Text(newPasswordField);
    body.oldPassword = Text(currentPasswordField);
    SdkGameManager* manager = SdkGameManager::Instance.Get();
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade || !manager) return OnFailurePassChange("", 0);
    facade->UserPassChange(body, manager->GetAuthTokenFromAppsGroup(), manager->GetRefreshTokenFromAppsGroup(),
                           AccountFlow::Bind(this, &PasswordChecker::OnSuccessPassChange),
                           AccountFlow::Bind(this, &PasswordChecker::OnFailurePassChange));
}

void PasswordChecker::OnSuccessPassChange(const std::string&) {
    AccountFlow::Release();
    AccountFlow::Event("ChangePassword_Success");
    ChangePswdExit();
    AccountFlow::PopUp(AccountFlow::WarnHeaderKey, "Generic_PasswordChange_EmailSent", AccountFlow::OkKey);
    AccountFlow::EndMoment("ChangePassword_Save");
}

void PasswordChecker::ChangePswdExit() {
    if (engine::InputField* f = newPasswordField.Get()) f->SetText("");
    if (engine::InputField* f = reEnterPasswordField.Get()) f->SetText("");
    if (engine::GameObject* s = changePasswordScreen.Get()) s->SetActive(false);
    AccountFlow::Event("ChangePassword_Close_Btn_Clk");
    AccountFlow::BreadCrumb("ChangePassword_Close_Button");
}

void PasswordChecker::OnFailurePassChange(const std::string& response, int status) {
    engine::Ref<PasswordChecker> self(this);
    AccountFlow::RequestFailed("UserPassChange", response, status, [self] {
        if (PasswordChecker* p = self.Get()) p->UserPassChange();
    });
}
