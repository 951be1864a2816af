/*
 * Runs a Robot in a live test scene and checks how it follows the camera, switches modes, reacts
 * to a floor change, gives up its breath mask and copes with an empty path. The constructor lays
 * the waypoints, and AddRobot then builds, wires and wakes the robot, so a test that needs another
 * camera position or path must set it before calling AddRobot. After that the tests press, drag,
 * move the camera and step game time, because the mode guard and the icon and face changes depend
 * on elapsed time.
 */
#include "../characters/CharacterFixture.h"

#include "engine/core/Time.h"
#include "world/characters/LimitedPositionMount.h"
#include "world/effects/Robot.h"
#include "world/effects/RobotPath.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenPosition.h"

#include <map>

using namespace engine;

namespace {

// The character world plus a robot standing on floor 0 and a path of five waypoints 4 apart (x 0..16, y 0).
class RobotTest : public CharacterTest {
protected:
    RobotTest() {
        Vector3 c = camera->GetTransform()->GetPosition();
        camera->GetTransform()->SetPosition({c.x, c.y, -50});
        // The tween is added to the camera and switched off at once, so it can't pull the camera
        // away from where CameraAtX puts it. The choice of waypoint in these tests rests on that
        // position.
        camera->GetGameObject()->AddComponent<TweenPosition>()->SetEnabled(false);
        path = rt.Scene().Add<RobotPath>("World/Floor0/Path");
        for (int i = 0; i < 5; ++i) {
            GameObject* w = Obj("World/Floor0/Path/W" + std::to_string(i));
            w->GetTransform()->SetPosition({4.0f * float(i), 0, 0});
            path->m_WayPoints.emplace_back(w->GetTransform());
        }
    }

    // The robot's tree: body with its animator (one bool per mode), head, faces, icons, arrows, the vacuum head
    // and the breath mask at the end of its arm.
    Robot* AddRobot(Vector3 at = {8, 0.5f, 0}) {
        const std::string base = "World/Floor0/Robot";
        // The object stays inactive until its tree and the Robot's fields are complete, and
        // SetActive(true) near the end starts it all together. Waking it earlier would let
        // components start against half a tree.
        GameObject* go = rt.Scene().Inactive(base);
        go->GetTransform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({1, 1});
        go->AddComponent<ObjectBottom>()->m_Center = {0, -0.5f, 0};
        auto* motor = go->AddComponent<AudioSource>();
        motor->SetPlayOnAwake(false);
        motor->SetClip(fixture::Clip("Motor", 2));
        motor->SetLoop(true);
        GameObject* body = Obj(base + "/Robot_Body");
        AnimatorController ctl;
        // The names stand in mode order, so Idle is mode 0, AirMask is 4 and Follow is 6. Bool
        // looks them up by name, so a renamed mode must change here and in the tests.
        for (const char* m : {"Idle", "Clothes", "Vacum", "HearBeat", "AirMask", "Music", "Follow"})
            ctl.parameters.push_back(fixture::Param(m, AnimatorControllerParameterType::Bool));
        ctl.layers = {fixture::Layer("Base", {"Idle"})};
        body->AddComponent<Animator>()->SetRuntimeAnimatorController(ctl);
        Obj(base + "/Robot_Body/Robot_Head/Robot_FaceColor")->AddComponent<SpriteRenderer>();
        for (int i = 1; i <= 7; ++i) {
            Obj(base + "/Robot_Body/Robot_Head/Robot_Face/Robot_Smile" + std::to_string(i))->AddComponent<SpriteRenderer>();
            // Icons and faces are numbered one above their mode: mode 0 (Idle) has number 1 and
            // mode 6 (Follow) has number 7.
            Obj(base + "/Robot_Body/Icons/Robot_Icon" + std::to_string(i))->SetActive(i == 1);
        }
        for (const char* arrow : {"NextFunction", "PrevFunction"}) {
            GameObject* a = Obj(base + "/" + arrow);
            a->GetTransform()->SetLocalPosition({std::string(arrow) == "NextFunction" ? 0.3f : -0.3f, 0.2f, -0.1f});
            a->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
            a->AddComponent<InteractableObject>()->m_CanOrder = false;
            arrows[arrow] = a;
        }
        Obj(base + "/Robot_Body/VacumCleaner/Arm1/Robot_Vacum/Robot_Vacum2/Robot_Vacum")->GetTransform()->SetLocalPosition({0.5f, 0, 0});
        GameObject* mask = Obj(base + "/Robot_Body/AirMask/Arm1/Robot_AirMask1/Robot_AirMask2/Robot_AirMask3/"
                                      "Robot_AirMask4/Breath/BreathMask");
        mask->GetTransform()->SetLocalPosition({0.4f, 0.3f, -0.1f});
        auto* maskBox = mask->AddComponent<BoxCollider2D>();
        maskBox->SetSize({0.3f, 0.3f});
        maskBox->SetIsTrigger(true);
        mask->AddComponent<ObjectBottom>();
        // The tween home waits disabled at the mask's resting place. Its 0.3 s has to fit in the
        // 0.5 s that the air-mask test waits for the mask's return.
        auto* home = mask->AddComponent<TweenLocalPosition>();
        home->duration = 0.3f;
        home->SetEnabled(false);
        rt.Scene().AddTo<LimitedPositionMount>(mask, [](LimitedPositionMount& m) {
            m.m_Type = MountType::Mouth;
            m.m_DisabledGravity = true;
            m.m_CanOrder = false;
        });
        robot = rt.Scene().AddTo<Robot>(go, [&](Robot& r) {
            // The single entry is the path for floor 0, the floor number that appears in the log
            // when its waypoints are missing.
            r.m_FloorPaths = {Ref<RobotPath>(path)};
            r.m_FollowSpeed = 4;
            r.m_Colors = std::vector<Color>(7, Color::white());
            for (int i = 0; i < 7; ++i) r.m_Sound.push_back(fixture::Clip("Mode" + std::to_string(i)));
        });
        go->SetActive(true);
        // One frame runs before the robot is handed back, so a caller can check its starting place
        // and state without stepping.
        rt.Frame();
        return robot;
    }
    // The robot's own children by reference: once it lands it lives under the ground.
    void Arrow(const char* which) {
        Press(arrows.at(which).Get());
        Release(arrows.at(which).Get());
    }
    void CameraAtX(float x) {
        Vector3 p = camera->GetTransform()->GetPosition();
        camera->GetTransform()->SetPosition({x, p.y, p.z});
    }
    bool Bool(const char* mode) {
        return robot->m_Body->GetGameObject()->GetComponent<Animator>()->GetBool(mode);
    }
    GameObject* Icon(int i) { return Obj("World/Floor0/Robot/Robot_Body/Icons/Robot_Icon" + std::to_string(i)); }

    RobotPath* path = nullptr;
    Robot* robot = nullptr;
    std::map<std::string, Ref<GameObject>> arrows;
};

TEST_F(RobotTest, StartsFollowingAtTheWaypointNearestTheCamera) {
    // From x 5 the waypoint at 4 is 1 away and the one at 8 is 3 away, so index 1 is nearest. The
    // robot's own start at x 15 must not count.
    CameraAtX(5);
    AddRobot({15, 3, 0});
    EXPECT_EQ(Robot::m_Instance.Get(), robot);
    EXPECT_EQ(robot->m_CurrentWayPointIndex, 1);
    EXPECT_NEAR(robot->GetTransform()->GetPosition().x, 4, 1e-4);
    EXPECT_NEAR(robot->GetTransform()->GetPosition().y, 0.5f, 1e-4);  // its bottom on the waypoint
    EXPECT_EQ(robot->m_CurrentState, Robot::kFollow);
    EXPECT_TRUE(Bool("Follow"));
    EXPECT_TRUE(robot->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FLOAT_EQ(robot->GetComponent<AudioSource>()->GetPitch(), 0.6f);
}

TEST_F(RobotTest, ThreeFastPressesChangeTheModeOnceAndFollowWrapsToIdle) {
    CameraAtX(8);
    AddRobot();
    rt.Step(2);  // past the guard's first 1.5 s
    Arrow("NextFunction");
    Arrow("NextFunction");
    rt.Step(0.5f);
    // This press comes about 0.5 s after the accepted one, inside the guard, so the mode stays at
    // Idle and the click sound isn't played again.
    Arrow("NextFunction");
    EXPECT_EQ(robot->m_CurrentState, 0);  // Follow -> Idle, once
    EXPECT_TRUE(Bool("Idle"));
    EXPECT_FALSE(Bool("Follow"));
    EXPECT_FALSE(robot->m_IsFollowing());
    EXPECT_FALSE(robot->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_EQ(OneShots(Custom(CustomSoundType::RobotClick)), 1);
    // Now about 1.6 s have passed since the accepted press but just 1.1 s since the refused one.
    // The next press works, which shows that a refused press doesn't restart the 1.5 s guard.
    rt.Step(1.1f);
    Arrow("PrevFunction");
    EXPECT_EQ(robot->m_CurrentState, Robot::kFollow);  // Idle -> previous -> Follow
    rt.Step(1.6f);
    Arrow("PrevFunction");
    EXPECT_EQ(robot->m_CurrentState, 5);
}

TEST_F(RobotTest, DrivesOneWaypointAtATimeTowardTheCameraLeaningAndStopsStraight) {
    CameraAtX(0);
    AddRobot();
    ASSERT_EQ(robot->m_CurrentWayPointIndex, 0);
    CameraAtX(40);  // far right of the path
    rt.Frame();
    // The nearest waypoint to x 40 is the last one, index 4, yet the target is 1: the robot
    // advances to a neighbour instead of heading straight for the far end.
    EXPECT_EQ(robot->m_TargetWayPointIndex, 1);
    EXPECT_TRUE(robot->m_Riding);
    EXPECT_FLOAT_EQ(robot->GetComponent<AudioSource>()->GetPitch(), 1.0f);
    rt.Step(0.5f);
    EXPECT_NEAR(robot->m_Body->GetLocalEulerAngles().z, 355, 1e-2);  // -5 toward the higher waypoints
    EXPECT_LE(robot->m_TargetWayPointIndex, robot->m_CurrentWayPointIndex + 1);
    CameraAtX(9);  // nearest waypoint: 2 (x 8)
    // Six seconds leave ample time to reach x 8. The position check below allows 0.11 because the
    // robot may stop slightly off the waypoint.
    rt.Step(6);
    EXPECT_EQ(robot->m_CurrentWayPointIndex, 2);
    EXPECT_FALSE(robot->m_Riding);
    EXPECT_NEAR(robot->GetTransform()->GetPosition().x, 8, 0.11f);
    EXPECT_NEAR(robot->m_Body->GetLocalEulerAngles().z, 0, 1e-2);
    EXPECT_FLOAT_EQ(robot->GetComponent<AudioSource>()->GetPitch(), 0.6f);
}

TEST_F(RobotTest, FloorRideStopsTheRobotShowsTheIdleIconAfterHalfASecondAndItsFaceLater) {
    CameraAtX(8);
    AddRobot();
    rt.Step(2);
    // The call is static, so it reaches the robot without a pointer from the test. Mode and motor
    // change at once, while the icon and the face follow on their own delays.
    Robot::FloorChange();
    EXPECT_EQ(robot->m_CurrentState, 0);
    EXPECT_FALSE(robot->m_IsFollowing());
    EXPECT_FALSE(robot->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_TRUE(Icon(1)->IsActiveSelf());
    EXPECT_NEAR(Icon(1)->GetTransform()->GetLocalPosition().x, 0.85f, 1e-4);
    rt.Step(0.45f);
    EXPECT_NEAR(Icon(1)->GetTransform()->GetLocalPosition().x, 0.85f, 1e-4);
    // With the 0.45 s before it this makes 0.85 s, past the half second after which the icon moves
    // from x 0.85 to its place at 0.
    rt.Step(0.4f);
    EXPECT_NEAR(Icon(1)->GetTransform()->GetLocalPosition().x, 0, 1e-4);
    EXPECT_FALSE(Icon(7)->IsActiveSelf());
    auto face = [&](int i) {
        return Obj("World/Floor0/Robot/Robot_Body/Robot_Head/Robot_Face/Robot_Smile" + std::to_string(i))
            ->GetComponent<SpriteRenderer>()->IsEnabled();
    };
    // The old Follow face, 7, is still showing at 1.25 s, and by 1.35 s the Idle face, 1, has
    // replaced it. The two checks pin the switch between those times.
    rt.Step(0.4f);  // 1.25 s
    EXPECT_TRUE(face(7));
    rt.Step(0.1f);
    EXPECT_TRUE(face(1));
    EXPECT_FALSE(face(7));
}

TEST_F(RobotTest, LeavingTheAirMaskTakesTheMaskOffItsPatientAndSendsItHome) {
    CameraAtX(8);
    Character* patient = AddCharacter("P", {10, 0, 0});
    AddRobot();
    rt.Step(2);
    LimitedPositionMount* mask = robot->m_BreathMask.Get();
    CharacterTrigger* mouth = patient->m_RightTrigger.Get();  // any receiver taking the mask
    // The mask mounts as type Mouth, so this trigger must list that type before the drag for it to
    // take the mask.
    mouth->m_AvailableTypes.push_back(MountType::Mouth);
    Press(mask->GetGameObject());
    DragTo(mask->GetGameObject(), mouth->GetTransform()->GetPosition());
    rt.Step(0.7f);
    Release(mask->GetGameObject());
    rt.Frame();
    ASSERT_TRUE(mask->m_IsMounted);
    // Both fields are set together so that no mode change is pending. The mode is written
    // directly, which avoids stepping through the others with a guard wait for each.
    robot->m_CurrentState = robot->m_NextState = 4;  // in air-mask mode
    Press(robot->GetGameObject());
    EXPECT_TRUE(robot->m_LimitRadius);  // tethered while its mask is on a patient
    Release(robot->GetGameObject());
    rt.Step(2);
    // Going from mode 4 to mode 5 is what frees the mask. Mask, trigger and patient must all be
    // cleared together, or the patient would keep a mount that has gone home.
    Arrow("NextFunction");
    EXPECT_FALSE(mask->m_IsMounted);
    EXPECT_EQ(mouth->m_MountedObject.Get(), nullptr);
    EXPECT_EQ(patient->m_CurrentEmotion, ExpressionType::Neutral);
    rt.Step(0.5f);
    EXPECT_EQ(mask->GetTransform()->GetParent()->GetGameObject()->GetName(), "Breath");
    EXPECT_NEAR(mask->GetTransform()->GetLocalPosition().x, 0.4f, 1e-4);
}

TEST_F(RobotTest, FloorWithoutWaypointsIsLoggedAndTheRobotStands) {
    // The list is emptied before AddRobot because the robot looks for its waypoint as it starts.
    path->m_WayPoints.clear();
    CameraAtX(30);
    AddRobot({8, 0.5f, 0});
    EXPECT_TRUE(rt.HasLog("no waypoints for floor 0")) << rt.LogText();
    rt.Step(2);
    EXPECT_NEAR(robot->GetTransform()->GetPosition().x, 8, 1e-4);
    // Two seconds of frames have passed with the camera far away, so a count of 1 shows that the
    // message isn't repeated each frame.
    EXPECT_EQ(rt.CountLogs("no waypoints for floor 0"), 1);
}

}  // namespace
