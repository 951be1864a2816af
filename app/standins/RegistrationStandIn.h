#pragma once
#include "platform_client/account/ITovanaRegistration.h"

#include "engine/core/MonoBehaviour.h"

// The tail of a login until the account screens exist: the main menu for any number of profiles (there is
// no profile picker yet).
class RegistrationStandIn : public engine::MonoBehaviour, public ITovanaRegistration {
public:
    static void Reflect(engine::Reflector<RegistrationStandIn>& r) { r.Base<engine::MonoBehaviour>(); }
    void LoginUserSuccess(int playerCount) override;

protected:
    void Awake() override;
};
