/*
 * Scripted touches are played into a running engine, one frame per script step, and a component
 * records what Input reports during its Update. The second test covers bad touch indices and
 * unknown axis names.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScript.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::testing::TestRuntime;
using engine::testing::TouchScript;

namespace {

// Reads input the way game code does, in Update.
class TouchReader : public engine::MonoBehaviour {
public:
    std::vector<int> counts;
    std::vector<float> axis;
    std::vector<TouchPhase> firstPhase;

protected:
    // The first two lists grow every frame, but firstPhase only while a touch exists, because
    // GetTouch(0) throws on an empty list. Four frames with three touched ones thus leave 4, 4 and
    // 3 entries.
    void Update() override {
        counts.push_back(Input::GetTouchCount());
        axis.push_back(Input::GetAxis("Mouse X"));
        if (Input::GetTouchCount() > 0) firstPhase.push_back(Input::GetTouch(0).phase);
    }
};

}  // namespace

TEST(InputRuntime, ScriptedTouchesReachUpdateInTheirFrame) {
    TestRuntime rt;
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<TouchReader>();
    TouchScript script;
    script.Frame().Down(0, {100, 100}).Frame().Move(0, {150, 100}).Frame().Up(0).Wait(1);
    script.Run([&] { rt.Frames(1); });
    EXPECT_EQ(reader->counts, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(reader->firstPhase, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    // A move of 50 pixels reads as 5, a tenth of the distance, and only in the frame of the move.
    EXPECT_EQ(reader->axis, (std::vector<float>{0, 5, 0, 0}));
}

TEST(InputRuntime, TouchIndexOutsideTheListThrows) {
    TestRuntime rt;
    rt.Frames(1);
    EXPECT_THROW(Input::GetTouch(0), engine::InputError);
    EXPECT_THROW(Input::GetTouch(-1), engine::InputError);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);  // unknown axis: 0 and a warning
    EXPECT_TRUE(rt.HasLog("Vertical"));
}
