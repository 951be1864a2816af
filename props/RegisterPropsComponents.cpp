#include "props/RegisterPropsComponents.h"

#include "engine/core/TypeRegistry.h"

void RegisterPropsComponents(engine::TypeRegistry&) {}

void ResetPropsStatics() {}
