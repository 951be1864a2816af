/*
 * Collects an e-mail and a password on one panel and sends them through SignupUpdate under the
 * busy overlay. Awake claims Instance and finds the controls by child name, and the static methods
 * work through that Instance. SignupUser clears finishedUpdatingUser, and the success callback
 * sets it again before it informs the statistics and closes the panel.
 */
#include "accounts/login/TovanaUpdateUser.h"

#include "accounts/AccountFlow.h"
#include "accounts/api/IStatisticsForAccounts.h"
#include "accounts/onboarding/TovanaBenefitsSignup.h"
#include "platform_client/requests/UserInterface.h"
#include "services/errorview/TovanaErrorHandler.h"
#include "platform_client/account/TovanaConstants.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

void TovanaUpdateUser::Reflect(engine::Reflector<TovanaUpdateUser>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Method("SignupUser", &TovanaUpdateUser::SignupUser);
    r.Method("EnableButtons", &TovanaUpdateUser::EnableButtons);
    r.Method("HideScreen", &TovanaUpdateUser::HideScreen);
    r.Method("ShowSignupBenefits", &TovanaUpdateUser::ShowSignupBenefits);
    // These paths name the same children that Awake looks up under "UpdateUserPanel", so a renamed
    // child has to be changed in both places.
    r.RequireChild("UpdateUserPanel/EmailField");
    r.RequireChild("UpdateUserPanel/PasswordField");
    r.RequireChild("UpdateUserPanel/RegisterButton");
}

void TovanaUpdateUser::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Debug::LogWarning("TovanaUpdateUser already exists!");
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<TovanaUpdateUser>(this);
    engine::Transform* panel = GetTransform()->Find("UpdateUserPanel");
    // Without the panel all control references stay empty, which is why the other methods test
    // each one before use.
    if (!panel) return;
    updateUserPanel = engine::Ref<engine::GameObject>(panel->GetGameObject());
    auto child = [panel](const char* name) { return panel->Find(name); };
    if (engine::Transform* t = child("EmailField")) emailField = engine::Ref<engine::InputField>(t->GetGameObject()->GetComponent<engine::InputField>());
    if (engine::Transform* t = child("PasswordField")) passwordField = engine::Ref<engine::InputField>(t->GetGameObject()->GetComponent<engine::InputField>());
    if (engine::Transform* t = child("RegisterButton")) signupButton = engine::Ref<engine::Button>(t->GetGameObject()->GetComponent<engine::Button>());
}

void TovanaUpdateUser::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

void TovanaUpdateUser::ShowScreen() {
    TovanaUpdateUser* u = Instance.Get();
    if (!u) return;
    u->GetTransform()->SetAsLastSibling();
    if (engine::GameObject* p = u->updateUserPanel.Get()) p->SetActive(true);
}

bool TovanaUpdateUser::GetFinishedUpdatingUser() {
    TovanaUpdateUser* u = Instance.Get();
    // A missing instance counts as finished, so a caller that waits for the update is not held up
    // by a panel that does not exist.
    return !u || u->finishedUpdatingUser;
}

void TovanaUpdateUser::SetFinishedUpdatingUser(bool state) {
    if (TovanaUpdateUser* u = Instance.Get()) u->finishedUpdatingUser = state;
}

void TovanaUpdateUser::SetLoading(bool state) {
    // The flag is stored first because EnableButtons reads it to decide the button's state.
    loading = state;
    EnableButtons();
}

void TovanaUpdateUser::EnableButtons() {
    engine::Button* b = signupButton.Get();
    if (!b) return;
    // Both fields must exist and hold text: an address with an empty password leaves the button
    // off. Only emptiness is checked here, not the form of the address.
    const bool filled = emailField && !emailField->GetText().empty() && passwordField && !passwordField->GetText().empty();
    b->SetInteractable(!loading && filled);
}

void TovanaUpdateUser::SignupUser() {
    // From here GetFinishedUpdatingUser answers false, and in this class only the success callback
    // turns it back to true.
    finishedUpdatingUser = false;
    AccountFlow::Overlay(true);
    // The callback holds a Ref instead of this, because the panel may be destroyed before the
    // answer arrives.
    engine::Ref<TovanaUpdateUser> self(this);
    UserInterface* users = UserInterface::GetInstance();
    if (!users) {
        TovanaErrorHandler::OnUpdateUserError("no user service", Hashtable::object());
        return;
    }
    users->SignupUpdate(
        emailField ? emailField->GetText() : std::string(), passwordField ? passwordField->GetText() : std::string(),
        TovanaConstants::LOCALE_WITHOUT_FALLBACK, true, &TovanaErrorHandler::OnUpdateUserInfo,
        &TovanaErrorHandler::OnUpdateUserError, [self] {
            SetFinishedUpdatingUser(true);
            if (IStatisticsForAccounts* s = IStatisticsForAccounts::Current()) s->FinishedDownloadingStats();
            // The statistics end the busy overlay only once theirs have come, which the statistics button does
            // not wait for: the overlay turned on above would stay over the panel.
            AccountFlow::Overlay(false);
            // The flag, the statistics and the overlay are handled before this test, so they are
            // brought up to date even when the panel is gone.
            if (TovanaUpdateUser* u = self.Get())
                if (engine::GameObject* p = u->updateUserPanel.Get()) p->SetActive(false);
        });
}

void TovanaUpdateUser::HideScreen() {
    if (engine::GameObject* p = updateUserPanel.Get()) p->SetActive(false);
    if (IStatisticsForAccounts* s = IStatisticsForAccounts::Current()) s->BackToZarorur();
}

void TovanaUpdateUser::ShowSignupBenefits() { TovanaBenefitsSignup::ShowScreenOne(); }
