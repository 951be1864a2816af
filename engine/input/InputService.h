#pragma once

#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"

namespace engine {

// The runtime's input: the device (a back end, a script or a test) feeds it between frames, and the frame's
// Input stage latches what was fed, so all of a frame's readers see one consistent view.
class InputService : public RuntimeService {
public:
    InputState& State() { return state_; }
    const InputState& State() const { return state_; }

    void OnStage(FrameStage stage) override {
        if (stage == FrameStage::Input) state_.BeginFrame();
    }

private:
    InputState state_;
};

}  // namespace engine
