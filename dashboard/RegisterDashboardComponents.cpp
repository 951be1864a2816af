#include "dashboard/RegisterDashboardComponents.h"

#include "engine/core/TypeRegistry.h"

void RegisterDashboardComponents(engine::TypeRegistry&) {}

void ResetDashboardStatics() {}
