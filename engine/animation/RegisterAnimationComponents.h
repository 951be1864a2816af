#pragma once

namespace engine {

class TypeRegistry;

// Registers Animator and the enum names its scene data uses.
void RegisterAnimationComponents(TypeRegistry& registry);

}  // namespace engine
