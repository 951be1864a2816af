// The busy overlay: end-of-frame hide, the hold, calls from another thread, the wait texts.
#include "services/overlays/TovanaWorkingScreen.h"
#include "tests/services/ServicesFakes.h"

#include "engine/core/Debug.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using services_test::FakeController;

// Hides are put off to the end of the frame, so the tests look at the panel both before and after
// running one.
class Overlay : public ::testing::Test {
protected:
    // The inactive WorkingScreen object has to exist before the overlay is added, since the
    // overlay looks for its panel beneath itself. The label is handed over through the callback of
    // Add.
    void SetUp() override {
        TovanaWorkingScreen::ResetStatics();
        controller = rt.Scene().Add<FakeController>("Controller");
        rt.Scene().Inactive("Canvas/Overlay/WorkingScreen");
        label = rt.Scene().Add<engine::Text>("Canvas/Overlay/WorkingScreen/Message");
        overlay = rt.Scene().Add<TovanaWorkingScreen>("Canvas/Overlay", [&](TovanaWorkingScreen& w) { w.msgText = label; });
        panel = overlay->Panel();
        ASSERT_NE(panel, nullptr);
    }
    // The thread is joined at once. The request has therefore been made in full when this returns,
    // and the test never touches the overlay at the same time as the other thread.
    void FromOtherThread(bool toggle) {
        std::thread([&] { overlay->ToggleWorkingScreen(toggle); }).join();
    }
    engine::testing::TestRuntime rt;
    FakeController* controller = nullptr;
    engine::Text* label = nullptr;
    TovanaWorkingScreen* overlay = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(Overlay, HideTakesEffectAtTheEndOfTheFrame) {
    overlay->ToggleWorkingScreen(true);
    overlay->ToggleWorkingScreen(false);
    // The hide is only noted so far: both the panel and the reported status stay on until the
    // frame ends.
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_TRUE(overlay->GetToggleStatus());
    rt.Frame();
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_TRUE(rt.HasLog("Working screen= True"));
    EXPECT_TRUE(rt.HasLog("Working screen= False"));
}

TEST_F(Overlay, ShowAfterHideInOneFrameKeepsTheOverlay) {
    overlay->ToggleWorkingScreen(true);
    rt.Frame();
    overlay->ToggleWorkingScreen(false);  // a callback ends its request...
    // The new show must cancel the hide still waiting, or the overlay would vanish during the
    // second request. Two frames are run so that a late hide would show up too.
    overlay->ToggleWorkingScreen(true);   // ...and starts the next one
    rt.Frames(2);
    EXPECT_TRUE(panel->IsActiveSelf());
}

TEST_F(Overlay, FreezeHoldsAgainstMainThreadHides) {
    overlay->ToggleWorkingScreen(true);
    overlay->FreezeScreen = true;
    // While the hold is set, a hide from the main thread has no effect, even after two frames. The
    // test asks again once the hold is lifted and does not count on the first request coming back.
    overlay->ToggleWorkingScreen(false);
    rt.Frames(2);
    EXPECT_TRUE(panel->IsActiveSelf());
    overlay->FreezeScreen = false;
    overlay->ToggleWorkingScreen(false);
    rt.Frame();
    EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(Overlay, OtherThreadRequestsApplyNextFrame) {
    overlay->ToggleWorkingScreen(true);
    overlay->FreezeScreen = true;
    // Unlike a hide from the main thread, this one gets past the hold, because the overlay lifts
    // the hold itself when it applies the request.
    FromOtherThread(false);
    EXPECT_TRUE(panel->IsActiveSelf()) << "nothing happens on the other thread";
    rt.Frames(2);
    EXPECT_FALSE(panel->IsActiveSelf()) << "the hold is cleared first";
    EXPECT_FALSE(overlay->FreezeScreen);
    // With no action set, a hide from another thread makes the controller load its registration
    // panels.
    EXPECT_EQ(controller->calls, std::vector<std::string>{"LoadDefaultRegistrationPanels"});

    int ran = 0;
    std::thread([&] {
        // The action is set before the toggle so that both are waiting when the next frame picks
        // them up. It runs on the main thread, which is why a plain int is enough for the count.
        overlay->SetThreadAction([&] { ++ran; });
        overlay->ToggleWorkingScreen(true);
    }).join();
    rt.Frame();
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(controller->calls.size(), 1u) << "an action replaces the registration fallback";
    rt.Frame();
    // The action is used up by its first run; a second frame must not repeat it.
    EXPECT_EQ(ran, 1);
}

TEST_F(Overlay, WaitTextsCycleEverySecond) {
    // Four frames of 0.25 make exactly one second, so twelve frames cover three changes of text:
    // from 1 to 2, to 3 and back to 1.
    rt.SetFrameTime(0.25f);
    overlay->ToggleWorkingScreen(true);
    std::vector<std::string> seen{label->GetText()};
    for (int i = 0; i < 12; ++i) {
        rt.Frame();
        if (label->GetText() != seen.back()) seen.push_back(label->GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Generic_Waitcursor_KEY_WORK_MSG_1", "Generic_Waitcursor_KEY_WORK_MSG_2",
                                              "Generic_Waitcursor_KEY_WORK_MSG_3", "Generic_Waitcursor_KEY_WORK_MSG_1"}));
    // The second show picks another kind of message while the first cycle is still running, and
    // its text appears at once.
    overlay->ToggleWorkingScreen(true, WorkingScreenMsgEnum::GENERIC);
    EXPECT_EQ(label->GetText(), "Generic_Waitcursor_KEY_WORK_MSG_4");
    EXPECT_TRUE(rt.HasLog("working screen toggle typeTrue"));
    // One hide ends every cycle.
    overlay->ToggleWorkingScreen(false);
    rt.Frame();
    const std::string last = label->GetText();
    // Three seconds would be enough for three changes, so a cycle that outlived the hide would be
    // noticed.
    rt.Step(3.0f);
    EXPECT_EQ(label->GetText(), last);
}

TEST_F(Overlay, SecondCopyRemovesItself) {
    auto* second = rt.Scene().Add<TovanaWorkingScreen>("Other");
    // A Ref tells whether the copy still exists without touching the destroyed object.
    engine::Ref<TovanaWorkingScreen> ref(second);
    EXPECT_TRUE(rt.HasLog("TovanaWorkingScreen already exists!", engine::LogSeverity::Warning));
    rt.Frame();
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(TovanaWorkingScreen::Instance.Get(), overlay);
}

}  // namespace
