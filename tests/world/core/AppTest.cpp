/*
 * Runs the play world's controller against a small hand-built scene: lift buttons that ask for a
 * reward before changing floor, and a home button that fades back to the title. Click invokes a
 * button's listeners, App asks the fake reward system, and the floor changes when a "compulsory"
 * reward arrives, either at once or when a test calls Grant. Home instead closes the shelf and,
 * once the fade is done, hides the world, shows the title and runs the host's hook. The reward
 * event and the host hooks are static, so subscriptions and leftovers on them matter to these
 * tests.
 */
#include "WorldFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "world/camera/CameraControll.h"
#include "world/camera/CharSelectionRefactor.h"
#include "world/core/App.h"
#include "world/core/GameLoopDelegates.h"
#include "world/core/SoundManager.h"
#include "world/helpers/Fader.h"
#include "world/tweens/TweenAnchorPosition.h"
#include "world/tweens/TweenScale.h"
#include "world/tweens/TweenTextColor.h"

using namespace engine;

namespace {

// The play world's skeleton: "Game/App" with its buttons, four floors, the title screen and a fader.
class AppTest : public WorldTest {
protected:
    // Order matters here: the buttons, title, camera and shelf exist before App is added, because
    // its setup callback takes the last three and the frame at the end looks up the buttons by
    // path.
    AppTest() {
        AddMainCamera();
        for (const char* path : {"Game/App/GUI/Home", "Game/App/GUI/Up/Up", "Game/App/GUI/Down/Down",
                                 "Game/App/GUI/Selection/Button"}) {
            GameObject* b = rt.Scene().Object(path);
            b->AddComponent<Button>();
            b->AddComponent<EventTrigger>();
            b->AddComponent<TweenScale>()->SetEnabled(false);
        }
        rt.Scene().Object("Game/App/GUI/Up/Up_Deactivated");
        rt.Scene().Object("Game/App/GUI/Down/Down_Deactivated");
        intro = rt.Scene().Inactive("Title");
        rt.Scene().Add<TweenTextColor>("Fader/Image", [](TweenTextColor& t) { t.duration = 0.5f; });
        fader = rt.Scene().Add<Fader>("Fader");
        camera = rt.Scene().Add<CameraControll>("Game/App", [&](CameraControll& c) {
            for (int f = 0; f < 4; ++f) {
                // Floors are stacked 10 apart and 9 high, so floor 1 covers y from 10 to 19 and a
                // gap of 1 separates it from floor 2.
                c.m_FloorRects.push_back(Rect{-20, float(f) * 10.0f, 60, 9});
                c.m_FloorObjects.emplace_back(rt.Scene().Object("Game/Floor" + std::to_string(f)));
            }
            // Starting on floor 1 leaves room to move both ways; from here one press down reaches
            // the lowest floor.
            c.m_CurrentFloor = 1;
        });
        shelf = rt.Scene().Add<CharSelectionRefactor>("Game/Shelf");
        app = rt.Scene().Add<App>("Game/App", [&](App& a) {
            a.m_Camera = camera;
            a.m_CharSelectionR = shelf;
            a.m_Intro = intro;
        });
        rt.Frame();  // first frame wires the buttons
    }
    // Calls the listeners directly, without pointer input or a frame. The path is relative to
    // "Game/App" and has to exist, since the lookup result is used unchecked.
    void Click(const std::string& path) {
        app->GetTransform()->Find(path)->GetGameObject()->GetComponent<Button>()->GetOnClick().Invoke();
    }
    // Reads the object's own active flag, so a hidden parent does not change the answer.
    bool Shown(const std::string& path) {
        return app->GetTransform()->Find(path)->GetGameObject()->IsActiveSelf();
    }
    GameObject* intro = nullptr;
    Fader* fader = nullptr;
    CameraControll* camera = nullptr;
    CharSelectionRefactor* shelf = nullptr;
    App* app = nullptr;
};

TEST_F(AppTest, SecondLiftPressWithinASecondAsksNothing) {
    rewards->grantAtOnce = false;
    Click("GUI/Up/Up");
    rt.Step(0.5f);
    Click("GUI/Up/Up");
    EXPECT_EQ(rewards->requests.size(), 1u);
    EXPECT_EQ(rewards->requests.front(), "compulsory");
    // The presses come at 0, 0.5 and 1.1 seconds. The second falls within the block started by the
    // first, while the third falls after it and makes a new request.
    rt.Step(0.6f);
    Click("GUI/Up/Up");
    EXPECT_EQ(rewards->requests.size(), 2u);
    // Removed and added again before each request: still one subscription.
    EXPECT_EQ(TovanaRewardSystem::RewardEvent.Count(), 1);
}

TEST_F(AppTest, GrantedDownPressMovesAndSwapsTheButtons) {
    ASSERT_EQ(camera->m_CurrentFloor, 1);
    Click("GUI/Down/Down");
    // The reward is granted during the click, so the floor has changed from 1 to 0 by the time
    // Click returns. Floor 0 has nothing below it, hence the swapped down button.
    EXPECT_EQ(camera->m_CurrentFloor, 0);
    EXPECT_FALSE(Shown("GUI/Down/Down"));
    EXPECT_TRUE(Shown("GUI/Down/Down_Deactivated"));
    EXPECT_TRUE(Shown("GUI/Up/Up"));
    EXPECT_FALSE(Shown("GUI/Up/Up_Deactivated"));
    EXPECT_EQ(TovanaRewardSystem::RewardEvent.Count(), 0);
}

TEST_F(AppTest, PendingDownAndUpBothRunInOrderOnOneReward) {
    rewards->grantAtOnce = false;
    camera->m_CurrentFloor = 3;
    Click("GUI/Down/Down");
    // Longer than the one-second block, so the up press also registers while the down press is
    // still waiting for its reward.
    rt.Step(1.1f);
    Click("GUI/Up/Up");
    FakeRewardSystem::Grant("compulsory");
    // Down first (3 -> 2), then up from the floor current then (2 -> 3). The other order would have asked
    // for floor 4 ("ret") and ended on 2.
    EXPECT_EQ(camera->m_CurrentFloor, 3);
    EXPECT_FALSE(rt.HasLog("ret"));
    EXPECT_EQ(TovanaRewardSystem::RewardEvent.Count(), 0);
}

TEST_F(AppTest, OtherRewardMovesNothingButUnsubscribes) {
    rewards->grantAtOnce = false;
    Click("GUI/Up/Up");
    // A reward with another id drops the subscription too, so the "compulsory" one granted next
    // finds no listener and the floor stays 1.
    FakeRewardSystem::Grant("BallonClicked");
    EXPECT_EQ(camera->m_CurrentFloor, 1);
    EXPECT_EQ(TovanaRewardSystem::RewardEvent.Count(), 0);
    FakeRewardSystem::Grant("compulsory");
    EXPECT_EQ(camera->m_CurrentFloor, 1);
}

TEST_F(AppTest, LiftBlockDoesNotOutliveHidingTheWorld) {
    rewards->grantAtOnce = false;
    Click("GUI/Up/Up");
    GameObject* game = app->GetTransform()->GetParent()->GetGameObject();
    // Hiding the parent of App has to lift the press block. No Step waits out the second before
    // the next press, so a surviving block would leave the request count at 1.
    game->SetActive(false);
    rt.Frames(2);
    game->SetActive(true);
    rt.Frame();
    Click("GUI/Up/Up");
    EXPECT_EQ(rewards->requests.size(), 2u);
}

TEST_F(AppTest, HomeClosesTheShelfThenHidesTheWorldAfterTheFade) {
    shelf->m_Opened = true;
    bool hookRan = false;
    GameLoopDelegates::OnLevelSelectEnteredFromGame = [&] { hookRan = true; };
    Click("GUI/Home");
    EXPECT_FALSE(shelf->m_Opened);
    // Closing the shelf and setting this flag happen within the click; the world and the title
    // change places later, when the fade is over.
    EXPECT_TRUE(App::_CanReload);
    GameObject* game = app->GetTransform()->GetParent()->GetGameObject();
    EXPECT_TRUE(game->IsActiveSelf());
    EXPECT_FALSE(intro->IsActiveSelf());
    Click("GUI/Home");  // its listener removed itself: a second click does nothing
    rt.Step(3.0f);
    EXPECT_FALSE(game->IsActiveSelf());
    // Index 1 is the current floor, and its own flag is cleared as well as that of the world above
    // it.
    EXPECT_FALSE(camera->m_FloorObjects[1]->IsActiveSelf());
    EXPECT_TRUE(intro->IsActiveSelf());
    EXPECT_TRUE(hookRan);
    // Entering a floor again wires the home button once more.
    game->SetActive(true);
    // A count of exactly 1 shows that the listener is back after removing itself, and that it was
    // not added twice.
    EXPECT_EQ(app->GetTransform()->Find("GUI/Home")->GetGameObject()->GetComponent<Button>()->GetOnClick().GetListenerCount(), 1);
}

TEST_F(AppTest, HostHooksMayClearThemselvesWhileTheyRun) {
    const std::string label(64, 'x');  // a capture this size puts the hook on the heap
    std::string seen, floor;
    GameLoopDelegates::OnLevelSelectEnteredFromGame = [label, &seen] {
        // Assigning null here would destroy the running callable and its captured label, which the
        // next line still reads. The caller therefore has to keep the callable alive until the
        // call returns.
        GameLoopDelegates::OnLevelSelectEnteredFromGame = nullptr;  // a one-shot hook
        seen = label;
    };
    GameLoopDelegates::OnGameEnteredFromMenu = [label, &floor](const std::string& f) {
        GameLoopDelegates::OnGameEnteredFromMenu = nullptr;
        floor = f + label;
    };
    Click("GUI/Home");
    rt.Step(3.0f);
    // Raises the second hook directly, with the floor passed as text. It clears itself before
    // reading its capture, like the first.
    GameLoopDelegates::Raise(GameLoopDelegates::OnGameEnteredFromMenu, "2");
    EXPECT_EQ(seen, label);
    EXPECT_EQ(floor, "2" + label);
    EXPECT_FALSE(GameLoopDelegates::OnLevelSelectEnteredFromGame);
}

TEST_F(AppTest, MissingButtonIsASceneErrorNotACrash) {
    GameObject* root = rt.Scene().Object("Broken/App");
    // This App has none of the children it looks up, so its first frame has to log the missing
    // path and carry on.
    root->AddComponent<App>();
    rt.Frame();
    EXPECT_TRUE(rt.HasLog("missing child \"GUI/Home\"")) << rt.LogText();
}

}  // namespace
