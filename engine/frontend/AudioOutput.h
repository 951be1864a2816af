#pragma once

#include "engine/frontend/AudioMixer.h"

#include <SDL2/SDL_audio.h>

#include <cstdint>
#include <vector>

namespace engine::frontend {

// The audio device: after each frame, Pump mixes the frame's length of sound from the current runtime's sounding
// sources and queues it, so what is heard follows the engine's clocks. A device that cannot be opened is reported
// once and the game runs on in silence. At most `maxQueuedSeconds` wait in the queue (a longer backlog after a
// stall is dropped rather than heard late).
class AudioOutput {
public:
    explicit AudioOutput(ClipLibrary& clips) : mixer_(clips) {}
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool Open();
    bool IsOpen() const { return device_ != 0; }
    void SetMaxQueuedSeconds(float s) { maxQueued_ = s; }
    // Mixes and queues `seconds` of sound; nothing when closed.
    void Pump(float seconds);
    // Starts or holds the device (a queue may be filled while held).
    void SetPaused(bool paused);
    // Seconds of sound queued and not yet played.
    float QueuedSeconds() const;
    void Close();

private:
    AudioMixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    double owed_ = 0.0;  // frames of sound owed to the device (fractions carried)
    float maxQueued_ = 0.25f;
    std::vector<int16_t> buffer_;
};

}  // namespace engine::frontend
