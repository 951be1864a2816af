#pragma once
#include "engine/core/TypeRegistry.h"

// Registers the client's components for scene files (the root controller normally adds them in code).
void RegisterPlatformClientComponents(engine::TypeRegistry& registry);

// Puts every static of the client back to its start value: addresses, query values, log level, error
// handlers, tokens in memory, and the held component instances (tests).
void ResetPlatformClientStatics();
