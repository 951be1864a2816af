#pragma once
#include "app/seams/IRegistrationScreen.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>

// The registration screens until the account screens exist: their login is the family account's login
// pop-up; a good login completes the onboarding and continues as the automatic login does (players,
// configuration, first screen). On the registration template's root, which holds "InitialScreen" and
// "CreateAccountScreen/BackButton".
class RegistrationScreenStandIn : public engine::MonoBehaviour, public IRegistrationScreen {
public:
    using Action = std::function<void()>;
    static inline engine::Ref<RegistrationScreenStandIn> Instance;
    // Run after a login, a registration and an update (kept; the stand-in's login continues on its own).
    static inline Action OnLoginUser, OnRegisterNewUser, OnUpdateUser;
    int logins = 0;  // successful logins of this copy

    static void Reflect(engine::Reflector<RegistrationScreenStandIn>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("logins", &RegistrationScreenStandIn::logins);
        r.Method("GoToLoginScreen", &RegistrationScreenStandIn::GoToLoginScreen);
        r.RequireChild("InitialScreen");
        r.RequireChild("CreateAccountScreen/BackButton");
    }

    // The login pop-up of the family account; nothing while a login of this copy runs or has succeeded (the
    // onboarding and the reset may both ask for it).
    void GoToLoginScreen() override;
    void SetActions(Action onLoginUser, Action onRegisterNewUser, Action onUpdateUser) override {
        OnLoginUser = std::move(onLoginUser);
        OnRegisterNewUser = std::move(onRegisterNewUser);
        OnUpdateUser = std::move(onUpdateUser);
    }
    // Logs in with the family account behind the frozen busy overlay; a refusal offers the login again.
    void LoginLocalAccount();

    static void ResetStatics();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool loggingIn_ = false;
};
