#include "app/RegisterAppComponents.h"

#include "app/scene/SceneChecks.h"
#include "app/standins/RegistrationStandIn.h"
#include "app/standins/SetupControllerStandIn.h"
#include "app/standins/TovanaFirebaseStandIn.h"
#include "engine/core/TypeRegistry.h"

void RegisterAppComponents(engine::TypeRegistry& registry) {
    SceneChecks::Register(registry);
    registry.Add<SetupControllerStandIn>("SetupControllerStandIn");
    registry.Add<RegistrationStandIn>("RegistrationStandIn");
    registry.Add<TovanaFirebaseStandIn>("TovanaFirebaseStandIn");
}

void ResetAppStatics() { SetupControllerStandIn::ResetStatics(); }
