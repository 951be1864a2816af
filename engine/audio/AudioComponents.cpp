/*
 * Adds the AudioSource component to the given type registry under its name.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAudioComponents(TypeRegistry& registry) { registry.Add<AudioSource>("AudioSource"); }

}  // namespace engine
