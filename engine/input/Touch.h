#pragma once

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase {
    Began,       // the finger touched the screen this frame
    Moved,       // it moved since the last frame
    Stationary,  // it is down and did not move
    Ended,       // it left the screen this frame (last report of this touch)
    Canceled,    // the system took it away this frame (last report of this touch)
};

// One finger on the screen as seen in the current frame. Positions are screen pixels, origin bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame's report; zero on Began
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
