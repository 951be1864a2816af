#pragma once

namespace engine {
class TypeRegistry;
}

// Every start-up, home-screen and media class, by the name scene data uses.
void RegisterAppComponents(engine::TypeRegistry& registry);
// Clears the app layer's class statics (tests).
void ResetAppStatics();
