#pragma once

namespace engine {

class TypeRegistry;

// Registers the audio components for scene files ("AudioSource").
void RegisterAudioComponents(TypeRegistry& registry);

}  // namespace engine
