#include "app/RegisterAppComponents.h"

#include "app/scene/SceneChecks.h"
#include "engine/core/TypeRegistry.h"

void RegisterAppComponents(engine::TypeRegistry& registry) { SceneChecks::Register(registry); }

void ResetAppStatics() {}
