/*
 * Feeds touches, mouse and keys straight into an InputState, without a runtime, and checks what
 * each frame reports. Fed events become visible at BeginFrame, so the tests feed first, begin a
 * frame and then read. Touch cases are tables: a script is played and each frame's touches are
 * compared as text, while the remaining tests drive the device by hand.
 */
#include "engine/input/InputState.h"
#include "engine/input/TouchScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::InputState;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::testing::TouchScript;

namespace {

// One frame's touches as text, e.g. "0:Began@(10,20) 1:Moved+(5,0)", so a table row reads like a timeline.
std::string Describe(const std::vector<Touch>& touches) {
    // Indexed by the numeric value of the phase, so the order must match the TouchPhase
    // enumeration.
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::string out;
    for (const Touch& t : touches) {
        if (!out.empty()) out += ' ';
        out += std::to_string(t.fingerId) + ':' + names[int(t.phase)];
        out += "@(" + std::to_string(int(t.position.x)) + ',' + std::to_string(int(t.position.y)) + ')';
        // A touch that did not move has no delta part, so the expected texts stay short.
        // Coordinates are cut to whole numbers, which is why the scripts use whole pixels.
        if (t.deltaPosition.x != 0 || t.deltaPosition.y != 0)
            out += "+(" + std::to_string(int(t.deltaPosition.x)) + ',' + std::to_string(int(t.deltaPosition.y)) + ')';
    }
    return out;
}

// One row of the table. An empty string in frames means a frame without touches, and the number of
// entries must equal the number of frames the script plays.
struct ScriptCase {
    const char* name;
    std::function<void(TouchScript&)> build;
    std::vector<std::string> frames;  // expected touches per frame
};

}  // namespace

class TouchTimeline : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TouchTimeline, PhasesPerFrame) {
    InputState device;
    TouchScript script(device);
    GetParam().build(script);
    std::vector<std::string> seen;
    // Run calls this once per scripted frame, after that frame's events have been fed to the
    // device. Reading before BeginFrame would show the previous frame's touches.
    script.Run([&] {
        device.BeginFrame();
        seen.push_back(Describe(device.GetTouches()));
    });
    EXPECT_EQ(seen, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Input, TouchTimeline,
    ::testing::Values(
        ScriptCase{"DownMoveHoldUp",
                   [](TouchScript& s) {
                       // Wait(1) adds a frame without events: the first one turns the held finger
                       // Stationary, and the second shows that an ended touch is gone from the
                       // list.
                       s.Frame().Down(0, {10, 20}).Frame().Move(0, {15, 20}).Wait(1).Frame().Up(0).Wait(1);
                   },
                   {"0:Began@(10,20)", "0:Moved@(15,20)+(5,0)", "0:Stationary@(15,20)", "0:Ended@(15,20)", ""}},
        ScriptCase{"UpReportsLastMove",
                   [](TouchScript& s) { s.Frame().Down(0, {0, 0}).Frame().Move(0, {7, 3}).Up(0); },
                   {"0:Began@(0,0)", "0:Ended@(7,3)+(7,3)"}},
        ScriptCase{"TapBetweenFramesIsNotLost",
                   [](TouchScript& s) { s.Frame().Down(0, {1, 1}).Up(0).Wait(1); },
                   {"0:Began@(1,1)", "0:Ended@(1,1)"}},
        ScriptCase{"MoveBeforeFirstFrameShowsNext",
                   [](TouchScript& s) { s.Frame().Down(0, {0, 0}).Move(0, {4, 0}).Wait(1); },
                   {"0:Began@(0,0)", "0:Moved@(4,0)+(4,0)"}},
        ScriptCase{"TwoFingersInDownOrder",
                   [](TouchScript& s) {
                       // Finger 3 stays ahead of finger 1 because it went down first, whatever the
                       // ids. The last empty frame shows finger 1 moving up once finger 3 has
                       // ended.
                       s.Frame().Down(3, {30, 0}).Down(1, {10, 0}).Frame().Move(1, {12, 0}).Frame().Up(3).Frame();
                   },
                   {"3:Began@(30,0) 1:Began@(10,0)", "3:Stationary@(30,0) 1:Moved@(12,0)+(2,0)",
                    "3:Ended@(30,0) 1:Stationary@(12,0)", "1:Stationary@(12,0)"}},
        ScriptCase{"CancelIsItsOwnPhase",
                   [](TouchScript& s) { s.Frame().Down(0, {5, 5}).Frame().Cancel(0).Wait(1); },
                   {"0:Began@(5,5)", "0:Canceled@(5,5)", ""}},
        ScriptCase{"SameFingerAgainWaitsForTheEnd",
                   [](TouchScript& s) { s.Frame().Down(0, {1, 0}).Frame().Up(0).Down(0, {9, 0}).Wait(1); },
                   {"0:Began@(1,0)", "0:Ended@(1,0)", "0:Began@(9,0)"}},
        ScriptCase{"MovesAndUpsOfUnknownFingersIgnored",
                   [](TouchScript& s) { s.Frame().Move(4, {1, 1}).Up(4).Cancel(4); }, {""}},
        ScriptCase{"DragInSteps",
                   [](TouchScript& s) { s.Drag(0, {0, 0}, {30, 0}, 3); },
                   {"0:Began@(0,0)", "0:Moved@(10,0)+(10,0)", "0:Moved@(20,0)+(10,0)", "0:Moved@(30,0)+(10,0)",
                    "0:Ended@(30,0)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Input, MouseXAxisFollowsPrimaryPointer) {
    InputState in;
    in.FeedMousePosition({100, 100});  // the first position is not a movement
    in.BeginFrame();
    EXPECT_EQ(in.GetMouseXAxis(), 0.0f);
    in.FeedMousePosition({130, 50});
    in.BeginFrame();
    // The axis is a tenth of the horizontal movement: from 100 to 130 is 3.0. The vertical change
    // from 100 to 50 has no effect.
    EXPECT_FLOAT_EQ(in.GetMouseXAxis(), 3.0f);
    in.BeginFrame();
    EXPECT_EQ(in.GetMouseXAxis(), 0.0f);  // per frame, not accumulated
    // With fingers down the first touch drives it, not the mouse or later fingers.
    in.FeedTouchDown(2, {0, 0});
    // Finger 2 is the primary one because it was already down, though its id is higher.
    in.FeedTouchDown(0, {500, 0});
    in.BeginFrame();
    in.FeedTouchMove(2, {-20, 0});
    in.FeedTouchMove(0, {900, 0});
    in.FeedMousePosition({1000, 50});
    in.BeginFrame();
    // Finger 2 went from 0 to -20, hence -2. Following finger 0 would give 40, and following the
    // mouse 87, so a wrong source cannot pass.
    EXPECT_FLOAT_EQ(in.GetMouseXAxis(), -2.0f);
}

// Down and up hold for the one frame that takes the change in, while the held state lasts from
// press to release.
TEST(Input, ButtonsAndKeysLatchPerFrame) {
    InputState in;
    in.FeedKey(KeyCode::Escape, true);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(in.GetKey(KeyCode::Escape));
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Space));
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));  // down only in its frame
    EXPECT_TRUE(in.GetKey(KeyCode::Escape));
    in.FeedKey(KeyCode::Escape, false);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(in.GetKey(KeyCode::Escape));

    // A click between two frames reads as down and up in the next one.
    in.FeedMouseButton(0, true);
    // The release arrives before any frame has seen the press. Both edges must survive until the
    // next BeginFrame, even though the button then reads as not held.
    in.FeedMouseButton(0, false);
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
    // Between frames the view does not change.
    in.FeedMouseButton(1, true);
    EXPECT_FALSE(in.GetMouseButton(1));
    // An unknown button number reads as not pressed instead of failing.
    EXPECT_FALSE(in.GetMouseButton(7));
    in.FeedMouseButton(7, true);  // ignored, no crash
}

// BeginFrame clears the flag, so whoever sets it has to do so after the frame begins; a value set
// earlier is lost.
TEST(Input, PointerOverInterfaceLastsOneFrame) {
    InputState in;
    in.BeginFrame();
    in.SetPointerOverInterfaceElement(true);
    EXPECT_TRUE(in.IsPointerOverInterfaceElement());
    in.BeginFrame();  // the event system sets it again each frame it holds
    EXPECT_FALSE(in.IsPointerOverInterfaceElement());
}
