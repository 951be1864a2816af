/*
 * Drives a bounce button with scripted touches, and an answer button and a follower tile by direct
 * calls, checking what each does at set moments of simulated time. The Bounce fixture builds a
 * canvas with one button and sends touches to it, while its listeners append the time of each
 * press and each action to lists the tests read. AnswerButton needs no canvas: its tests call the
 * component's methods and read back positions and active flags. Most checks sit just before or
 * just after a delay ends, so the order of steps and checks matters.
 */
#include "UiKitFixture.h"

#include "engine/input/TouchScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "services/uikit/ButtonBounceAnimationScript.h"
#include "services/uikit/utility/TovanaTweenFollow.h"
#include "services/uikit/utility/TweenButton.h"

#include <memory>
#include <vector>

using namespace engine;
using Tovana::Tween::Utility::TovanaTweenFollow;
using Tovana::Tween::Utility::TweenButton;

namespace {

// A 200 x 100 bounce button at the centre of a screen canvas (screen point (1170, 540)); it records
// its actions, the sounds asked for and the times of both.
class Bounce : public UiKitTest {
protected:
    Bounce() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* c = GameObject::Create("Canvas");
        c->AddComponent<RectTransform>();
        c->AddComponent<Canvas>();
        c->AddComponent<GraphicRaycaster>();
        // The extra panel lets a test hide the button through its parent, without touching the
        // button's own active flag.
        panel = GameObject::Create("Panel", c->GetTransform());
        panel->AddComponent<RectTransform>();
        GameObject* go = GameObject::Create("Button", panel->GetTransform());
        go->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
        image = go->AddComponent<Image>();
        image->SetSprite(up);
        button = go->AddComponent<Button>();
        button->SetTargetGraphic(image);
        SpriteState state;
        state.pressedSprite = down;
        button->SetSpriteState(state);
        // Listeners of the button's own click event run about 0.3 s after the press, once the
        // bounce has sprung back. The event hooked below fires on the press itself, so the two
        // lists together give the delay.
        button->GetOnClick().AddListener([this] { actions.push_back(Time::GetTime()); });
        bounce = go->AddComponent<ButtonBounceAnimationScript>();
        bounce->OnClickWithoutAnimation.AddListener([this] { presses.push_back(Time::GetTime()); });
        // The sound hook is static, shared by all bounce scripts, so each test's fixture points it
        // at its own list.
        ButtonBounceAnimationScript::PlayInterfaceSound = [this](const std::string& key) { sounds.push_back(key); };
        Canvas::ForceUpdateCanvases();
        rt.Frame();  // Start takes the button and its sprites
    }

    // Hands the script a callback that advances one frame, so touches and engine time move in
    // step: a one-frame script such as the one in Down() costs 0.02 s.
    void Run(engine::testing::TouchScript& s) {
        s.Run([this] { rt.Frames(1); });
    }
    // Leaves finger 0 on the screen after the local script is gone; a later Up() lifts it with a
    // script of its own. Whatever a test steps in between is the hold time.
    void Down() {
        engine::testing::TouchScript s;
        s.Frame().Down(0, kCentre);
        Run(s);
    }
    void Up() {
        engine::testing::TouchScript s;
        s.Frame().Up(0);
        Run(s);
    }
    void Tap() {
        Down();
        Up();
    }

    static constexpr Vector2 kCentre{1170, 540};
    std::shared_ptr<Sprite> up = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> down = std::make_shared<Sprite>();
    GameObject* panel = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    ButtonBounceAnimationScript* bounce = nullptr;
    std::vector<float> actions, presses;
    std::vector<std::string> sounds;
};

TEST_F(Bounce, ActionsRunWhenTheSpringBackEndsAndTheNextPressWaitsForTheReEnable) {
    Down();
    ASSERT_EQ(presses.size(), 1u);
    const float pressed = presses[0];
    EXPECT_EQ(sounds, std::vector<std::string>{"Button_pressed"});
    EXPECT_EQ(image->GetSprite(), down);
    rt.Frame();
    Up();  // 0.04 s after the press (the release frame's click must not reach the disabled button)
    const float released = Time::GetTime();
    rt.Step(0.12f);
    EXPECT_TRUE(actions.empty());
    Tap();  // pressed 0.14 s after the release: refused, and its release restarts the wait
    EXPECT_EQ(presses.size(), 1u);
    const float refusedRelease = Time::GetTime();
    // The refused release came 0.20 s after the first press, so this steps 0.3 - 0.20 + 0.03 =
    // 0.13 s, to just past the action.
    rt.Step(0.3f - (Time::GetTime() - pressed) + 0.03f);
    ASSERT_EQ(actions.size(), 1u);
    // The action can only run on a frame, so the tolerance is one 0.02 s frame and a little
    // rounding.
    EXPECT_NEAR(actions[0] - pressed, 0.3f, 0.021f);
    EXPECT_EQ(image->GetSprite(), up);
    EXPECT_NEAR(bounce->GetTransform()->GetLocalScale().x, 1.0f, 1e-4f);

    // Another 0.2 - 0.13 = 0.07 s completes the 0.2 s wait, counted from the refused release and
    // not from the first one.
    rt.Step(0.2f - (Time::GetTime() - refusedRelease));
    EXPECT_GE(Time::GetTime() - released, 0.2f);
    Tap();
    EXPECT_EQ(presses.size(), 2u);
    rt.Step(0.5f);
    EXPECT_EQ(actions.size(), 2u);
    // Three taps gave two sounds: the refused press made none.
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(Bounce, APressOnANonInteractableButtonDoesNothing) {
    button->SetInteractable(false);
    Tap();
    rt.Step(0.5f);
    EXPECT_TRUE(presses.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(bounce->GetTransform()->GetLocalScale(), (Vector3{1, 1, 1}));
}

// The ways a press can lose its release; each must leave the button usable, and clicked once per press.
TEST_F(Bounce, AButtonWhoseReleaseNeverCameIsUsableAgain) {
    // duringHold runs between the touch and its release, afterRelease once the finger is up. The
    // rows share one button, so a state left stuck by one row also shows in the next.
    struct Row {
        const char* name;
        std::function<void()> duringHold;
        std::function<void()> afterRelease;
    };
    // In the first row 0.35 s lets the action run at 0.3 s before the panel goes, so the release
    // falls on a hidden button. In the last row the press was accepted before the button became
    // non-interactable, so its action still runs.
    const Row rows[] = {
        {"PanelHiddenByTheActionWhileHeld",
         [this] {
             rt.Step(0.35f);
             panel->SetActive(false);
         },
         [this] { panel->SetActive(true); }},
        {"HeldPastTheSpringBack", [this] { rt.Step(0.5f); }, [this] { rt.Step(0.3f); }},
        {"MadeNonInteractableWhileHeld",
         [this] {
             button->SetInteractable(false);
             rt.Step(0.35f);
         },
         [this] { button->SetInteractable(true); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        presses.clear();
        actions.clear();
        Down();
        row.duringHold();
        Up();
        row.afterRelease();
        EXPECT_EQ(actions.size(), 1u);
        Tap();
        rt.Step(0.5f);
        EXPECT_EQ(presses.size(), 2u);
        EXPECT_EQ(actions.size(), 2u);
        rt.Step(0.3f);
    }
}

// ---- TweenButton and TovanaTweenFollow

class AnswerButton : public UiKitTest {
protected:
    // The two children exist before the component is added, because it looks them up by name
    // during this setup. The button ends up inactive at x 0, away from the dummy at x 100, so a
    // later enable shows as a jump.
    AnswerButton() {
        dummy = GameObject::Create("Dummy");
        dummy->GetTransform()->SetLocalPosition({100, 0, 0});
        GameObject* go = GameObject::Create("Answer");
        spark = GameObject::Create("Particle Effect", go->GetTransform());
        hint = GameObject::Create("Particle Effect Hint", go->GetTransform());
        auto* b = go->AddComponent<TweenButton>();
        b->dummy = dummy->GetTransform();
        button = b;
        go->SetActive(false);
        go->GetTransform()->SetLocalPosition({0, 0, 0});
    }
    float X() const { return button->GetTransform()->GetPosition().x; }

    GameObject* dummy = nullptr;
    GameObject* spark = nullptr;
    GameObject* hint = nullptr;
    TweenButton* button = nullptr;
};

TEST_F(AnswerButton, FindsItsSparklesAndTakesTheDummyPositionWhenEnabled) {
    EXPECT_EQ(button->spark.Get(), spark);
    EXPECT_EQ(button->hintSpark.Get(), hint);
    button->GetGameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    button->GetGameObject()->SetActive(false);
    EXPECT_FALSE(spark->IsActiveSelf());

    button->notCopyDummyTransform = true;
    button->GetTransform()->SetLocalPosition({0, 0, 0});
    button->GetGameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

// Follow() works here on a button that is still inactive. From x -900 the dummy is 1000 units
// away: one second at the default 300 per second and one at 500 leave about 200.
TEST_F(AnswerButton, FollowSpeedZeroKeepsTheSpeedAndANewSpeedStays) {
    button->GetTransform()->SetPosition({-900, 0, 0});
    button->Follow(0);
    rt.Step(0.7f);
    const float start = X();
    EXPECT_FLOAT_EQ(start, -900.0f);  // the follow waits 0.7 s
    rt.Step(1.0f);
    EXPECT_NEAR(X() - start, 300.0f, 1.0f);

    button->Follow(500);
    rt.Step(0.7f);
    const float again = X();
    rt.Step(1.0f);
    EXPECT_NEAR(X() - again, 500.0f, 1.0f);
    button->Follow(0);
    EXPECT_EQ(button->followspeed, 500);
    // After the 0.7 s wait, 1.3 s at 500 per second could cover 650 units, more than is left, so
    // the exact match shows that the move stops on the dummy.
    rt.Step(2.0f);
    EXPECT_FLOAT_EQ(X(), 100.0f);  // reached, and stays while the follow runs
}

// The dummy stays shown for one combination alone, correct and not deactivated. It is shown again
// before each row because the previous click may have hidden it.
TEST_F(AnswerButton, ClickHidesTheDummyOnlyForAWrongOrRemovedButton) {
    struct Row {
        const char* name;
        bool isCorrect, deactivated, dummyShown;
    };
    for (const Row& row : {Row{"Right", true, false, true}, Row{"Wrong", false, false, false},
                           Row{"RightButRemoved", true, true, false}}) {
        SCOPED_TRACE(row.name);
        dummy->SetActive(true);
        button->isCorrect = row.isCorrect;
        button->deactivated = row.deactivated;
        button->Click();
        EXPECT_EQ(dummy->IsActiveSelf(), row.dummyShown);
    }
}

TEST_F(AnswerButton, SparkOnlyForTheRightAnswerAndResetClearsEverything) {
    hint->SetActive(true);
    spark->SetActive(false);
    button->Spark();
    EXPECT_FALSE(spark->IsActiveSelf());
    EXPECT_TRUE(hint->IsActiveSelf());

    button->isCorrect = true;
    button->Spark();
    EXPECT_TRUE(spark->IsActiveSelf());
    EXPECT_FALSE(hint->IsActiveSelf());

    button->GetTransform()->SetPosition({-900, 0, 0});
    button->Follow(0);
    // Reset() must also cancel the pending follow: 2 s is well past its 0.7 s wait, so a follow
    // left running would have moved the button off x -900.
    button->Reset();
    rt.Step(2.0f);
    EXPECT_FLOAT_EQ(X(), -900.0f);
    EXPECT_FALSE(button->isCorrect);
    EXPECT_FALSE(spark->IsActiveSelf());
}

// The tile is inactive while the component is added, so the dummy is set before the first enable
// starts the delay. The checks at 0.1 s and 0.22 s enclose the snap at 0.2 s. A direct Follow()
// call then brings the tile back in the same way.
TEST_F(AnswerButton, TweenFollowSnapsBackAFifthOfASecondAfterEachEnable) {
    GameObject* tile = GameObject::Create("Tile");
    tile->SetActive(false);
    auto* follow = tile->AddComponent<TovanaTweenFollow>();
    follow->dummy = dummy->GetTransform();
    tile->SetActive(true);
    rt.Step(0.1f);
    EXPECT_FLOAT_EQ(tile->GetTransform()->GetPosition().x, 0.0f);
    rt.Step(0.12f);
    EXPECT_FLOAT_EQ(tile->GetTransform()->GetPosition().x, 100.0f);

    tile->GetTransform()->SetPosition({-50, 0, 0});
    follow->Follow();
    rt.Step(0.25f);
    EXPECT_FLOAT_EQ(tile->GetTransform()->GetPosition().x, 100.0f);
}

}  // namespace
