// The pop-up: forms, listeners, closing, the overlay it releases, the voice-over button.
#include "services/localisation/LocaliseHyperText.h"
#include "services/localisation/LocaliseText.h"
#include "services/overlays/TovanaPopUp.h"
#include "services/overlays/TovanaWorkingScreen.h"
#include "tests/services/ServicesFakes.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// An empty component for the facade to be created on.
class Root : public engine::MonoBehaviour {};

// The pop-up works here with real label, overlay and facade objects, so the tests see the
// looked-up texts and not the keys handed in.
class PopUp : public ::testing::Test {
protected:
    // The facade and its texts are set up before any text element exists, so lookups find them
    // from the start. The panel object likewise comes before the overlay that needs it.
    void SetUp() override {
        TovanaPopUp::ResetStatics();
        TovanaWorkingScreen::ResetStatics();
        TovanaDLLManager::ResetStatics();
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Client"));
        TovanaDLLManager::GetInstance()->CachedDynamicJsonData(RecordJson::ReadMapped<std::vector<DynamicJsonRootObject>>(
            R"([{"Type":"Generic","SubType":"Generic","Data":[{"Key":"ERROR","Value":"Something went wrong"},
                {"Key":"LOGIN","Value":"Log in"},{"Key":"OK","Value":"Fine"},{"Key":"NO","Value":"No"},
                {"Key":"MAYBE","Value":"Maybe"}]}])"));
        rt.Scene().Inactive("Canvas/Overlay/WorkingScreen");
        overlay = rt.Scene().Add<TovanaWorkingScreen>("Canvas/Overlay");
        auto s = rt.Scene();
        header = s.Add<LocaliseText>("Canvas/PopUp/Root/Header");
        content = s.Add<LocaliseHyperText>("Canvas/PopUp/Root/Content");
        row = s.Add<engine::HorizontalLayoutGroup>("Canvas/PopUp/Root/Buttons");
        for (int i = 0; i < 3; ++i) {
            const std::string path = "Canvas/PopUp/Root/Buttons/B" + std::to_string(i);
            buttons[i] = s.Add<engine::Button>(path);
            labels[i] = s.Add<LocaliseText>(path + "/Label");
        }
        voice = s.Object("Canvas/PopUp/Root/VoiceOver");
        // The callback of Add fills in the references that a scene would supply, so they are set
        // before the pop-up's first frame, when it already uses them to close.
        popUp = s.Add<TovanaPopUp>("Canvas/PopUp", [&](TovanaPopUp& p) {
            p.parentGO = s.Object("Canvas/PopUp/Root");
            p.voiceOverGO = voice;
            p.headerKeyText = header;
            p.contentKeyText = content;
            p.buttonOneText = labels[0], p.buttonTwoText = labels[1], p.buttonThreeText = labels[2];
            p.buttonOne = buttons[0], p.buttonTwo = buttons[1], p.buttonThree = buttons[2];
            p.bottomLayout = row;
        });
        rt.Frame();  // the pop-up closes itself on its first frame
    }
    bool Open() const { return popUp->parentGO->IsActiveSelf(); }
    // Reads only the button's own flag, which can stay on while the pop-up's root is hidden. Check
    // Open() as well to know whether a player could see it.
    bool Shown(int i) const { return buttons[i]->GetGameObject()->IsActiveSelf(); }
    // Invokes the listeners directly, without a pointer event, so it works on a hidden button as
    // well.
    void Click(int i) { buttons[i]->GetOnClick().Invoke(); }

    engine::testing::TestRuntime rt;
    TovanaWorkingScreen* overlay = nullptr;
    LocaliseText* header = nullptr;
    LocaliseHyperText* content = nullptr;
    engine::HorizontalLayoutGroup* row = nullptr;
    engine::Button* buttons[3] = {};
    LocaliseText* labels[3] = {};
    engine::GameObject* voice = nullptr;
    TovanaPopUp* popUp = nullptr;
};

TEST_F(PopUp, FormsSetButtonsTextsAndWidthControl) {
    EXPECT_FALSE(Open());
    std::vector<std::string> clicked;
    popUp->ShowPopUp("ERROR", "LOGIN", "OK", [&] { clicked.push_back("1"); }, "NO", [&] { clicked.push_back("2"); },
                     "MAYBE", [&] { clicked.push_back("3"); });
    EXPECT_TRUE(Open());
    // The layout controls the button widths in the three-button form and not in the two-button
    // form. Both forms must set this, because the row keeps the value of the dialog before it.
    EXPECT_TRUE(row->GetChildControlWidth());
    EXPECT_TRUE(Shown(0) && Shown(1) && Shown(2));
    EXPECT_EQ(header->GetText(), "Something went wrong");
    EXPECT_EQ(labels[2]->GetText(), "Maybe");

    popUp->ShowPopUp("ERROR", "Plain words", "OK", [&] { clicked.push_back("a"); }, "NO", [&] { clicked.push_back("b"); });
    EXPECT_FALSE(row->GetChildControlWidth());
    EXPECT_TRUE(Shown(0) && Shown(1));
    // The third button is left over from the first dialog and has to be hidden again.
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(content->GetText(), "Plain words");
    // The second button had a listener in both dialogs. Only "b" may be recorded: if listeners
    // were added without removing the old ones, "2" would appear too.
    Click(1);
    EXPECT_EQ(clicked, std::vector<std::string>{"b"}) << "the earlier listeners are gone";
    EXPECT_FALSE(Open());
}

TEST_F(PopUp, ActionRunsBeforeTheCloseSoAReopenedDialogEndsClosed) {
    int actions = 0;
    popUp->ShowPopUp("ERROR", "LOGIN", "OK", [&] {
        ++actions;
        // This runs inside the click on the first dialog. The inner call opens the pop-up again,
        // then the outer click goes on to its close, which hides the new dialog.
        popUp->ShowPopUp("ERROR", "LOGIN", "OK", [] {});
    });
    Click(0);
    // The inner dialog's own empty action replaces this one, so the count stays at 1.
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(Open());
}

TEST_F(PopUp, EveryCloseHidesTheVoiceOverButton) {
    popUp->ShowPopUp("ERROR", "LOGIN", "OK", [] {});
    popUp->HandleVoiceOverBtn(true);
    EXPECT_TRUE(voice->IsActiveSelf());
    popUp->Close();
    // Close hides the voice-over button as well, because a new dialog does not ask about it:
    // without that, a dialog with no voice-over would show the button of an earlier one.
    EXPECT_FALSE(voice->IsActiveSelf());
    popUp->ShowPopUp("ERROR", "LOGIN", "OK", [] {});
    EXPECT_FALSE(voice->IsActiveSelf()) << "shown only when asked again";
    std::string played;
    // The hook takes the place of real playback and records which clip is asked for.
    TovanaPopUp::PlayVoiceOverHook = [&](const std::string& clip) { played = clip; };
    // Playing does not depend on the button, which is hidden at this point.
    popUp->PlayVoiceOver();
    EXPECT_EQ(played, "get_a_grownup");
}

TEST_F(PopUp, OneButtonFormReleasesAFrozenOverlayAndTheRawFormDoesNot) {
    overlay->ToggleWorkingScreen(true);
    overlay->FreezeScreen = true;
    // The trailing true chooses the raw form. It leaves the overlay and its hold as they are, so a
    // dialog can appear while work goes on. The frame is run because a hide would take effect only
    // at its end.
    popUp->ShowPopUp("ERROR", "LOGIN", "OK", [] {}, true);
    rt.Frame();
    EXPECT_TRUE(overlay->GetToggleStatus());
    EXPECT_TRUE(overlay->FreezeScreen);
    EXPECT_EQ(header->GetText(), "Something went wrong") << "the elements still look the keys up";

    // The same call without the flag lifts the hold and then hides the overlay. With the hold
    // still set, a hide from the main thread would be ignored.
    popUp->ShowPopUp("ERROR", "LOGIN", "OK", [] {});
    rt.Frame();
    EXPECT_FALSE(overlay->GetToggleStatus());
    EXPECT_FALSE(overlay->FreezeScreen);
    EXPECT_EQ(labels[0]->GetText(), "Fine");
}

}  // namespace
