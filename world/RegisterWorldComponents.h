#pragma once

namespace engine {
class TypeRegistry;
}

// Scene-file names of the world's components and enums.
void RegisterWorldComponents(engine::TypeRegistry& registry);

// Clears the world's statics (roots, singletons, shared lists, hooks); for tests and a fresh scene set.
void ResetWorldStatics();
