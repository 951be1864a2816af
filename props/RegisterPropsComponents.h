#pragma once

namespace engine {
class TypeRegistry;
}

// Every hospital prop class, by the name scene data uses.
void RegisterPropsComponents(engine::TypeRegistry& registry);
// Clears the props' class statics (tests).
void ResetPropsStatics();
