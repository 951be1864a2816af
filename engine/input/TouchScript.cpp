/*
 * Records finger steps as a list of frames and plays them back into an InputState. The builder
 * calls append to frames_, and Step feeds the frame at next_, advances and then calls runFrame.
 * Building may go on after frames have been played, because next_ only moves forward.
 */
#include "engine/input/TouchScript.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace engine::testing {

// Once all built frames have been played, a new step opens a fresh frame instead of joining one
// already fed.
std::vector<TouchScript::Op>& TouchScript::Current() {
    if (frames_.size() <= next_) frames_.emplace_back();
    return frames_.back();
}

InputState& TouchScript::Device() { return device_ ? *device_ : Input::Device(); }

TouchScript& TouchScript::Frame() {
    frames_.emplace_back();
    return *this;
}

TouchScript& TouchScript::Wait(int frames) {
    for (int i = 0; i < frames; ++i) frames_.emplace_back();
    return *this;
}

TouchScript& TouchScript::Down(int finger, Vector2 position) {
    Current().push_back({Kind::Down, finger, position});
    return *this;
}

TouchScript& TouchScript::Move(int finger, Vector2 position) {
    Current().push_back({Kind::Move, finger, position});
    return *this;
}

TouchScript& TouchScript::Up(int finger) {
    Current().push_back({Kind::Up, finger, {}});
    return *this;
}

TouchScript& TouchScript::Cancel(int finger) {
    Current().push_back({Kind::Cancel, finger, {}});
    return *this;
}

TouchScript& TouchScript::Tap(int finger, Vector2 position, int holdFrames) {
    // With holdFrames 3 this builds five frames: down, three still, up.
    Frame().Down(finger, position);
    Wait(holdFrames);
    return Frame().Up(finger);
}

TouchScript& TouchScript::Drag(int finger, Vector2 from, Vector2 to, int moves) {
    Frame().Down(finger, from);
    // With moves 4 the fractions are 0.25, 0.5, 0.75 and 1, so the last move lands on the end
    // point. With 0 the loop is skipped and nothing is divided.
    for (int i = 1; i <= moves; ++i) Frame().Move(finger, Vector2::LerpUnclamped(from, to, float(i) / float(moves)));
    return Frame().Up(finger);
}

bool TouchScript::Step(const std::function<void()>& runFrame) {
    if (next_ >= frames_.size()) return false;
    InputState& device = Device();
    for (const Op& op : frames_[next_]) {
        switch (op.kind) {
            case Kind::Down: device.FeedTouchDown(op.finger, op.position); break;
            case Kind::Move: device.FeedTouchMove(op.finger, op.position); break;
            case Kind::Up: device.FeedTouchUp(op.finger); break;
            case Kind::Cancel: device.FeedTouchCancel(op.finger); break;
        }
    }
    ++next_;
    if (runFrame) runFrame();
    return true;
}

void TouchScript::Run(const std::function<void()>& runFrame) {
    while (Step(runFrame)) {
    }
}

}  // namespace engine::testing
