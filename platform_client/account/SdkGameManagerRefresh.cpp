// The repair of a session whose requests answer 401: refresh, else pop-up and re-login, else sign-out.
#include "platform_client/account/SdkGameManager.h"

#include "platform_client/account/ITovanaPopUp.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TokenManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"

using engine::Debug;

void SdkGameManager::RefreshTokenExtenstion(TextCallback OnSuccess, TextCallback OnFailure) {
    // A request that was repaired already and answers 401 again will not be helped by another round.
    const int repairs = TovanaDLLManager::FailingRequestRepairs();
    if (repairs >= kMaxRepairsPerRequest) {
        Debug::LogWarning("SdkGameManager: a repaired request answered 401 again");
        if (OnFailure) OnFailure("Failure");
        return;
    }
    pendingRepairs_.push_back(RepairContext{std::move(OnSuccess), std::move(OnFailure), repairs + 1});
    Debug::Log("<color=yellow>RefreshTokenExtenstion Method Called</color>");
    if (repairState_ != RepairState::Idle) {
        Debug::Log("SdkGameManager: the request waits for the repair under way");
        return;
    }
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        SignOutAfterFailedRepair();
        return;
    }
    repairState_ = RepairState::Refreshing;
    engine::Ref<SdkGameManager> self(this);
    facade->GetRefreshTokenExtension(
        GetRefreshTokenFromAppsGroup(),
        [self](const std::string& text) {
            if (SdkGameManager* m = self.Get()) m->OnRefreshSucceeded(text);
        },
        [self](const std::string& text, int status) {
            if (SdkGameManager* m = self.Get()) m->OnRefreshFailed(text, status);
        },
        pendingRepairs_.front().OnSuccess);
}

void SdkGameManager::RunRetries(const std::string& response) {
    std::vector<RepairContext> waiting;
    waiting.swap(pendingRepairs_);
    repairState_ = RepairState::Idle;
    for (RepairContext& context : waiting) {
        TovanaDLLManager::RepairRetryScope scope(context.repairs);
        if (context.OnSuccess) context.OnSuccess(response);
    }
}

void SdkGameManager::OnRefreshSucceeded(const std::string& response) {
    SaveDataOnAndroidAppsGroupFolder();
    RunRetries(response);
    Debug::Log("SdkGameManager: GetRefreshTokenExtension()  ");
}

void SdkGameManager::OnRefreshFailed(const std::string& response, int status) {
    Debug::Log("SdkGameManager: GetRefreshTokenExtension()  " + response + "  responsecode " + std::to_string(status));
    repairState_ = RepairState::WaitingForTap;
    ITovanaPopUp* popUp = ITovanaPopUp::Current();
    if (!popUp) {
        Debug::LogWarning("SdkGameManager: no pop-up to ask for a new login; logging in again at once");
        ReLogin();
        return;
    }
    engine::Ref<SdkGameManager> self(this);
    popUp->ShowPopUp("ERROR", "YOU NEED TO LOGIN, REFRESH TOKEN EXPIRE TOO", "LOGIN", [self] {
        if (SdkGameManager* m = self.Get()) m->ReLogin();
    });
}

void SdkGameManager::ReLogin() {
    if (repairState_ != RepairState::WaitingForTap) return;  // one tap, one login
    repairState_ = RepairState::LoggingIn;
    if (ITovanaPopUp* popUp = ITovanaPopUp::Current()) popUp->HandlePopUp(false);
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) {
        overlay->SetFreezeScreen(true);
        overlay->ToggleWorkingScreen(true);
    }
    TovanaLogInAPIBody body;
    body.email = GetEmailFromAppsGroup();
    body.password = GetPasswordFromAppsGroup();
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) {
        OnReLoginFailed("", 0);
        return;
    }
    // Sent also with an empty e-mail or password (no shared file off Android): the backend's refusal signs
    // out through the failure below.
    engine::Ref<SdkGameManager> self(this);
    facade->UserLogin(
        body,
        [self](const std::string& text) {
            if (SdkGameManager* m = self.Get()) m->OnReLoginSucceeded(text);
        },
        [self](const std::string& text, int status) {
            if (SdkGameManager* m = self.Get()) m->OnReLoginFailed(text, status);
        });
}

void SdkGameManager::OnReLoginSucceeded(const std::string& response) {
    // The file first, as after a refresh: where the shared file is in use the retries read their token from
    // it, and with the file still holding the expired token they would answer 401 again.
    SaveDataOnAndroidAppsGroupFolder();
    RunRetries(response);
    // The retries have started their requests: a hold left here would swallow the hide of a caller that
    // is not part of a longer chain and keep the app under the overlay.
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) overlay->SetFreezeScreen(false);
    Debug::Log("SdkGameManager: UserLogInSuccess()  ");
}

void SdkGameManager::OnReLoginFailed(const std::string&, int) {
    Debug::Log("SdkGameManager: UserLogInFailure()  ");
    SignOutAfterFailedRepair();
}

void SdkGameManager::SignOutAfterFailedRepair() {
    std::vector<RepairContext> waiting;
    waiting.swap(pendingRepairs_);
    repairState_ = RepairState::Idle;
    for (RepairContext& context : waiting)
        if (context.OnFailure) context.OnFailure("Failure");
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance()) {
        // The backend revokes what is left of the session; the local sign-out does not wait for it.
        TokenManager::Instance().SendLogout(facade->GetAuthToken(), facade->GetRefreshToken());
        facade->SetUserServiceToNull();
    }
    for (const std::string& key : {Constants::Auth_token, Constants::Refresh_token, Constants::Passkey})
        engine::PlayerPrefs::DeleteKey(key);
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) {
        overlay->SetFreezeScreen(false);
        overlay->ToggleWorkingScreen(false);
    }
    if (ITovanaSetupController* controller = ITovanaSetupController::Instance()) controller->ResetScenes();
}

// ---------------------------------------------------------------- the older form

void SdkGameManager::RefreshTheToken() {
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance())
        facade->GetRefreshToken(GetRefreshTokenFromAppsGroup(), Bind(&SdkGameManager::OnSuccessRefreshTokens),
                                Bind(&SdkGameManager::OnFailureRefreshTokens));
}

void SdkGameManager::OnSuccessRefreshTokens(const std::string&) {
    SaveDataOnAndroidAppsGroupFolder();
    GetUserProfile();
    Debug::Log("SdkGameManager: OnSuccessRefreshTokens() ");
}

void SdkGameManager::OnFailureRefreshTokens(const std::string& callback, int responseCode) {
    Debug::Log("SdkGameManager: OnFailureRefreshTokens() " + callback);
    if (responseCode == 401) {
        UserLogIN();
        Debug::Log("<color=red>OnFailureRefreshTokens :Trying to login, using saved emaail id and password ==> WELL SAID KORVI");
    } else if (responseCode == 400) {
        Debug::Log("<color=red>OnFailureRefreshTokens: Trying to login, using saved emaail id and password ==> WELL SAID KORVI");
    }
}

void SdkGameManager::UserLogIN() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    TovanaLogInAPIBody body;
    body.email = GetEmailFromAppsGroup();
    body.password = GetPasswordFromAppsGroup();
    facade->UserLogin(body, Bind(&SdkGameManager::OnSuccessLogIn), Bind(&SdkGameManager::OnFailureLogIN));
}

void SdkGameManager::OnSuccessLogIn(const std::string&) {
    Debug::Log("SdkGameManager: OnSuccessLogIn() ");
    const std::string token = GetAuthorizationToken();
    SaveDataOnAndroidAppsGroupFolder();
    if (engine::PlayerPrefs::GetInt("CurrentPlayerID") == 0) return;
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance())
        facade->GetAllPlayersList(token, Bind(&SdkGameManager::OnSuccessPlayerList),
                                  Bind(&SdkGameManager::OnFailurePlayersList));
}

void SdkGameManager::OnFailureLogIN(const std::string&, int responseCode) {
    if (responseCode != 401 && responseCode != 400) return;
    if (ITovanaPopUp* popUp = ITovanaPopUp::Current()) {
        popUp->ShowPopUp("ERROR", std::to_string(responseCode), "LOGIN", [] {
            if (ITovanaPopUp* p = ITovanaPopUp::Current()) p->HandlePopUp(false);
        }, true);
    }
    Debug::Log("<color=red>OnFailureLogIN NEED TO SHOW THE LOGIN SCREEN ==> WELL SAID KORVI");
}
