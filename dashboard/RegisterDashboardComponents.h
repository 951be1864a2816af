#pragma once

namespace engine {
class TypeRegistry;
}

// Every dashboard and statistics class, by the name scene data uses.
void RegisterDashboardComponents(engine::TypeRegistry& registry);
// Clears the dashboard layer's class statics (tests).
void ResetDashboardStatics();
