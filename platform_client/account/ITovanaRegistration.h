#pragma once
#include "engine/core/Ref.h"

// The tail of a successful login that the account screens own.
class ITovanaRegistration {
public:
    virtual ~ITovanaRegistration() = default;
    // Stores 1 under "AvatarShown"; no profile: nothing more; one: the main menu with that profile's
    // question panel; more: the main menu with the profile picker.
    virtual void LoginUserSuccess(int playerCount) = 0;

    static ITovanaRegistration* Current() { return current_.Get(); }
    static void SetCurrent(ITovanaRegistration* registration) {
        current_ = engine::Ref<ITovanaRegistration>(registration);
    }

private:
    static inline engine::Ref<ITovanaRegistration> current_;
};
