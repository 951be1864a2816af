#pragma once

namespace engine {
class TypeRegistry;
}

// Every platform service and interface-kit class, by the name scene data uses.
void RegisterServicesComponents(engine::TypeRegistry& registry);
// Clears the services' class statics (tests).
void ResetServicesStatics();
