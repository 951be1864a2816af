/*
 * Feeds mixed sound to an SDL audio device through SDL's queue. Open starts the device, Pump turns
 * elapsed seconds into whole frames, mixes them and queues them, and Close releases everything.
 * While device_ is 0, Pump and SetPaused do nothing, so callers need not check whether Open
 * succeeded.
 */
#include "engine/frontend/AudioOutput.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/frontend/SoundStreams.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace engine::frontend {

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::Open() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = AudioMixer::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    // With no callback SDL plays from its queue, and with no allowed changes it converts from the
    // wanted format itself.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Debug::LogWarning(std::string("No sound: the audio device does not open (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

float AudioOutput::QueuedSeconds() const {
    if (!device_) return 0.0f;
    return float(SDL_GetQueuedAudioSize(device_)) / float(AudioMixer::kRate * 2 * sizeof(int16_t));
}

void AudioOutput::Pump(float seconds) {
    if (!device_ || !(seconds > 0.0f)) return;
    // At 144 updates a second each owes 306.25 frames: three give 306 and the fourth 307, so
    // rounding never drifts.
    owed_ += double(seconds) * AudioMixer::kRate;
    int frames = int(std::floor(owed_));
    owed_ -= frames;
    if (frames <= 0) return;
    std::vector<AudioSource*> sources;
    if (auto* audio = Runtime::Current().FindService<AudioService>()) sources = audio->SoundingSources();
    std::vector<SoundStream*> streams;
    if (auto* s = Runtime::Current().FindService<SoundStreams>()) streams = s->All();
    buffer_.clear();
    mixer_.Mix(sources, streams, frames, buffer_);
    // Mixing comes before this check, so the limiter's gain moves on even when the block is
    // dropped.
    if (QueuedSeconds() > maxQueued_) return;
    SDL_QueueAudio(device_, buffer_.data(), Uint32(buffer_.size() * sizeof(int16_t)));
}

void AudioOutput::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioOutput::Close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

}  // namespace engine::frontend
