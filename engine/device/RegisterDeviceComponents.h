#pragma once

#include "engine/core/TypeRegistry.h"

namespace engine {

// Scene-file names of the device components.
void RegisterDeviceComponents(TypeRegistry& registry);

}  // namespace engine
