/*
 * Checks the road camera: the floor it shows, scrolling at the screen edges, panning by finger,
 * lift rides and elements aligned to it. BuildWorld makes floors 10 units apart, and the camera
 * stands 5 above the bottom of its floor, so floors 0 to 3 mean y 5, 15, 25 and 35. Tests call the
 * camera's methods directly and step the clock to look at a ride at chosen moments.
 */
#include "RoadFixture.h"

#include "engine/core/Time.h"
#include "world/camera/CameraAlign.h"

using namespace engine;

namespace {
// About 10.83 units, so on a floor from 0 to 40 the camera's x can run from 10.83 to 29.17 with
// the view inside.
constexpr float kHalfWidth = 5.0f * 2340.0f / 1080.0f;  // orthographic size x aspect
}

TEST_F(RoadTest, InitShowsOnlyTheCurrentFloorWithTheCameraAtItsBottom) {
    BuildWorld(2);
    EXPECT_FLOAT_EQ(CameraPosition().y, 25.0f);  // floor 2 rect y 20 + orthographic size
    for (int i = 0; i < kFloors; ++i) EXPECT_EQ(cam->m_FloorObjects[size_t(i)]->IsActiveSelf(), i == 2) << i;
    EXPECT_FLOAT_EQ(car->GetTransform()->GetLocalPosition().y, 20.0f);  // 2 x (9.5 + 0.5)
}

TEST_F(RoadTest, EdgeScrollMovesOnlyNearTheEdges) {
    BuildWorld();
    rt.Frame();
    struct Row { const char* name; float vx; float dx; };
    // The scroll zones begin at 0.85 and 0.15 of the width. At 0.95 the finger is 0.10 deep, which
    // gives 0.10 / 0.85 x 5, about 0.59 units a second, times one frame; 0.05 mirrors it to the
    // left.
    const float dt = Time::GetDeltaTime();
    for (Row row : {Row{"NinetyFivePercentScrollsRight", 0.95f, (0.10f / 0.85f) * 0.5f * 10 * dt},
                    Row{"HalfWidthStays", 0.5f, 0},
                    Row{"FivePercentScrollsLeft", 0.05f, -(0.10f / 0.85f) * 0.5f * 10 * dt}}) {
        SCOPED_TRACE(row.name);
        cam->m_WasDown = false;
        Vector3 before = CameraPosition();
        cam->ProcessDragToEgdes(Vector3{row.vx, 0.5f, 0});
        EXPECT_NEAR(CameraPosition().x - before.x, row.dx, 1e-5f);
        EXPECT_FLOAT_EQ(CameraPosition().y, before.y);
        EXPECT_TRUE(cam->m_WasDown);  // the inertia waits in every case
    }
}

// The scroll stops where the view meets a floor end, and never pulls back a view that a soft pan left past it.
TEST_F(RoadTest, EdgeScrollKeepsTheViewInsideTheFloor) {
    BuildWorld();
    rt.Frame();
    const float rightLimit = 40 - kHalfWidth, leftLimit = 0 + kHalfWidth;
    struct Row { const char* name; float startX; float vx; float endX; };
    // In the last row the finger is 0.15 - 0.01 = 0.14 deep in the left zone, about 0.82 units a
    // second for 60 frames: a view past the end is free to move inward.
    for (Row row : {Row{"RightEdgeStopsAtTheLimit", rightLimit - 0.05f, 0.99f, rightLimit},
                    Row{"LeftEdgeStopsAtTheLimit", leftLimit + 0.05f, 0.01f, leftLimit},
                    Row{"PastTheLimitIsNotPulledBack", rightLimit + 1, 0.99f, rightLimit + 1},
                    Row{"PastTheLimitScrollsBackInward", rightLimit + 1, 0.01f, rightLimit + 1 - 60 * Time::GetDeltaTime() * (0.14f / 0.85f) * 5}}) {
        SCOPED_TRACE(row.name);
        Transform* t = camera->GetTransform();
        Vector3 p = t->GetPosition();
        t->SetPosition({row.startX, p.y, p.z});
        for (int i = 0; i < 60; ++i) {
            cam->ProcessDragToEgdes(Vector3{row.vx, 0.5f, 0});
            rt.Frame();
        }
        EXPECT_NEAR(CameraPosition().x, row.endX, 0.01f);
    }
}

TEST_F(RoadTest, PanPastTheEndStopsAtTheSoftLimitThenEasesBackAtRelease) {
    BuildWorld();
    cam->GetTransform();
    InputState& dev = Input::Device();
    // Drag the finger to the right: the view moves left, past m_MinX.
    dev.FeedTouchDown(0, {1000, 500});
    rt.Frame();
    cam->CameraProcess(true, false, false, 0);
    // 40 moves of 40 pixels are 1600 pixels, about 14.8 units on a screen 1080 pixels high. From x
    // 20 the soft limit is only 11.2 units away, so the pan is sure to meet it.
    for (int i = 1; i <= 40; ++i) {
        dev.FeedTouchMove(0, {1000.0f + 40.0f * float(i), 500});
        rt.Frame();
        cam->CameraProcess(false, true, false, 0);
    }
    const float softLeft = 0 + kHalfWidth - 2;  // view may pass m_MinX by m_SoftOffset while held
    EXPECT_NEAR(CameraPosition().x, softLeft, 0.05f);
    EXPECT_GT(cam->m_DragPower, 0.01f);
    dev.FeedTouchUp(0);
    rt.Frame();
    cam->CameraProcess(false, false, true, 0);
    rt.Step(3);
    EXPECT_NEAR(CameraPosition().x, kHalfWidth, 0.01f);  // view's left edge back on m_MinX
}

// With no samples the mean is 0, and a lone zero sample counts as full power, 1. The 30 samples of
// 0.5 then push the zero out; had it stayed, the mean would be 15 / 31, about 0.48.
TEST_F(RoadTest, DragPowerKeepsThirtySamplesAndAZeroMeanCountsFull) {
    BuildWorld();
    EXPECT_EQ(cam->GetAvarageDragPower(), 0.0f);
    cam->AddDragPower(0);
    EXPECT_EQ(cam->GetAvarageDragPower(), 1.0f);
    for (int i = 0; i < 30; ++i) cam->AddDragPower(0.5f);
    EXPECT_EQ(cam->m_DragPowerList.size(), 30u);
    EXPECT_FLOAT_EQ(cam->GetAvarageDragPower(), 0.5f);  // the zero sample dropped out
}

TEST_F(RoadTest, LiftRideFromFloorOneToTwoWithTheLiftPropDelay) {
    BuildWorld(1);
    rt.Frame();
    // -1 selects the delayed ride; the next test passes 0 and the camera moves at once.
    cam->ElevatorSwitchFloor(2, -1);
    EXPECT_EQ(cam->m_CurrentFloor, 2);  // at once
    EXPECT_FALSE(inputs->m_InputsEnabled);
    EXPECT_TRUE(cam->m_FloorObjects[2]->IsActiveSelf());
    EXPECT_TRUE(cam->m_FloorObjects[1]->IsActiveSelf());  // both during the ride
    rt.Step(0.6f);
    EXPECT_FLOAT_EQ(CameraPosition().y, 15.0f);  // first leg: the camera waits
    rt.Step(0.9f);
    EXPECT_FALSE(inputs->m_InputsEnabled);
    EXPECT_GT(CameraPosition().y, 15.0f);
    EXPECT_FALSE(DoorOpen(2));
    rt.Step(0.3f);  // 1.8 s: arrived
    EXPECT_NEAR(CameraPosition().y, 25.0f, 1e-4f);
    EXPECT_TRUE(inputs->m_InputsEnabled);
    EXPECT_FALSE(cam->m_FloorObjects[1]->IsActiveSelf());
    // 2.4 s after the request: the new floor's doors were not yet open at 1.5 s, and are open
    // after the arrival at 1.8 s.
    rt.Step(0.6f);
    EXPECT_TRUE(DoorOpen(2));
    EXPECT_TRUE(DoorClosed(1));
    rt.Step(1.0f);
    EXPECT_NEAR(car->GetTransform()->GetLocalPosition().y, 20.0f, 1e-4f);  // car left at 1 s, took 1 s
}

TEST_F(RoadTest, LiftButtonRideGlidesAtOnceForOneSecond) {
    BuildWorld(1);
    rt.Frame();
    cam->ElevatorSwitchFloor(2, 0);
    rt.Step(0.5f);
    EXPECT_GT(CameraPosition().y, 15.5f);
    rt.Step(0.6f);
    EXPECT_NEAR(CameraPosition().y, 25.0f, 1e-4f);
    EXPECT_TRUE(inputs->m_InputsEnabled);
}

TEST_F(RoadTest, FloorOutsideTheListLogsRetAndChangesNothing) {
    BuildWorld(1);
    rt.Frame();
    // The first indices outside floors 0 to 3 on either side; each refused call logs "ret" once.
    for (int floor : {4, -1}) {
        cam->ElevatorSwitchFloor(floor, 0);
        EXPECT_EQ(cam->m_CurrentFloor, 1);
        EXPECT_TRUE(inputs->m_InputsEnabled);
    }
    EXPECT_EQ(rt.CountLogs("ret"), 2);
    rt.Step(1);
    EXPECT_TRUE(DoorOpen(1));
}

TEST_F(RoadTest, RetargetMidRideOpensOnlyTheNewestDoors) {
    BuildWorld(0);
    rt.Frame();
    cam->ElevatorSwitchFloor(1, 0);
    rt.Step(0.5f);
    cam->ElevatorSwitchFloor(3, 0);
    EXPECT_EQ(cam->m_CurrentFloor, 3);
    // 0.9 s into the second ride and 1.4 s after the first request: the new target gets a full
    // second of its own.
    rt.Step(0.9f);
    EXPECT_LT(CameraPosition().y, 35.0f);
    rt.Step(0.2f);  // 1 s after the second request
    EXPECT_NEAR(CameraPosition().y, 35.0f, 1e-4f);
    EXPECT_TRUE(inputs->m_InputsEnabled);
    rt.Step(1);
    EXPECT_TRUE(DoorOpen(3));
    EXPECT_TRUE(DoorClosed(1));  // the interrupted ride's completion never ran
    // Floor 1 was the target of the first ride, which did not finish, so the second ride has to
    // leave it hidden.
    for (int i = 0; i < kFloors; ++i) EXPECT_EQ(cam->m_FloorObjects[size_t(i)]->IsActiveSelf(), i == 3) << i;
}

TEST_F(RoadTest, FloorSideFindsTheMainCameraWhenUnset) {
    BuildWorld(0, false);  // the world is not created yet: no Init, no camera
    cam->SetFloorSide(Intro::FloorSide::Right);
    EXPECT_FLOAT_EQ(camera->GetTransform()->GetLocalPosition().x, 30.0f);
    cam->SetFloorSide(Intro::FloorSide::Left);
    EXPECT_FLOAT_EQ(camera->GetTransform()->GetLocalPosition().x, 9.0f);
}

TEST_F(RoadTest, AlignedElementFollowsTheCameraInsideTheFloor) {
    BuildWorld();
    GameObject* bg = Obj("Play/Game/Floor0/Background");
    bg->GetTransform()->SetPosition({0, 3, 7});
    auto* align = bg->AddComponent<CameraAlign>();
    align->m_OffsetX = 1;
    rt.Frame();
    EXPECT_EQ(bg->GetTransform()->GetPosition(), (Vector3{21, 3, 7}));  // camera x 20 + 1; y and z kept
    camera->GetTransform()->SetPosition({45, 5, -10});
    rt.Frame();
    EXPECT_FLOAT_EQ(bg->GetTransform()->GetPosition().x, 40.0f);  // floor rect ends at 40
    // With movement off the element keeps its place; following would have put it at 11.
    cam->m_EnabledMovement = false;
    camera->GetTransform()->SetPosition({10, 5, -10});
    rt.Frame();
    EXPECT_FLOAT_EQ(bg->GetTransform()->GetPosition().x, 40.0f);
}
