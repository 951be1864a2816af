#include "services/RegisterServicesComponents.h"

#include "engine/core/TypeRegistry.h"

void RegisterServicesComponents(engine::TypeRegistry&) {}

void ResetServicesStatics() {}
