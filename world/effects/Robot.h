#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "world/core/GravityObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine
class LimitedPositionMount;
class RobotPath;

// The helper robot: a droppable object with a carousel of seven modes (idle, clothes, vacuum, heartbeat, air
// mask, music, follow) switched by two arrow children, shown by an icon strip and a face. In follow mode it
// drives along its floor's waypoints, one at a time, toward the waypoint nearest the camera. Every floor change
// resets it to idle. There is one robot (m_Instance).
class Robot : public GravityObject {
public:
    static constexpr float kArrowGuard = 1.5f;
    static constexpr float kFaceDelay = 1.3f;
    static constexpr float kIconStep = 0.85f;
    static constexpr int kFollow = 6;

    std::shared_ptr<engine::Material> m_WheelsMaterial;
    bool m_IsFollowingValue = false;
    // Index = floor; a missing or empty path keeps the robot standing (logged once per floor).
    std::vector<engine::Ref<RobotPath>> m_FloorPaths;
    float m_FollowSpeed = 1;
    int m_CurrentWayPointIndex = 0;
    int m_TargetWayPointIndex = 0;
    engine::Ref<engine::Transform> m_Body;
    engine::Ref<engine::GameObject> m_FaceColor;
    engine::Ref<engine::Animator> m_Animator;
    std::vector<std::string> m_AnimationStates{"Idle", "Clothes", "Vacum", "HearBeat", "AirMask", "Music", "Follow"};
    std::vector<std::string> m_AnimationStatesPlay{"Idle",          "RobotClothesOpen", "RobotVacumOpen",
                                                   "RobotHearBeatOpen", "RobotAirMaskOpen", "RobotMusicOpen",
                                                   "Follow"};  // not read
    std::vector<engine::Ref<engine::GameObject>> m_IconObjs;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_FaceObjs;
    std::vector<engine::Color> m_Colors;
    int m_CurrentState = 0;
    int m_NextState = 0;
    // The breath mask at the end of the air-mask arm (a tethered mount).
    engine::Ref<LimitedPositionMount> m_BreathMask;
    int m_Index = 0;
    float m_ButtonPressedTime = 0;
    std::vector<std::shared_ptr<engine::AudioClip>> m_Sound;
    bool m_Riding = false;
    engine::Ref<engine::AudioSource> m_RideSound;

    static inline engine::Ref<Robot> m_Instance;

    static void Reflect(engine::Reflector<Robot>& r);

    // Resets the robot to idle at the start of every floor ride; nothing while there is no active robot.
    static void FloorChange();

    // The arrows: ignored within 1.5 s (game time) of the last accepted press, not even the click sounds.
    void NextFunction();
    void PrevFunction();
    // The chosen mode on (its animator bool; follow starts the motor at pitch 0.6).
    void ApplyFunction();
    // The current mode off; leaving the vacuum pulls its head in, leaving the air mask takes the mask off its
    // patient.
    void DisableFunction();
    // The icon strip slides one place (+1 or -1).
    void SwitchLogo(int step);
    void ResetLogo();
    // 1.3 s later: the mode's sound (when asked), its face and face colour.
    engine::Sequence SwitchFace(bool useSound);
    void SwitchToFollow();
    // Stands the robot on the waypoint nearest the camera.
    void InitPosition();
    // The index of the waypoint nearest the camera (2D; ties: the lower), 0 without waypoints.
    int GetClosestWayPoint();
    // One driving step toward the waypoint next to the current one in the camera's direction.
    void ProcessFollow();
    // The body leans 5 degrees into its direction of travel, at 20 degrees a second.
    void ProcessLean();
    // More than 1.5 s since the last accepted press. Nothing calls it.
    bool CanChangeFunction();
    bool m_IsFollowing() const { return m_IsFollowingValue; }
    void m_IsFollowing(bool value) { m_IsFollowingValue = value; }

    void OnSceneStart() override;
    // The preset floor.
    int m_Floor() override;
    // Written to every OrderedObject of the robot and its children, inactive ones included.
    void m_Floor(int value) override;
    // Tethered to its radius exactly while its mask sits on a patient.
    void ActionDown(engine::Vector3 mousePosition) override;
    // Drives on from where it was dropped.
    void ActionUp(engine::Vector3 mousePosition) override;

    static void ResetStatics() { m_Instance = nullptr; }

protected:
    void Update() override;

private:
    // The waypoints of the robot's floor; null (logged once per floor) when the path is missing or empty.
    RobotPath* CurrentPath();
    engine::GameObject* Under(const std::string& path, engine::Transform* from = nullptr) const;
    void SlideIcon(int index, engine::Vector3 from, engine::Vector3 to, float delay, bool hideAtEnd);
    int m_MissingPathFloor = -2;
};
