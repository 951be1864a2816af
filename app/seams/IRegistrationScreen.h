#pragma once
#include "engine/core/Ref.h"

#include <functional>

// What the root controller uses of the sign-in screens: the actions a login, a registration and an update
// continue with, and the sign-in screen opened over the onboarding.
class IRegistrationScreen {
public:
    using Action = std::function<void()>;
    virtual ~IRegistrationScreen() = default;
    virtual void SetActions(Action onLoginUser, Action onRegisterNewUser, Action onUpdateUser) = 0;
    virtual void GoToLoginScreen() = 0;

    static IRegistrationScreen* Current() { return current_.Get(); }
    static void SetCurrent(IRegistrationScreen* screen) { current_ = engine::Ref<IRegistrationScreen>(screen); }

private:
    static inline engine::Ref<IRegistrationScreen> current_;
};
