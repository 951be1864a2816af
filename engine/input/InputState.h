#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// One step of typing from a keyboard, in the order it was typed: characters (typed or committed by an input
// method), the text an input method is composing (empty when it ends), or an editing key. Submit is Return.
struct TextEdit {
    enum class Kind { Text, Compose, Backspace, Delete, Left, Right, Home, End, Tab, Submit };
    Kind kind = Kind::Text;
    std::string text;  // Text and Compose only
};

// Raw device events on one side, the per-frame view the game reads on the other.
// Device calls (Feed*) may come at any time between frames; BeginFrame turns them into this frame's view,
// so every reader of one frame sees the same touches. Nothing is lost between frames: a touch that begins
// and ends before a frame reads as Began in that frame and as Ended in the next one, and a key or button
// pressed and released between frames reads as both down and up in the next frame.
class InputState {
public:
    // Mouse buttons 0 (left), 1 (right), 2 (middle); other numbers are ignored.
    static constexpr int kMouseButtons = 3;
    // Factor from horizontal pixels to the "Mouse X" axis.
    static constexpr float kMouseAxisScale = 0.1f;

    // A finger goes down. A finger id still down is first ended, so the old touch is reported as Ended.
    void FeedTouchDown(int fingerId, Vector2 position);
    // A finger moves; ignored when that finger is not down.
    void FeedTouchMove(int fingerId, Vector2 position);
    // A finger lifts (optionally at a last position); ignored when that finger is not down.
    void FeedTouchUp(int fingerId);
    void FeedTouchUp(int fingerId, Vector2 position);
    // The system takes the touch away: reported as Canceled; ignored when that finger is not down.
    void FeedTouchCancel(int fingerId);
    void FeedMousePosition(Vector2 position);
    void FeedMouseButton(int button, bool down);
    void FeedKey(KeyCode key, bool down);
    // Typing for the focused text field; at most kMaxTextEdits wait for a frame (later ones are dropped).
    void FeedTextEdit(TextEdit edit);
    static constexpr size_t kMaxTextEdits = 4096;

    // Latches everything fed since the last call as the new frame's view.
    void BeginFrame();

    // This frame's touches in the order the fingers went down.
    const std::vector<Touch>& GetTouches() const { return frameTouches_; }
    Vector2 GetMousePosition() const { return frameMouse_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // This frame's typing, handed over once: the first caller (the focused field) takes it, later callers in
    // the same frame get none. Typing no one takes is gone at the next frame.
    std::vector<TextEdit> TakeTextEdits();
    // 0.1 x this frame's horizontal pixel movement of the primary pointer: the first touch when any finger is
    // on the screen, the mouse otherwise.
    float GetMouseXAxis() const { return mouseXAxis_; }

    // Whether the pointer is over an interface element this frame; set by the UI's event system.
    bool IsPointerOverInterfaceElement() const { return pointerOverInterface_; }
    void SetPointerOverInterfaceElement(bool over) { pointerOverInterface_ = over; }

private:
    struct RawTouch {
        int fingerId = 0;
        Vector2 position;
        Vector2 reportedPosition;  // position at the last frame's report
        bool reported = false;     // Began has been reported
        bool ending = false;       // lifted or cancelled, not yet reported
        bool canceled = false;
    };
    struct Button {
        bool down = false;     // device state now
        bool pressed = false;  // went down since the last frame
        bool released = false;
        // Latched for the current frame.
        bool frameHeld = false, frameDown = false, frameUp = false;
    };

    RawTouch* FindLive(int fingerId);
    void EndTouch(int fingerId, bool canceled);
    static void FeedButton(Button& b, bool down);
    static void LatchButton(Button& b);

    std::vector<RawTouch> raw_;  // in order of going down
    std::vector<Touch> frameTouches_;
    Vector2 mouse_, frameMouse_, lastFrameMouse_;
    bool mouseSeen_ = false;
    Button buttons_[kMouseButtons];
    std::map<KeyCode, Button> keys_;
    std::vector<TextEdit> textEdits_, frameTextEdits_;
    float mouseXAxis_ = 0.0f;
    bool pointerOverInterface_ = false;
};

}  // namespace engine
