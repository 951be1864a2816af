#include "accounts/login/TovanaRegistration.h"

#include "accounts/AccountFlow.h"
#include "accounts/api/IDashboardForAccounts.h"
#include "accounts/login/AccountTextRules.h"
#include "accounts/onboarding/DynamicOnBoardingConstant.h"
#include "accounts/onboarding/DynamicOnBoardingGetStarted.h"
#include "accounts/onboarding/DynamicOnBoardingManager.h"
#include "accounts/parental/TovanaParentalControl.h"
#include "questions/driver/TovanaQuestionsBase.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "services/audio/TovanaAudioManager.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "platform_client/account/ITovanaFirebase.h"

#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/ITovanaObservabilityHandler.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/Constants.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/device/OutsideSdks.h"

#include <chrono>
#include <cstdio>
#include <ctime>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

const std::string kAvatarShown = "AvatarShown";
const std::string kCameFromPlanScreen = "CAMEFROMPLANSCREEN";
const std::string kBaseSaved = "tovana_baseSaved";

std::string UtcShortDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    return buf;
}

void MarketingLogin() {
    SdkGameManager* m = SdkGameManager::Instance.Get();
    auto settings = AccountFlow::Root().GetTovanaSettings();
    if (!m || !settings || !settings->EnabledWebEngage) return;
    try {
        engine::device::MarketingSdk::Login(std::to_string(m->UserID()));
        engine::device::MarketingSdk::SetEmail(m->UserEmailID());
    } catch (const std::exception& e) {
        Debug::Log(std::string("Marketing login failed: ") + e.what());
    }
}

// The login analytics map of the signed-in user.
void SendLoginMap(const std::string& userId, const std::string& userEmail) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    SdkGameManager* manager = SdkGameManager::Instance.Get();
    AnalyticsTextMap login;
    login.Add("Identity", manager ? manager->GetUserIdForEvent(false) : userId);
    login.Add("is_player", "0");
    login.Add("is_user", "1");
    login.Add("player_count", std::to_string(facade ? facade->PlayersCount() : 0));
    login.Add("Email", manager ? manager->GetEmailIdForEvent(false) : userEmail);
    login.Add("email_verified", manager ? manager->UserEmailVerfication() : std::string());
    login.Add("registration_language", manager ? manager->ConvertedLang() : std::string());
    login.Add("registration_locale", AccountFlow::Root().CurrentLocale());
    login.Add("registration_platform", AccountFlow::Root().GetCurrentPlatform());
    auto settings = AccountFlow::Root().GetTovanaSettings();
    login.Add("registration_game", settings ? settings->TovanaGameName : std::string());
    login.Add("registration_date", manager ? manager->UserCreatedDate() : std::string());
    login.Add("registered_sdk_version", TovanaSettings::VERSION);
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current()) hub->TovanaLogInEvent(login);
}

}  // namespace

void TovanaRegistration::Reflect(engine::Reflector<TovanaRegistration>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("SignInScreen", &TovanaRegistration::SignInScreen);
    r.Field("emailInputField", &TovanaRegistration::emailInputField);
    r.Field("passwordInputField", &TovanaRegistration::passwordInputField);
    r.Field("emailErrorImage", &TovanaRegistration::emailErrorImage);
    r.Field("passwordErrorImage", &TovanaRegistration::passwordErrorImage);
    r.Field("loginLabel", &TovanaRegistration::loginLabel);
    r.Field("signInButton", &TovanaRegistration::signInButton);
    r.Field("eyeOnImage", &TovanaRegistration::eyeOnImage);
    r.Field("eyeOffImage", &TovanaRegistration::eyeOffImage);
    r.Method("AlreadyHaveAccount", &TovanaRegistration::AlreadyHaveAccount);
    r.Method("ShowPassword", &TovanaRegistration::ShowPassword);
    r.Method("BackFromSigninScreen", &TovanaRegistration::BackFromSigninScreen);
    r.Method("EnableButtonsSignin", &TovanaRegistration::EnableButtonsSignin);
    r.Method("RemoveEmojiFromText", &TovanaRegistration::RemoveEmojiFromText);
    r.Method("OnParentButton", &TovanaRegistration::OnParentButton);
    r.Method("GoToLoginScreen", &TovanaRegistration::GoToLoginScreen);
    r.Method("HidePanels", &TovanaRegistration::HidePanels);
    r.Method("DisableScreens", &TovanaRegistration::DisableScreens);
    r.Method("EnableButtonsCreateAccount", &TovanaRegistration::EnableButtonsCreateAccount);
    r.Method("EnableButtonsForgotPassword", &TovanaRegistration::EnableButtonsForgotPassword);
    r.Method("EnableButtonsAll", &TovanaRegistration::EnableButtonsAll);
    r.Method("ToggleTerms", &TovanaRegistration::ToggleTerms);
    r.Method("AcceptTerms", &TovanaRegistration::AcceptTerms);
    r.Method("DeclineTerms", &TovanaRegistration::DeclineTerms);
    r.Method("ShowSignupBenefits", &TovanaRegistration::ShowSignupBenefits);
}

void TovanaRegistration::Awake() {
    if (Instance && Instance.Get() != this) {
        Debug::LogWarning("Multiple instances of TovanaRegistration detected. Removing this one.");
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<TovanaRegistration>(this);
    ITovanaRegistration::SetCurrent(this);
    IRegistrationScreen::SetCurrent(this);
    if (!GetTransform()->GetParent()) engine::DontDestroyOnLoad(GetGameObject());
}

void TovanaRegistration::OnDestroy() {
    if (Instance.Get() == this) {
        Instance = {};
        if (ITovanaRegistration::Current() == this) ITovanaRegistration::SetCurrent(nullptr);
        if (IRegistrationScreen::Current() == this) IRegistrationScreen::SetCurrent(nullptr);
    }
}

std::string TovanaRegistration::Email() const {
    engine::InputField* f = emailInputField.Get();
    return f ? f->GetText() : std::string();
}

std::string TovanaRegistration::Password() const {
    engine::InputField* f = passwordInputField.Get();
    return f ? f->GetText() : std::string();
}

void TovanaRegistration::SetError(engine::Ref<engine::GameObject>& image, bool shown) {
    if (engine::GameObject* go = image.Get()) go->SetActive(shown);
}

// ---- the screen

void TovanaRegistration::GoToLoginScreen() {
    DisableErrorImages();
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    if (engine::GameObject* s = SignInScreen.Get()) s->SetActive(true);
    if (engine::InputField* f = emailInputField.Get()) f->SetText(AccountFlow::Root().email);
    AccountFlow::OnBoardingEvent("LoginScreen_reached");
}

void TovanaRegistration::HidePanels() {
    if (engine::GameObject* s = SignInScreen.Get()) s->SetActive(false);
}

void TovanaRegistration::DisableScreens() { HidePanels(); }

void TovanaRegistration::DisableErrorImages() {
    SetError(emailErrorImage, false);
    SetError(passwordErrorImage, false);
}

std::string TovanaRegistration::CapitalizeFirstLetter(const std::string& text) {
    return AccountTextRules::CapitalizeFirstLetter(text);
}

void TovanaRegistration::EnableButtonsSignin() {
    if (!Email().empty()) SetError(emailErrorImage, false);
    if (!Password().empty()) SetError(passwordErrorImage, false);
}

void TovanaRegistration::RemoveEmojiFromText(engine::Component* text) {
    if (auto* field = dynamic_cast<engine::InputField*>(text)) {
        const std::string stripped = AccountTextRules::StripSurrogates(field->GetText());
        if (stripped != field->GetText()) field->SetText(stripped);
    } else if (auto* label = dynamic_cast<engine::Text*>(text)) {
        label->SetText(AccountTextRules::StripSurrogates(label->GetText()));
    }
}

void TovanaRegistration::ShowPassword(engine::InputField* passwordField) {
    engine::InputField* field = passwordField ? passwordField : passwordInputField.Get();
    if (field)
        field->SetContentType(showPwd ? engine::ContentType::Standard
                                      : engine::ContentType::Password);
    if (engine::GameObject* on = eyeOnImage.Get()) on->SetActive(showPwd);
    if (engine::GameObject* off = eyeOffImage.Get()) off->SetActive(!showPwd);
    showPwd = !showPwd;
    if (field) field->ForceLabelUpdate();
    AccountFlow::Screen("LoginScreen");
    AccountFlow::OnBoardingEvent("LoginScreen_showPasswordClk");
}

void TovanaRegistration::BackFromSigninScreen() {
    if (engine::GameObject* on = eyeOnImage.Get()) on->SetActive(false);
    if (engine::GameObject* off = eyeOffImage.Get()) off->SetActive(true);
    showPwd = true;
    if (engine::InputField* f = passwordInputField.Get()) {
        f->SetContentType(engine::ContentType::Password);
        f->SetText("");
    }
    if (engine::InputField* f = emailInputField.Get()) f->SetText("");
    HidePanels();
    if (DynamicOnBoardingManager* m = DynamicOnBoardingManager::Instance.Get()) {
        m->HandleOnBoardingPanel(true);
        if (m->CurrentScreenName() == DynamicOnBoardingConstant::GETSTARTED)
            if (DynamicOnBoardingGetStarted* g = DynamicOnBoardingGetStarted::GetStartedInstance()) g->Startcorousel();
    }
    AccountFlow::Screen("LoginScreen");
    AccountFlow::OnBoardingEvent("LoginScreen_close_Btn_Clk");
    AccountFlow::BreadCrumb("LogInScreen_Close_Button");
    AccountFlow::EndView("Login");
}

void TovanaRegistration::OnParentButton() {
    TovanaParentalControl* gate = TovanaParentalControl::INSTANCE.Get();
    if (!gate) return;
    gate->ShowParentalControl(
        [] {
            AnalyticsValueMap map;
            auto settings = AccountFlow::Root().GetTovanaSettings();
            map.Add("game", settings ? settings->TovanaGameName : std::string());
            map.Add("date", UtcShortDate());
            map.Add("deviceid", AccountFlow::Root().DeviceId());
            AccountFlow::Event("FirstScreen_Btn_Parent", &map);
        },
        [] {}, true);
}

// ---- the login

void TovanaRegistration::AlreadyHaveAccount() {
    engine::Ref<TovanaRegistration> self(this);
    TovanaDownloadHandler::IsInternetAvailable([self](bool online) {
        TovanaRegistration* r = self.Get();
        if (!r || !online) return;
        const bool noEmail = r->Email().empty(), noPassword = r->Password().empty();
        if (noEmail) r->SetError(r->emailErrorImage, true);
        if (noPassword) r->SetError(r->passwordErrorImage, true);
        if (!noEmail && !noPassword) r->Login();
        if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    });
}

void TovanaRegistration::Login() {
    AccountFlow::Overlay(true);
    if (TovanaQuestionsBase::Instance.IsValid()) {
        if (IDashboardForAccounts* d = IDashboardForAccounts::Current()) d->SetPlayerGrade(-1);
        PlayerPrefs::SetFloat(kBaseSaved, 0.0f);
    }
    TovanaLogInAPIBody body;
    body.email = Email();
    body.password = Password();
    enteredEmail = body.email;
    enteredPassword = body.password;
    playerListRepairs_ = 0;
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance())
        facade->UserLogin(body, AccountFlow::Bind(this, &TovanaRegistration::OnSuccessLogin),
                          AccountFlow::Bind(this, &TovanaRegistration::OnFailureLogin));
    else
        OnFailureLogin("", 0);
    AccountFlow::Screen("LoginScreen");
    AnalyticsValueMap map;
    map.Add("entered_email", enteredEmail);
    AccountFlow::OnBoardingEvent("LoginScreen_continueBtnClk", &map);
    AccountFlow::BreadCrumb("LogInScreen_Continue_Button");
    AccountFlow::StartMoment("LogIn_Continue");
}

void TovanaRegistration::OnSuccessLogin(const std::string&) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    SdkGameManager* manager = SdkGameManager::Instance.Get();
    if (facade) facade->AvailableSubjectsForPlayer([](const std::string&) { Debug::Log("Subjects fetched"); },
                                                   [](const std::string&, int status) {
                                                       Debug::Log("Subjects not fetched: " + std::to_string(status));
                                                   });
    const std::string userEmail = manager ? manager->UserEmailID() : enteredEmail;
    const std::string userId = std::to_string(manager ? manager->UserID() : 0);
    if (ITovanaObservabilityHandler* mon = ITovanaObservabilityHandler::Current()) {
        mon->TovanaSetUserEmail(userEmail);
        mon->TovanaSetUserID(userId);
    }
    AccountFlow::EndView("Login");
    if (ITovanaFirebase* firebase = ITovanaFirebase::Current()) firebase->SetCrashlyticsUserID(userEmail);
    AccountFlow::Root().skipOnBoarding = true;
    AccountFlow::Root().OnBoardingCompletedAction.Raise(true);
    if (manager) manager->SaveAndroidAppsGroupData(enteredEmail, enteredPassword);
    enteredPassword.clear();
    AccountFlow::Root().DynamicOnboardingCompleted();
    if (manager) {
        manager->CheckUserLanguage();
        manager->UserLogInEvent(true);
        manager->FetchParentalLockData();
    }
    MarketingLogin();
    if (ITovanaFirebase* firebase = ITovanaFirebase::Current()) firebase->SendDynamicLinkData(userId);
    SendLoginMap(userId, userEmail);
    AccountFlow::OnBoardingEvent("LoginScreen_loginSuccess");
    FetchPlayerList();
}

void TovanaRegistration::OnFailureLogin(const std::string& response, int status) {
    enteredPassword.clear();
    Debug::Log("Login failed: " + std::to_string(status));
    const std::string text = AccountFlow::FailureText(response);
    AnalyticsValueMap map;
    map.Add("entered_email", enteredEmail);
    map.Add("message", text);
    AccountFlow::OnBoardingEvent("LoginScreen_loginFailure", &map);
    AccountFlow::Release();
    AccountFlow::Root().ShowErrorPopUp(text, "LoginScreen_loginFailureInformationOk");
}

void TovanaRegistration::OnSuccessOTPLogin() {
    SdkGameManager* manager = SdkGameManager::Instance.Get();
    MarketingLogin();
    const std::string userEmail = manager ? manager->UserEmailID() : std::string();
    const std::string userId = std::to_string(manager ? manager->UserID() : 0);
    if (ITovanaObservabilityHandler* mon = ITovanaObservabilityHandler::Current()) {
        mon->TovanaSetUserEmail(userEmail);
        mon->TovanaSetUserID(userId);
    }
    AccountFlow::EndMoment("OTPScreen_EnterOTP_Continue");
    if (manager) {
        manager->SaveAndroidAppsGroupData(userEmail);
        manager->CheckUserLanguage();
    }
    AccountFlow::Root().DynamicOnboardingCompleted();
    if (ITovanaFirebase* firebase = ITovanaFirebase::Current()) firebase->SendDynamicLinkData(userId);
    SendLoginMap(userId, userEmail);
    playerListRepairs_ = 0;
    FetchPlayerList();
}

// ---- the player list and the first screen

void TovanaRegistration::FetchPlayerList() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return OnFailurePlayerList("", 0);
    facade->GetAllPlayersList(PlayerPrefs::GetString(Constants::Auth_token),
                              AccountFlow::Bind(this, &TovanaRegistration::OnSuccessPlayerList),
                              AccountFlow::Bind(this, &TovanaRegistration::OnFailurePlayerList));
}

void TovanaRegistration::OnSuccessPlayerList(const std::string&) {
    AccountFlow::Root().cameFromLogIn = true;
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    LoginUserSuccess(facade ? facade->PlayersCount() : 0);
    PlayerPrefs::SetInt(kAvatarShown, 1);
    AccountFlow::Root().DynamicOnboardingCompleted();
    AccountFlow::EndMoment("LogIn_Continue");
}

void TovanaRegistration::LoginUserSuccess(int playerCount) {
    PlayerPrefs::SetInt(kAvatarShown, 1);
    if (playerCount <= 0) {
        // An account without profiles: the creator for the first one.
        OpenProfileCreator();
        return;
    }
    if (playerCount == 1) {
        AccountFlow::Root().userPlayerProfileFetch = true;
        AccountFlow::Root().FetchGameRecommendation();
        AccountFlow::Root().LoadMainMenuPanels();
        TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
        AccountFlow::Root().LoadQuestionsPanel(
            Subject::GetSubjectType(facade ? facade->GetCurrentPlayerSubject() : std::string()));
        return;
    }
    AccountFlow::Root().LoadMainMenuShowPickPlayer(false, OnLoginUser, [] {});
}

void TovanaRegistration::OnFailurePlayerList(const std::string& response, int status) {
    Debug::Log("Player list failed: " + std::to_string(status));
    auto settings = AccountFlow::Root().GetTovanaSettings();
    if (status == 401 && playerListRepairs_ < SdkGameManager::kMaxRepairsPerRequest) {
        if (SdkGameManager* m = SdkGameManager::Instance.Get()) {
            ++playerListRepairs_;
            engine::Ref<TovanaRegistration> self(this);
            m->RefreshTokenExtenstion(
                [self](const std::string&) {
                    if (TovanaRegistration* r = self.Get()) r->FetchPlayerList();
                },
                [](const std::string&) {
                    Debug::Log("Restart the game ");
                    AccountFlow::Root().ResetScenes();
                });
            return;
        }
    }
    if (status == 0 || status >= 500 || status == 401) {
        // Not an answer about the account's profiles: say so and offer to ask again, rather than invite a
        // second first profile.
        AccountFlow::Release();
        engine::Ref<TovanaRegistration> self(this);
        AccountFlow::PopUp(AccountFlow::WarnHeaderKey, AccountFlow::FailureText(response), AccountFlow::RetryKey,
                           [self] {
                               if (TovanaRegistration* r = self.Get()) {
                                   AccountFlow::Overlay(true);
                                   r->playerListRepairs_ = 0;
                                   r->FetchPlayerList();
                               }
                           });
        return;
    }
    if (settings && settings->TestServerEnabled) {
        engine::Ref<TovanaRegistration> self(this);
        AccountFlow::PopUp("ALERT", response + " " + std::to_string(status), "CREATE PLAYER", [self] {
            if (TovanaRegistration* r = self.Get()) r->OpenProfileCreator();
        });
        return;
    }
    OpenProfileCreator();
}

void TovanaRegistration::OpenProfileCreator() {
    AccountFlow::EndMoment("LogIn_Continue");
    PlayerPrefs::SetInt(kCameFromPlanScreen, 0);
    PlayerPrefs::SetInt(kAvatarShown, 1);
    AccountFlow::Root().LoadMainMenuShowCreatePlayer(OnRegisterNewUser, [] { AccountFlow::Root().DownloadPlayerSubtopics(); });
    AccountFlow::Release();
}

void TovanaRegistration::ResetStatics() {
    Instance = {};
    OnLoginUser = nullptr;
    OnRegisterNewUser = nullptr;
    OnUpdateUser = nullptr;
}
