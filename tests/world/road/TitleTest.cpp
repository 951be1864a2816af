/*
 * Tests the title screen: choosing a floor, the reward request, the fade into the world, the back
 * key, the fader by itself and the reload button. SetUp builds the world inactive, then the
 * bridge, the fader and an Intro wired to all of them. LoadLevel asks the reward system; once that
 * grants, the fade runs, and at its end the world replaces the title and the floor's name lands in
 * entered. Since requests are granted at once by default, a test that needs a pending one clears
 * grantAtOnce before it taps.
 */
#include "RoadFixture.h"

#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/camera/Intro.h"
#include "world/core/GameLoopDelegates.h"
#include "world/core/TovanaManager.h"
#include "world/helpers/Fader.h"
#include "world/tweens/TweenAnchorPosition.h"
#include "world/tweens/TweenTextColor.h"

using namespace engine;

// The title screen over an inactive world, a fader with a 0.5 s fade and the bridge.
class TitleTest : public RoadTest {
protected:
    void SetUp() override {
        // Inactive, so that a test can see the moment the title hands over to the world.
        BuildWorld(0, false);
        bridge = rt.Scene().Add<TovanaManager>("Platform/Bridge");
        GameObject* image = Obj("Overlay/Fader/Image");
        image->AddComponent<Image>();
        auto* fade = image->AddComponent<TweenTextColor>();
        // The step lengths in the tests depend on this: 0.4 s ends inside the fade, 0.6 s just
        // after it.
        fade->duration = 0.5f;
        fade->SetEnabled(false);
        // Added once the image and its tween exist below it.
        fader = rt.Scene().Add<Fader>("Overlay/Fader");
        GameObject* gui = Obj("Title/GUI");
        Obj("Title/GUI/PlayScale/Play");
        Obj("Title/GUI/Levels")->SetActive(false);
        // Adds an anchor tween to the usual button. It starts disabled, so finding it enabled
        // later shows that Intro started the slide.
        auto button = [&](const std::string& path) {
            GameObject* g = AddButton(path);
            g->AddComponent<RectTransform>();
            g->AddComponent<TweenAnchorPosition>()->SetEnabled(false);
            return g->GetComponent<Button>();
        };
        intro = rt.Scene().Add<Intro>("Title", [&](Intro& i) {
            i.m_GUI = gui;
            i.m_Game = game;
            i.m_Intro = Obj("Title");
            i.m_App = app;
            i.m_PlayButton = button("Title/GUI/PlayScale/PlayButton");
            i.m_BackButton = button("Title/GUI/Back");
            i.m_ReloadButton = button("Title/GUI/Reload");
            i.m_GrownUpsButton = button("Title/GUI/GrownUps");
            for (int f = 0; f < kFloors; ++f) {
                Intro::FloorButtons b;
                b.m_LeftButton = AddButton("Title/GUI/Levels/L" + std::to_string(f));
                b.m_RightButton = AddButton("Title/GUI/Levels/R" + std::to_string(f));
                i.m_FloorButtons.push_back(b);
            }
        });
        // Floors arrive as text, so entering floor 3 adds "3".
        GameLoopDelegates::OnGameEnteredFromMenu = [this](const std::string& floor) { entered.push_back(floor); };
        // Gives the new components two frames to start up before a test acts on them.
        rt.Frames(2);
    }
    // Calls the level request directly, so neither touch input nor the layout of the buttons plays
    // a part.
    void Tap(int floor, Intro::FloorSide side) {
        intro->LoadLevel(floor, side);
    }
    // Press and release each get a frame of their own: the first lets components see the key go
    // down, the second leaves it up again for a later press.
    void BackKey() {
        Input::Device().FeedKey(KeyCode::Escape, true);
        rt.Frame();
        Input::Device().FeedKey(KeyCode::Escape, false);
        rt.Frame();
    }

    TovanaManager* bridge = nullptr;
    Fader* fader = nullptr;
    Intro* intro = nullptr;
    std::vector<std::string> entered;
};

TEST_F(TitleTest, RightSideOfFloorThreeEntersAfterTheFade) {
    Tap(3, Intro::FloorSide::Right);
    EXPECT_TRUE(rt.HasLog("PLAY INITIAL LEVEL"));
    EXPECT_TRUE(rt.HasLog("ASK QUES"));
    EXPECT_TRUE(rt.HasLog("PLAY FINAL LEVEL"));  // granted at once
    EXPECT_EQ(rewards->requests, std::vector<std::string>{"compulsory"});
    // The grant came within the tap, but the world has to wait for the screen to be black.
    EXPECT_FALSE(game->IsActiveSelf());  // still fading to black
    rt.Step(0.6f);
    EXPECT_TRUE(game->IsActiveSelf());
    EXPECT_FALSE(Obj("Title")->IsActiveSelf());
    EXPECT_EQ(entered, std::vector<std::string>{"3"});
    EXPECT_EQ(cam->m_CurrentFloor, 3);
    // The right side puts the camera at x = 30 on a floor that spans 0 to 40.
    EXPECT_FLOAT_EQ(camera->GetTransform()->GetLocalPosition().x, 30.0f);
    // Floor 3 starts at y = 30, and the camera's half height of 5 is added so that the view rests
    // on the floor.
    EXPECT_FLOAT_EQ(CameraPosition().y, 35.0f);
    for (int i = 0; i < kFloors; ++i) EXPECT_EQ(cam->m_FloorObjects[size_t(i)]->IsActiveSelf(), i == 3) << i;
    // Floor 3 is the top one, so the up button gives way to its deactivated twin.
    EXPECT_TRUE(Obj("Play/Game/App/GUI/Up/Up_Deactivated")->IsActiveSelf());
    EXPECT_FALSE(Obj("Play/Game/App/GUI/Up/Up")->IsActiveSelf());
}

TEST_F(TitleTest, TwoTapsWithinTwoSecondsAskOnce) {
    // Without a grant no fade starts, so the title stays up and can take further taps.
    rewards->grantAtOnce = false;
    Tap(1, Intro::FloorSide::Left);
    rt.Step(1.0f);
    Tap(2, Intro::FloorSide::Right);
    EXPECT_EQ(rewards->requests.size(), 1u);
    // The refused tap is still logged, which shows that it arrived and was turned away afterwards.
    EXPECT_EQ(rt.CountLogs("PLAY INITIAL LEVEL"), 2);
    // The bridge keeps the floor of the accepted tap; the refused one for floor 2 must not
    // overwrite it.
    EXPECT_EQ(bridge->floor, 1);
    // Now 1.0 + 1.1 = 2.1 s after the first tap. Had the refused tap restarted the block, it would
    // last until 3.0 s and the next tap would fail too.
    rt.Step(1.1f);
    Tap(2, Intro::FloorSide::Right);  // the block ended 2 s after the accepted tap
    EXPECT_EQ(rewards->requests.size(), 2u);
}

// One starting situation for the back key and whether the app should quit from it. Quitting is
// expected only when all four flags are false.
struct BackRow {
    const char* name;
    bool playClicked;
    bool gameActive;
    bool dialogOpen;
    bool platformInFront;  // a screen of the learning platform covers the title
    bool quits;
};
class BackKeyTest : public TitleTest, public ::testing::WithParamInterface<BackRow> {};

TEST_P(BackKeyTest, QuitsOnlyOnTheBareTitle) {
    const BackRow& row = GetParam();
    auto* dialog = rt.Scene().Add<GrownUps>("Dialog");
    rt.Frame();
    // Called with false as well, so each row sets the dialog's state explicitly.
    dialog->ShowDialog(row.dialogOpen);
    if (row.playClicked) intro->PlayButtonAnimation();
    game->SetActive(row.gameActive);
    ui->Toggle(row.platformInFront);
    BackKey();
    EXPECT_EQ(Application::IsQuitting(), row.quits);
    // Stepping back from the floor selection clears m_PlayClicked. It survives in just one row,
    // where the selection is open but a platform screen covers it and the key must leave the title
    // alone.
    EXPECT_EQ(intro->m_PlayClicked, row.playClicked && row.platformInFront) << "the title stepped back under a screen";
    // Holds for each row: either the dialog was never opened, or the key closed it.
    EXPECT_FALSE(dialog->m_Opened);
}
INSTANTIATE_TEST_SUITE_P(Title, BackKeyTest,
                         ::testing::Values(BackRow{"FloorSelectionStepsBack", true, false, false, false, false},
                                           BackRow{"TitleQuits", false, false, false, false, true},
                                           BackRow{"OpenDialogClosesInstead", false, false, true, false, false},
                                           BackRow{"WorldShownDoesNothing", false, true, false, false, false},
                                           BackRow{"PlatformScreenInFrontKeepsTheApp", false, false, false, true, false},
                                           BackRow{"PlatformScreenOverFloorSelection", true, false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialog's own back-key handling closes it first in the same frame: the title must not quit.
class SelfClosingDialog : public GrownUps {
protected:
    // Reads the key itself, so a single press reaches both this dialog and the title within one
    // frame.
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape) && m_Opened) CloseDialog();
    }
};

// By the end of the frame the dialog is closed, so its current state alone cannot tell the title
// that the press was already used.
TEST_F(TitleTest, DialogClosedEarlierInTheFrameStillKeepsTheApp) {
    auto* dialog = rt.Scene().Add<SelfClosingDialog>("Dialog/Self");  // created after Intro: updates later
    rt.Frame();
    dialog->ShowDialog(true);
    BackKey();
    EXPECT_FALSE(dialog->m_Opened);
    EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(TitleTest, FaderCompletionRunsAtTheEndOfTheFade) {
    int done = 0;
    Fader::ToBlack([&] { ++done; });
    rt.Step(0.4f);
    EXPECT_EQ(done, 0);
    rt.Step(0.2f);
    // Exactly one call: the completion must neither come early nor repeat in the frames after the
    // fade has ended.
    EXPECT_EQ(done, 1);
    // Full alpha means the image still covers the screen when the completion has run, so a switch
    // of scenes behind it stays hidden.
    EXPECT_FLOAT_EQ(Obj("Overlay/Fader/Image")->GetComponent<Image>()->GetColor().a, 1.0f);
}

TEST_F(TitleTest, ReloadButtonSlidesInOnlyAfterComingBackFromAFloor) {
    auto* slide = intro->m_ReloadButton->GetComponent<TweenAnchorPosition>();
    intro->PlayButtonAnimation();
    EXPECT_FALSE(slide->IsEnabled());  // first visit
    // Leaves the floor selection, so that the next play press opens it afresh.
    intro->BackButtonAnimation();
    App::_CanReload = true;  // the home button brought the player back
    intro->PlayButtonAnimation();
    EXPECT_TRUE(slide->IsEnabled());
    // Forward is the way in; an enabled tween alone could just as well be sliding out.
    EXPECT_EQ(slide->direction(), AnimationOrTween::Direction::Forward);
}
