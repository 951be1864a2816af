#include "app/RegisterAppComponents.h"

#include "app/scene/SceneChecks.h"
#include "app/standins/DashboardStandIn.h"
#include "app/standins/RegistrationStandIn.h"
#include "app/standins/SetupControllerStandIn.h"
#include "engine/core/TypeRegistry.h"

void RegisterAppComponents(engine::TypeRegistry& registry) {
    SceneChecks::Register(registry);
    registry.Add<SetupControllerStandIn>("SetupControllerStandIn");
    registry.Add<RegistrationStandIn>("RegistrationStandIn");
    registry.Add<DashboardStandIn>("DashboardStandIn");
}

void ResetAppStatics() { SetupControllerStandIn::ResetStatics(); }
