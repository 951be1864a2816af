/*
 * Collects touch, mouse, key and typing events as they arrive and turns them into one stable
 * picture per frame. The Feed calls write the device side: raw_, mouse_, the Button edge flags and
 * textEdits_. BeginFrame copies that side into the frame fields, which the getters read. raw_
 * keeps touches in arrival order, and a lifted touch stays there until its last phase has been
 * reported.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

// Touches already ending are skipped, so late moves or a second lift can't alter a finished touch,
// and at most one touch per finger id is live.
InputState::RawTouch* InputState::FindLive(int fingerId) {
    for (RawTouch& t : raw_)
        if (t.fingerId == fingerId && !t.ending) return &t;
    return nullptr;
}

void InputState::FeedTouchDown(int fingerId, Vector2 position) {
    // The old touch keeps its place ahead of the new one. If it was already reported, the next
    // frame shows it as Ended and the frame after shows the new one as Began.
    if (FindLive(fingerId)) EndTouch(fingerId, false);
    RawTouch t;
    t.fingerId = fingerId;
    t.position = position;
    t.reportedPosition = position;
    raw_.push_back(t);
}

void InputState::FeedTouchMove(int fingerId, Vector2 position) {
    if (RawTouch* t = FindLive(fingerId)) t->position = position;
}

void InputState::EndTouch(int fingerId, bool canceled) {
    if (RawTouch* t = FindLive(fingerId)) {
        t->ending = true;
        t->canceled = canceled;
    }
}

void InputState::FeedTouchUp(int fingerId) { EndTouch(fingerId, false); }

void InputState::FeedTouchUp(int fingerId, Vector2 position) {
    // The move has to come first, because FindLive no longer finds the touch once it is ending.
    FeedTouchMove(fingerId, position);
    EndTouch(fingerId, false);
}

void InputState::FeedTouchCancel(int fingerId) { EndTouch(fingerId, true); }

void InputState::FeedMousePosition(Vector2 position) {
    mouse_ = position;
    if (!mouseSeen_) {
        // The first position is where the pointer starts, not a movement.
        lastFrameMouse_ = position;
        mouseSeen_ = true;
    }
}

void InputState::FeedButton(Button& b, bool down) {
    // Only a change of state sets an edge, so repeated downs from a held key count once. Both
    // flags stay set until LatchButton clears them.
    if (down && !b.down) b.pressed = true;
    if (!down && b.down) b.released = true;
    b.down = down;
}

void InputState::FeedMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) return;
    FeedButton(buttons_[button], down);
}

void InputState::FeedKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    FeedButton(keys_[key], down);
}

void InputState::FeedTextEdit(TextEdit edit) {
    if (textEdits_.size() < kMaxTextEdits) textEdits_.push_back(std::move(edit));
}

std::vector<TextEdit> InputState::TakeTextEdits() {
    std::vector<TextEdit> out;
    out.swap(frameTextEdits_);
    return out;
}

void InputState::LatchButton(Button& b) {
    b.frameDown = b.pressed;
    b.frameUp = b.released;
    b.frameHeld = b.down;
    b.pressed = b.released = false;
}

void InputState::BeginFrame() {
    // After the swap textEdits_ holds what nobody took last frame, and the clear discards it.
    frameTextEdits_.swap(textEdits_);
    textEdits_.clear();
    // Touches reported as ending last frame are gone now.
    frameTouches_.clear();
    std::vector<int> seen;  // one report per finger id per frame; a newer touch on the same id waits
    for (RawTouch& t : raw_) {
        if (std::find(seen.begin(), seen.end(), t.fingerId) != seen.end()) continue;
        seen.push_back(t.fingerId);
        Touch out;
        out.fingerId = t.fingerId;
        out.position = t.position;
        if (!t.reported) {
            out.phase = TouchPhase::Began;
            out.position = t.reportedPosition;  // where it went down; later moves show next frame
            t.reported = true;
        } else {
            out.deltaPosition = t.position - t.reportedPosition;
            // Ending wins over movement, so a finger that moves and lifts between two frames reads
            // Ended with its delta filled in.
            if (t.ending) out.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            else if (out.deltaPosition.x != 0.0f || out.deltaPosition.y != 0.0f) out.phase = TouchPhase::Moved;
            else out.phase = TouchPhase::Stationary;
            t.reportedPosition = t.position;
        }
        frameTouches_.push_back(out);
    }
    // Drop the touches whose last report went out in this frame.
    raw_.erase(std::remove_if(raw_.begin(), raw_.end(),
                              [this](const RawTouch& t) {
                                  // A touch that began and ended between two frames has only been
                                  // reported as Began here, so it stays for one more frame.
                                  if (!t.ending || !t.reported) return false;
                                  for (const Touch& f : frameTouches_)
                                      if (f.fingerId == t.fingerId &&
                                          (f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled))
                                          return true;
                                  return false;
                              }),
               raw_.end());

    frameMouse_ = mouse_;
    float mouseDx = mouse_.x - lastFrameMouse_.x;
    lastFrameMouse_ = mouse_;
    // A first touch moving from x 100 to 140 gives 40 * 0.1 = 4. On its Began frame the delta is
    // zero, whatever the mouse does.
    if (!frameTouches_.empty()) mouseXAxis_ = frameTouches_.front().deltaPosition.x * kMouseAxisScale;
    else mouseXAxis_ = mouseDx * kMouseAxisScale;

    for (Button& b : buttons_) LatchButton(b);
    for (auto& [key, b] : keys_) LatchButton(b);
    // Cleared each frame, so the setter has to be called again after BeginFrame.
    pointerOverInterface_ = false;
}

bool InputState::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && buttons_[button].frameHeld;
}
bool InputState::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && buttons_[button].frameDown;
}
bool InputState::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && buttons_[button].frameUp;
}

bool InputState::GetKey(KeyCode key) const {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second.frameHeld;
}
bool InputState::GetKeyDown(KeyCode key) const {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second.frameDown;
}
bool InputState::GetKeyUp(KeyCode key) const {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second.frameUp;
}

}  // namespace engine
