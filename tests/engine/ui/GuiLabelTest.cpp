/*
 * Checks that a debug label can be read back in the frame that made it and is gone once another
 * frame runs.
 */
#include "engine/testing/TestRuntime.h"
#include "engine/ui/GUI.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(DebugLabels, LastUntilTheNextFrameStarts) {
    engine::testing::TestRuntime rt;
    GUI::Label(Rect{0, 0, 100, 30}, "hello", Color::red());
    ASSERT_EQ(GUI::Labels().size(), 1u);
    EXPECT_EQ(GUI::Labels()[0].text, "hello");
    rt.Frame();
    EXPECT_TRUE(GUI::Labels().empty());
}

}  // namespace
