#pragma once

#include "engine/core/Vector2.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class InputState;
}

namespace engine::testing {

// Scripted fingers for tests, frame by frame. Build the frames, then Run them: each frame's steps are fed to
// the input device and one engine frame is run, so the game sees them in that frame.
//
//   TouchScript s;
//   s.Frame().Down(0, {100, 200}).Down(1, {900, 200})   // two fingers go down
//    .Frame().Move(0, {140, 200})                       // finger 0 moves, finger 1 is Stationary
//    .Wait(3)                                           // three frames holding still
//    .Frame().Up(0).Cancel(1);
//   s.Run([&] { rt.Frames(1); });
class TouchScript {
public:
    // Feeds the current runtime's input (looked up when each frame is fed).
    TouchScript() = default;
    explicit TouchScript(InputState& device) : device_(&device) {}

    // Starts the next frame; steps before the first Frame() go into an implicit first frame.
    TouchScript& Frame();
    // Adds n frames in which nothing changes (held fingers read Stationary).
    TouchScript& Wait(int frames);
    TouchScript& Down(int finger, Vector2 position);
    TouchScript& Move(int finger, Vector2 position);
    // Lifts at the finger's current position.
    TouchScript& Up(int finger);
    TouchScript& Cancel(int finger);
    // Down in a new frame, held still for holdFrames frames, up in a new frame.
    TouchScript& Tap(int finger, Vector2 position, int holdFrames = 0);
    // Down at from in a new frame, then `moves` frames moving in equal steps to `to`, then up in a new frame.
    TouchScript& Drag(int finger, Vector2 from, Vector2 to, int moves);

    // Number of frames built so far.
    std::size_t FrameCount() const { return frames_.size(); }
    // Feeds every remaining frame, calling runFrame after feeding each.
    void Run(const std::function<void()>& runFrame);
    // Feeds the next frame and calls runFrame; false (and nothing runs) when no frame is left.
    bool Step(const std::function<void()>& runFrame);

private:
    enum class Kind { Down, Move, Up, Cancel };
    struct Op {
        Kind kind;
        int finger;
        Vector2 position;
    };
    std::vector<Op>& Current();
    InputState& Device();

    InputState* device_ = nullptr;
    std::vector<std::vector<Op>> frames_;
    std::size_t next_ = 0;
};

}  // namespace engine::testing
