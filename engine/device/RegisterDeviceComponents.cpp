/*
 * Ties scene-file names to two component types and to three values of the audio output enum.
 */
#include "engine/device/RegisterDeviceComponents.h"

#include "engine/device/VideoPlayer.h"
#include "engine/device/WebView.h"

namespace engine {

void RegisterDeviceComponents(TypeRegistry& registry) {
    registry.Add<device::WebView>("WebView");
    registry.Add<device::VideoPlayer>("VideoPlayer");
    // This call does not receive the registry argument; only the two types above are added through
    // it.
    RegisterEnumNames<device::VideoAudioOutputMode>({{"None", device::VideoAudioOutputMode::None},
                                                     {"AudioSource", device::VideoAudioOutputMode::AudioSource},
                                                     {"Direct", device::VideoAudioOutputMode::Direct}});
}

}  // namespace engine
