#include "app/RegisterAppComponents.h"

#include "engine/core/TypeRegistry.h"

void RegisterAppComponents(engine::TypeRegistry&) {}

void ResetAppStatics() {}
