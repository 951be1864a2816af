/*
 * Checks that a lift button asks for questions to be answered and sends the camera to its floor
 * once the matching reward arrives. A release sends the request and leaves one handler on the
 * shared reward event; a grant runs that handler and removes it. The tests tap buttons, grant
 * rewards by hand and compare the recorded requests, the handler count and the camera's current
 * floor.
 */
#include "FurnitureFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "props/furniture/ElevatorButton.h"

using namespace engine;

namespace {

class ElevatorButtonTest : public FurnitureTest {
protected:
    // A button on floor 0 taking the lift to `floor`, with its ring child.
    ElevatorButton* Button(int floor, const std::string& name = "Button") {
        std::string path = "Play/Game/Floor0/" + name;
        Obj(path)->GetTransform()->SetLocalPosition({30, 2, 0});
        ring = Obj(path + "/Outline")->AddComponent<SpriteRenderer>();
        auto* b = rt.Scene().Add<ElevatorButton>(path, [floor](ElevatorButton& e) {
            e.m_FloorNumber = floor;
            e.m_OnPosition = {30, 1.9f, 0};
            e.m_CanOrder = false;
        });
        rt.Frame();
        return b;
    }
    int Handlers() const { return TovanaRewardSystem::RewardEvent.Count(); }

    SpriteRenderer* ring = nullptr;
};

TEST_F(ElevatorButtonTest, PressMovesTheCapAndHidesTheRingUntilRelease) {
    ElevatorButton* b = Button(0);  // the current floor: the press still animates
    b->ActionDown({});
    EXPECT_FLOAT_EQ(b->GetTransform()->GetLocalPosition().y, 1.9f);
    EXPECT_FALSE(ring->IsEnabled());
    b->ActionUp({});
    EXPECT_FLOAT_EQ(b->GetTransform()->GetLocalPosition().y, 2.0f);
    EXPECT_TRUE(ring->IsEnabled());
    EXPECT_TRUE(rewards->requests.empty());
    EXPECT_EQ(Handlers(), 0);
}

// Repeated taps ask again but share one handler; a handler per tap would start three rides on one
// grant.
TEST_F(ElevatorButtonTest, ThreePressesMakeOneHandlerThreeRequestsAndOneRide) {
    ElevatorButton* b = Button(2);
    for (int i = 0; i < 3; ++i) Tap(b);
    EXPECT_EQ(rewards->requests, (std::vector<std::string>{"compulsory", "compulsory", "compulsory"}));
    EXPECT_EQ(Handlers(), 1);
    EXPECT_EQ(cam->m_CurrentFloor, 0);

    FurnitureRewards::Grant("compulsory");
    EXPECT_EQ(cam->m_CurrentFloor, 2);
    EXPECT_EQ(Handlers(), 0);
    rt.Step(3);
    EXPECT_TRUE(Floor(2)->IsActiveSelf());
    EXPECT_FALSE(Floor(0)->IsActiveSelf());
    // The root's lift buttons follow the new floor.
    EXPECT_TRUE(Obj("Play/Game/App/GUI/Down/Down")->IsActiveSelf());
    FurnitureRewards::Grant("compulsory");  // nobody waits any more
    EXPECT_EQ(cam->m_CurrentFloor, 2);
}

TEST_F(ElevatorButtonTest, TwoButtonsRunInTheOrderTheyWerePressed) {
    ElevatorButton* to3 = Button(3, "To3");
    ElevatorButton* to1 = Button(1, "To1");
    Tap(to3);
    Tap(to1);
    EXPECT_EQ(Handlers(), 2);
    // Both buttons wait for the same id, so one grant reaches both: 3 is set first, then 1
    // replaces it. Run in the other order, the result would be 3.
    FurnitureRewards::Grant("compulsory");
    // Both handlers ran; the later one retargeted the ride.
    EXPECT_EQ(cam->m_CurrentFloor, 1);
    EXPECT_EQ(Handlers(), 0);
}

TEST_F(ElevatorButtonTest, AnImmediateGrantStartsTheRideInsideTheRelease) {
    // The reward is raised from within the request itself, so the handler has to be attached
    // before the question flow is started.
    rewards->grantAtOnce = true;
    ElevatorButton* b = Button(3);
    b->ActionDown({});
    b->ActionUp({});
    EXPECT_EQ(cam->m_CurrentFloor, 3);
    EXPECT_EQ(Handlers(), 0);
}

TEST_F(ElevatorButtonTest, AnotherRewardEndsTheWaitWithoutARide) {
    ElevatorButton* b = Button(1);
    Tap(b);
    // A grant with another id uses up the wait, so the next tap has to attach a new handler for
    // the later grant to work.
    FurnitureRewards::Grant("coins");
    EXPECT_EQ(cam->m_CurrentFloor, 0);
    EXPECT_EQ(Handlers(), 0);
    Tap(b);  // the child presses again
    FurnitureRewards::Grant("compulsory");
    EXPECT_EQ(cam->m_CurrentFloor, 1);
}

TEST_F(ElevatorButtonTest, WithoutARewardSystemItLogsAsksNothingAndLeavesNoHandler) {
    ElevatorButton* b = Button(1);
    Tap(b);  // a wait under way when the question flow goes away
    TovanaRewardSystem::INSTANCE = nullptr;
    // This second tap adds no request and also clears the handler left by the first, hence one
    // request and no handlers below.
    Tap(b);
    EXPECT_TRUE(rt.HasLog("no reward system", LogSeverity::Error));
    EXPECT_EQ(rewards->requests.size(), 1u);
    EXPECT_EQ(Handlers(), 0);
}

TEST_F(ElevatorButtonTest, ADestroyedButtonMissesTheReward) {
    ElevatorButton* b = Button(2);
    Tap(b);
    Destroy(b->GetGameObject());
    rt.Frame();
    FurnitureRewards::Grant("compulsory");
    EXPECT_EQ(cam->m_CurrentFloor, 0);
}

}  // namespace
