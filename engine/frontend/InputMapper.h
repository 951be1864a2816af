#pragma once

#include "engine/frontend/Letterbox.h"

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <map>

namespace engine {
class InputState;
}

namespace engine::frontend {

// Turns SDL events into the engine's input. The mouse is finger 0 of the touch input (while its left button is
// down) and the pointer of the interface; each SDL touch finger takes the lowest free finger slot from 1 to 9
// (a tenth finger at once is ignored). Positions go through the letterbox; a touch or click that starts on a bar
// is ignored. Escape and the Android back key are the engine's back key (Escape). Returns true when the event
// was input.
class InputMapper {
public:
    static constexpr int kFirstTouchSlot = 1;
    static constexpr int kLastTouchSlot = 9;

    explicit InputMapper(InputState& device) : device_(device) {}
    void SetLetterbox(const Letterbox& box) { box_ = box; }
    // Window size in pixels, for SDL's touch coordinates (fractions of the window).
    void SetWindowSize(float width, float height) {
        windowWidth_ = width;
        windowHeight_ = height;
    }
    bool Handle(const SDL_Event& e);

private:
    Vector2 FingerPoint(float x, float y) const;
    InputState& device_;
    Letterbox box_;
    float windowWidth_ = 0.0f, windowHeight_ = 0.0f;
    bool mouseDown_ = false;
    std::map<int64_t, int> fingers_;  // SDL finger id -> slot
};

}  // namespace engine::frontend
