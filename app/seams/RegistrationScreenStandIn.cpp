/*
 * Keeps one copy registered as the current registration screen and runs the local account's login
 * for it. GoToLoginScreen opens a pop-up whose button calls LoginLocalAccount, and a failed login
 * opens another pop-up that calls it again. loggingIn_ and logins carry the state between these
 * steps and decide whether a new request is heard. The callbacks hold a Ref and test it before
 * using the component, because the screen may be gone by the time they run.
 */
#include "app/seams/RegistrationScreenStandIn.h"

#include "app/standins/LocalAccountStandIn.h"
#include "app/startup/TovanaSetupController.h"

#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaPopUp.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"

using engine::Debug;

void RegistrationScreenStandIn::Awake() {
    if (Instance && Instance.Get() != this) {
        Debug::LogWarning("RegistrationScreenStandIn already exists!");
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<RegistrationScreenStandIn>(this);
    IRegistrationScreen::SetCurrent(this);
}

// Each registration is cleared only if it still points here, so destroying a rejected duplicate
// leaves the first copy registered.
void RegistrationScreenStandIn::OnDestroy() {
    if (Instance.Get() == this) Instance = engine::Ref<RegistrationScreenStandIn>();
    if (IRegistrationScreen::Current() == this) IRegistrationScreen::SetCurrent(nullptr);
}

void RegistrationScreenStandIn::ResetStatics() {
    Instance = engine::Ref<RegistrationScreenStandIn>();
    OnLoginUser = OnRegisterNewUser = OnUpdateUser = nullptr;
}

void RegistrationScreenStandIn::GoToLoginScreen() {
    // loggingIn_ turns true in LoginLocalAccount, not when the pop-up opens, so an unanswered
    // pop-up does not block a later request.
    if (loggingIn_ || logins > 0) return;
    TovanaPopUp* popUp = TovanaPopUp::instance.Get();
    if (!popUp) {
        Debug::LogError("RegistrationScreenStandIn: no pop-up for the login");
        return;
    }
    engine::Ref<RegistrationScreenStandIn> self(this);
    popUp->ShowPopUp("StandIn_Login_Header", "StandIn_Login_Body", "LOGIN", [self] {
        if (RegistrationScreenStandIn* r = self.Get()) r->LoginLocalAccount();
    });
}

void RegistrationScreenStandIn::LoginLocalAccount() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    auto account = LocalAccountStandIn::Load();
    engine::Ref<RegistrationScreenStandIn> self(this);
    // Serves both the missing account and the refused login. Its button bypasses GoToLoginScreen,
    // and each new try loads the account again.
    auto failed = [self] {
        TovanaPopUp* popUp = TovanaPopUp::instance.Get();
        if (popUp && self)
            popUp->ShowPopUp("ERROR", "StandIn_Login_Failed", "LOGIN", [self] {
                if (RegistrationScreenStandIn* r = self.Get()) r->LoginLocalAccount();
            });
    };
    if (!facade || !account) {
        Debug::LogError("RegistrationScreenStandIn: no local account to log in with");
        failed();
        return;
    }
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        overlay->FreezeScreen = true;
        overlay->ToggleWorkingScreen(true);
    }
    // Set before UserLogin: if the answer came within the call, setting it afterwards would leave
    // it true and block GoToLoginScreen.
    loggingIn_ = true;
    TovanaLogInAPIBody body;
    body.email = account->email;
    body.password = account->password;
    const std::string email = account->email, password = account->password;
    facade->UserLogin(
        body,
        [self, email, password](const std::string&) {
            // Only the bookkeeping needs this screen; the onboarding and the account steps below
            // go on without it.
            if (RegistrationScreenStandIn* r = self.Get()) {
                ++r->logins;
                r->loggingIn_ = false;
            }
            TovanaSetupController* setup = TovanaSetupController::Instance.Get();
            if (setup) setup->DynamicOnboardingCompleted();
            SdkGameManager* manager = SdkGameManager::Instance.Get();
            if (!manager) return;
            manager->SaveAndroidAppsGroupData(email, password);
            TovanaObservabilityHandler::TovanaSetUserEmail(manager->UserEmailID());
            TovanaObservabilityHandler::TovanaSetUserID(std::to_string(manager->UserID()));
            // Raised before SuccessfullyGotUser, so listeners hear of the finished onboarding
            // before the login continues.
            if (setup) setup->OnBoardingCompletedAction.Raise(true);
            manager->SuccessfullyGotUser();
        },
        [self, failed](const std::string&, int status) {
            Debug::Log("RegistrationScreenStandIn: the local login failed with " + std::to_string(status));
            if (RegistrationScreenStandIn* r = self.Get()) r->loggingIn_ = false;
            // The overlay is unfrozen and hidden before the pop-up asks for another try.
            if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
                overlay->FreezeScreen = false;
                overlay->ToggleWorkingScreen(false);
            }
            failed();
        });
}
