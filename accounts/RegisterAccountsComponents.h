#pragma once

namespace engine {
class TypeRegistry;
}

// Every account, profile, onboarding and parental-area class, by the name scene data uses.
void RegisterAccountsComponents(engine::TypeRegistry& registry);
// Clears the accounts layer's class statics (tests).
void ResetAccountsStatics();
