#pragma once

namespace engine {

class TypeRegistry;

// Registers the renderers, mesh filter, particle system and text mesh, and the enum names they use.
// The camera registers itself in RegisterCameraComponents.
void RegisterRenderComponents(TypeRegistry& registry);

}  // namespace engine
