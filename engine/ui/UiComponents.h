#pragma once

namespace engine {

class TypeRegistry;

// Registers the interface toolkit's components under their scene-file names.
void RegisterUiComponents(TypeRegistry& registry);

}  // namespace engine
