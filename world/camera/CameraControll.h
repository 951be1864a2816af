#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/camera/Intro.h"
#include "world/core/MainComponent.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
}
class TweenLocalPosition;
class TweenPosition;

// The manager of the four floors and the world's orthographic main camera: pans under a free finger with
// inertia and a soft limit, scrolls while an object is dragged near a screen edge, and moves between floors
// at once or as a lift ride (doors, a two-leg camera glide, the lift car). Main thread only.
class CameraControll : public MainComponent {
public:
    // The two door leaves of one floor's lift: forward opens, backward closes.
    struct DoorTweens {
        engine::Ref<TweenLocalPosition> d1;
        engine::Ref<TweenLocalPosition> d2;
        static void Reflect(engine::Reflector<DoorTweens>& r);
    };

    engine::Ref<engine::Camera> m_Camera;
    bool m_EnabledMovement = true;
    bool m_WasDown = false;
    engine::Vector3 m_CameraStartPosition{};
    engine::Vector3 m_StartDragPosition{};  // not read
    engine::Vector3 m_Diference{};
    float m_MoveSpeed = 10;
    float m_CameraRatio = 0;
    float m_DragPower = 0;
    std::vector<float> m_DragPowerList;
    float m_MinX = 0;
    float m_MaxX = 0;
    float m_SoftOffset = 0;
    engine::Ref<TweenPosition> m_Tween;
    engine::Ref<TweenLocalPosition> m_ElevatorCollider;
    std::vector<DoorTweens> m_DoorTweens;
    // World rectangles (x, y, width, height), one per floor 0..3.
    std::vector<engine::Rect> m_FloorRects;
    std::vector<engine::Ref<engine::GameObject>> m_FloorObjects;
    int m_CurrentFloor = 0;

    // Most samples kept by AddDragPower.
    static constexpr int kDragPowerSamples = 30;
    // Camera local x of a floor's left and right side (SetFloorSide); the pan limits must hold both views.
    static constexpr float kLeftSideX = 9.0f;
    static constexpr float kRightSideX = 30.0f;

    static void Reflect(engine::Reflector<CameraControll>& r);

    // Takes the main camera and the screen's aspect, jumps to the current floor and hides the other roots.
    void Init() override;

    // One pan step for a touch slot (index -1: the mouse). Does nothing while m_EnabledMovement is false;
    // a touch index with no touch logs the error and ends the step.
    void CameraProcess(bool down, bool hold, bool up, int touchID);
    // Edge scroll for a dragged object at viewport point v (only x is read): moves the camera when x > 0.85
    // or x < 0.15, and in every case holds back the inertia (m_WasDown = true).
    void ProcessDragToEgdes(engine::Vector3 v);
    // x limited so the view (half width = orthographic size x ratio) stays in [m_MinX, m_MaxX], or passes
    // each end by m_SoftOffset when soft. y and z unchanged.
    engine::Vector3 LimitPosition(engine::Vector3 pos, bool soft);
    bool IsOutOfScreen(engine::Vector3 pos);
    // Appends a pan sample; with 30 kept, the oldest is dropped.
    void AddDragPower(float value);
    // Mean of the samples; 1 when the mean is exactly 0; 0 with no samples.
    float GetAvarageDragPower();

    // Rectangle of the current floor; an empty rectangle when the floor has none.
    engine::Rect GetCurrentFloorRect();
    // Root of the current floor; null when the list has no such entry or it is gone.
    engine::GameObject* GetCurrentFloorObject();
    // World position of the camera; zero without a camera.
    engine::Vector3 GetCameraPosition();

    // Lift ride to `floor`; delay 0 glides at once, any other value waits 0.7 s first. A floor outside the
    // rectangles logs "ret" and changes nothing.
    void ElevatorSwitchFloor(int floor, float delay);
    // The camera ride; `delay` is the first leg's duration. The floor is clamped into the list; `del` runs
    // after the ride unless a later ride retargets this one.
    void SwitchFloor(int floor, float delay, std::function<void()> del);
    // Makes `floor` current at once (floors and camera only once the camera is known), opens its doors and
    // places the lift car.
    void FastElevatorSwitch(int floor);
    // Camera at local x 30 (Right) or 9 (Left). Without m_Camera it is taken from "Main Camera" under this
    // controller's grandparent (a SceneError when missing).
    void SetFloorSide(Intro::FloorSide side);
    void ActivateCurrentFloor(int num);
    void DeactivateLastFloor(int num);
    // The current floor's root active, every other root inactive.
    void DeactivateUnneededFloors();

    // Read: the current floor. Write: SwitchFloor(value, 0, none).
    int m_Floor() const { return m_CurrentFloor; }
    void m_Floor(int value);
    int FloorCount() const { return int(m_FloorObjects.size()); }

protected:
    // The inertia step.
    void Update() override;

private:
    void SetFloorActive(int num, bool value);
    void PlayDoors(int floor, bool forward);
    void MoveCarTo(int floor, bool immediate);
    engine::Vector3 FloorCameraPosition(int floor);
    void MoveCameraToward(engine::Vector3 target, float factor);
    void SecondLeg();
    void FinishRide();
    // Completion of the ride now under way; replaced by a retarget.
    std::function<void()> m_RideDone;
};
