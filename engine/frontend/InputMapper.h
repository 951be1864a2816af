#pragma once

#include "engine/frontend/Letterbox.h"

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class InputState;
}

namespace engine::frontend {

// Turns SDL events into the engine's input. The mouse is finger 0 of the touch input (while its left button is
// down) and the pointer of the interface; each SDL touch finger takes the lowest free finger slot from 1 to 9
// (a tenth finger at once is ignored). Positions go through the letterbox; a touch or click that starts on a bar
// is ignored. Escape and the Android back key are the engine's back key (Escape). Returns true when the event
// was input.
//
// While a text field has the focus (SetTyping), SDL's text input runs: typed and composed text, Backspace,
// Delete, the arrows, Home, End, Tab, Return and Ctrl+V (the clipboard's text, refused whole when longer than
// kMaxPasteBytes; line breaks in it are dropped) become the engine's typing (TextEdit), key repeats included;
// those keys are then not the game's keys.
class InputMapper {
public:
    static constexpr int kFirstTouchSlot = 1;
    static constexpr int kLastTouchSlot = 9;
    static constexpr size_t kMaxPasteBytes = 1024;

    explicit InputMapper(InputState& device) : device_(device) {}
    void SetLetterbox(const Letterbox& box) { box_ = box; }
    // Window size in pixels, for SDL's touch coordinates (fractions of the window).
    void SetWindowSize(float width, float height) {
        windowWidth_ = width;
        windowHeight_ = height;
    }
    bool Handle(const SDL_Event& e);
    // Starts SDL's text input for the field at `fieldPath` (empty: stops it); `area` is where the field shows
    // in window pixels, for an input method's candidates. A repeated call for the same field changes nothing.
    void SetTyping(const std::string& fieldPath, const SDL_Rect& area);
    // SetTyping for the field that has the focus now (InputField::GetFocused), or none; before each frame's
    // events. SDL starts with its text input on: the first call stops it when no field has the focus.
    void SyncTyping();
    bool IsTyping() const { return !typingInto_.empty(); }

private:
    bool HandleTypingKey(const SDL_KeyboardEvent& key);
    Vector2 FingerPoint(float x, float y) const;
    InputState& device_;
    Letterbox box_;
    float windowWidth_ = 0.0f, windowHeight_ = 0.0f;
    bool mouseDown_ = false;
    std::map<int64_t, int> fingers_;  // SDL finger id -> slot
    std::string typingInto_;
    bool synced_ = false;
};

}  // namespace engine::frontend
