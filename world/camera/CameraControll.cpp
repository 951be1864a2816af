/*
 * Pans, scrolls and rides all move the same camera transform and share m_CurrentFloor. While a
 * pointer is held, CameraProcess stores the drag offset in m_Diference and its strength in
 * m_DragPower; after release, Update replays that offset with falling strength. SwitchFloor
 * changes the current floor first and then chains two tween legs through onFinished, SecondLeg and
 * FinishRide, the last of which enables input and hides the other floors. Init must come before
 * panning, because it computes the aspect ratio that the x limits use.
 */
#include "world/camera/CameraControll.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "world/camera/CharSelectionRefactor.h"
#include "world/core/App.h"
#include "world/core/InputProcess.h"
#include "world/core/OrderedObject.h"
#include "world/effects/Robot.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenPosition.h"

#include <algorithm>
#include <cmath>
#include <exception>

using namespace engine;

namespace {
constexpr float kLiftWait = 0.7f;      // first leg of a ride from a lift prop
constexpr float kSecondLeg = 1.0f;     // the camera's glide to the new floor
constexpr float kCarStartDelay = 1.0f;  // the lift car leaves after the doors have closed
constexpr float kFloorGap = 0.5f;      // floors are stacked this far apart

float Distance2D(Vector3 a, Vector3 b) { return Vector2::Distance(Vector2{a.x, a.y}, Vector2{b.x, b.y}); }

InputProcess* Inputs() {
    App* app = App::_Instance.Get();
    return app ? app->m_Inputs.Get() : nullptr;
}

CharSelectionRefactor* Shelf() {
    App* app = App::_Instance.Get();
    return app ? app->m_CharSelectionR.Get() : nullptr;
}
}  // namespace

void CameraControll::DoorTweens::Reflect(Reflector<DoorTweens>& r) {
    r.Field("d1", &DoorTweens::d1);
    r.Field("d2", &DoorTweens::d2);
}

// State such as m_CameraRatio, m_DragPower and m_WasDown is not registered here, so it starts from
// the header's defaults.
void CameraControll::Reflect(Reflector<CameraControll>& r) {
    r.Base<MainComponent>();
    r.Field("m_Camera", &CameraControll::m_Camera);
    r.Field("m_EnabledMovement", &CameraControll::m_EnabledMovement);
    r.Field("m_MoveSpeed", &CameraControll::m_MoveSpeed);
    r.Field("m_MinX", &CameraControll::m_MinX);
    r.Field("m_MaxX", &CameraControll::m_MaxX);
    r.Field("m_SoftOffset", &CameraControll::m_SoftOffset);
    r.Field("m_Tween", &CameraControll::m_Tween);
    r.Field("m_ElevatorCollider", &CameraControll::m_ElevatorCollider);
    r.Field("m_DoorTweens", &CameraControll::m_DoorTweens);
    r.Field("m_FloorRects", &CameraControll::m_FloorRects);
    r.Field("m_FloorObjects", &CameraControll::m_FloorObjects);
    r.Field("m_CurrentFloor", &CameraControll::m_CurrentFloor);
}

void CameraControll::Init() {
    // A camera assigned earlier stays in use when there is no main camera.
    if (Camera* main = Camera::GetMain()) m_Camera = main;
    const RuntimeSettings& s = Runtime::Current().Settings();
    // A 1920 x 1080 screen gives about 1.78. A height of 0 gives 0, which makes the view's half
    // width 0 in the limit checks.
    m_CameraRatio = s.screenHeight > 0 ? float(s.screenWidth) / float(s.screenHeight) : 0.0f;
    FastElevatorSwitch(m_CurrentFloor);
    for (int i = 0; i < FloorCount(); ++i)
        if (i != m_CurrentFloor) SetFloorActive(i, false);
}

// ---- pan, inertia, edge scroll ----

Vector3 CameraControll::LimitPosition(Vector3 pos, bool soft) {
    // With orthographic size 5 and ratio 1.6 the half width h is 8. For limits 0..40 and a soft
    // offset of 1, x = 3 becomes 8 when hard and 7 when soft. The right end is checked last, so it
    // wins when the range is narrower than the view.
    Camera* cam = m_Camera.Get();
    float h = (cam ? cam->GetOrthographicSize() : 0.0f) * m_CameraRatio;
    float s = soft ? m_SoftOffset : 0.0f;
    if (pos.x - h + s < m_MinX) pos.x = m_MinX + h - s;
    if (pos.x + h - s > m_MaxX) pos.x = m_MaxX - h + s;
    return pos;
}

// Tests the hard limits without m_SoftOffset, so a camera left in the soft margin counts as out
// and Update pulls it back. Standing exactly on a limit counts as inside.
bool CameraControll::IsOutOfScreen(Vector3 pos) {
    Camera* cam = m_Camera.Get();
    float h = (cam ? cam->GetOrthographicSize() : 0.0f) * m_CameraRatio;
    return pos.x - h < m_MinX || pos.x + h > m_MaxX;
}

void CameraControll::AddDragPower(float value) {
    if (int(m_DragPowerList.size()) < kDragPowerSamples) {
        m_DragPowerList.push_back(value);
        return;
    }
    m_DragPowerList.erase(m_DragPowerList.begin());
    m_DragPowerList.push_back(value);
}

float CameraControll::GetAvarageDragPower() {
    if (m_DragPowerList.empty()) return 0;
    float sum = 0;
    for (float v : m_DragPowerList) sum += v;
    float mean = sum / float(m_DragPowerList.size());
    // CameraProcess stores absolute values, so a mean of 0 there means that each sample was 0;
    // such a pan gets full strength instead of none.
    return mean == 0.0f ? 1.0f : mean;
}

// The step is a share of the remaining distance, so the camera slows as it nears the target. At
// speed 10, a frame of 0.016 s and factor 1 it covers 16% of the way.
void CameraControll::MoveCameraToward(Vector3 target, float factor) {
    Camera* cam = m_Camera.Get();
    if (!cam) return;
    Transform* t = cam->GetTransform();
    Vector3 p = t->GetPosition();
    float d = Distance2D(p, target);
    t->SetPosition(Vector3::MoveTowards(p, target, d * m_MoveSpeed * Time::GetDeltaTime() * factor));
}

void CameraControll::CameraProcess(bool down, bool hold, bool up, int touchID) {
    if (!m_EnabledMovement) return;
    Camera* cam = m_Camera.Get();
    // Input::GetTouch can fail for an index that has no touch; catching it here keeps the error
    // from leaving the input step.
    try {
        CharSelectionRefactor* shelf = Shelf();
        InputProcess* inputs = Inputs();
        if (shelf && shelf->m_Opened && inputs && inputs->IsInGUIArea()) {
            // Ends the pan: later hold frames do nothing until a new down. Strength already
            // gathered in m_DragPower stays and can still drive Update.
            m_WasDown = false;
            return;
        }
        auto pointer = [&]() -> Vector3 {
            if (touchID == -1) return Input::GetMousePosition();
            Vector2 p = Input::GetTouch(touchID).position;
            return Vector3{p.x, p.y, 0};
        };
        if (down && cam) {
            // Dropping the old samples and strength stops a glide that is still running from the
            // previous pan.
            m_DragPowerList.clear();
            m_DragPower = 0;
            m_WasDown = true;
            m_CameraStartPosition = cam->ScreenToWorldPoint(pointer());
        }
        if (hold && m_WasDown && cam) {
            Vector3 p = cam->ScreenToWorldPoint(pointer());
            // The anchor stays fixed during the pan. As the camera catches up, the world point
            // under a still pointer moves back toward it, so the offset shrinks to 0. With the
            // anchor at 5, the pointer over 7 and the camera at 20, the target is 18.
            m_Diference = p - m_CameraStartPosition;
            AddDragPower(std::fabs(Input::GetAxis("Mouse X")));
            m_DragPower = Mathf::Clamp01(GetAvarageDragPower());
            // A pan is horizontal; the camera's height belongs to the floor and is set by the
            // floor moves.
            m_Diference.y = 0;
            m_Diference.z = 0;
            Vector3 target = LimitPosition(cam->GetTransform()->GetPosition() - m_Diference, true);
            MoveCameraToward(target, 1.0f);
        }
        // m_Diference and m_DragPower are kept on purpose of the glide: Update starts using them
        // once this flag is down.
        if (up) m_WasDown = false;
    } catch (const std::exception& e) {
        Debug::Log(e.what());
    }
}

void CameraControll::Update() {
    if (!m_EnabledMovement || m_WasDown || m_DragPower <= 0.01f) return;
    Camera* cam = m_Camera.Get();
    if (!cam) return;
    Vector3 wanted = cam->GetTransform()->GetPosition() - m_Diference;
    if (IsOutOfScreen(wanted)) {
        // m_DragPower is not reduced here, so the pull toward the hard limit goes on in later
        // frames at half factor. If m_Diference still points outward, the camera settles at the
        // limit.
        MoveCameraToward(LimitPosition(wanted, false), 0.5f);
        return;
    }
    // The decay is per frame, not per second: from 1 the strength drops below 0.01 after 33
    // frames, so a higher frame rate makes the glide shorter.
    m_DragPower /= 1.15f;
    MoveCameraToward(LimitPosition(wanted, false), m_DragPower);
}

void CameraControll::ProcessDragToEgdes(Vector3 v) {
    Camera* cam = m_Camera.Get();
    if (cam) {
        Transform* t = cam->GetTransform();
        Vector3 c = t->GetPosition();
        float step = 0;
        Vector3 reference{};
        bool move = false;
        if (v.x > 0.85f) {
            // The scroll gets faster toward the screen edge. At v.x = 1 and speed 10 it is 0.15 /
            // 0.85 * 0.5 * 10, about 0.88 units per second, and v.x = 0 gives the same speed to
            // the left.
            step = ((v.x - 0.85f) / 0.85f) * 0.5f * m_MoveSpeed * Time::GetDeltaTime();
            reference = LimitPosition(Vector3{0, c.y, c.z}, true);
            move = true;
        } else if (v.x < 0.15f) {
            step = ((0.15f - v.x) / 0.85f) * 0.5f * m_MoveSpeed * Time::GetDeltaTime();
            // The screen width in pixels read as a world x: far to the right of any floor.
            float w = float(Runtime::Current().Settings().screenWidth);
            reference = LimitPosition(Vector3{w, c.y, c.z}, true);
            move = true;
        }
        if (move) {
            // The reference lies at the opposite end of the floor, and the negative step moves the
            // camera away from it, toward the edge under the dragged object.
            Vector3 next = Vector3::MoveTowards(c, reference, -step);
            // The scroll never carries the view past the floor's ends; a view already past them (a soft pan)
            // is not pulled back here either.
            Vector3 inside = LimitPosition(next, false);
            // With the right limit at 30, a move from 29.9 to 30.1 ends at 30. From 30.5, already
            // in the soft margin, a move to 30.6 stays at 30.5.
            if (next.x > inside.x && next.x > c.x) next.x = std::max(inside.x, c.x);  // outward past the right end
            if (next.x < inside.x && next.x < c.x) next.x = std::min(inside.x, c.x);  // outward past the left end
            t->SetPosition(next);
        }
    }
    m_WasDown = true;
}

// ---- floors ----

Rect CameraControll::GetCurrentFloorRect() {
    // The bound is the size of m_FloorRects, while FloorCount and the floor roots use
    // m_FloorObjects. The two lists are checked separately and need matching indices.
    if (m_CurrentFloor < 0 || m_CurrentFloor >= int(m_FloorRects.size())) return Rect{};
    return m_FloorRects[size_t(m_CurrentFloor)];
}

GameObject* CameraControll::GetCurrentFloorObject() {
    if (m_CurrentFloor < 0 || m_CurrentFloor >= FloorCount()) return nullptr;
    return m_FloorObjects[size_t(m_CurrentFloor)].Get();
}

Vector3 CameraControll::GetCameraPosition() {
    Camera* cam = m_Camera.Get();
    return cam ? cam->GetTransform()->GetPosition() : Vector3{};
}

void CameraControll::SetFloorActive(int num, bool value) {
    if (num < 0 || num >= FloorCount()) return;
    if (GameObject* g = m_FloorObjects[size_t(num)].Get()) g->SetActive(value);
}

void CameraControll::ActivateCurrentFloor(int num) { SetFloorActive(num, true); }

void CameraControll::DeactivateLastFloor(int num) { SetFloorActive(num, false); }

void CameraControll::DeactivateUnneededFloors() {
    for (int i = 0; i < FloorCount(); ++i) SetFloorActive(i, i == m_CurrentFloor);
}

void CameraControll::m_Floor(int value) { SwitchFloor(value, 0, nullptr); }

// A rectangle's y is its bottom edge, so the camera's centre sits one orthographic size above it:
// floor y 12 and size 5 give 17. x and z come from the camera, which makes a ride purely vertical.
Vector3 CameraControll::FloorCameraPosition(int floor) {
    Camera* cam = m_Camera.Get();
    Vector3 p = GetCameraPosition();
    float y = floor >= 0 && floor < int(m_FloorRects.size()) ? m_FloorRects[size_t(floor)].y : p.y;
    return Vector3{p.x, y + (cam ? cam->GetOrthographicSize() : 0.0f), p.z};
}

void CameraControll::PlayDoors(int floor, bool forward) {
    if (floor < 0 || floor >= int(m_DoorTweens.size())) return;
    DoorTweens& d = m_DoorTweens[size_t(floor)];
    if (TweenLocalPosition* t = d.d1.Get()) t->Play(forward);
    if (TweenLocalPosition* t = d.d2.Get()) t->Play(forward);
}

void CameraControll::MoveCarTo(int floor, bool immediate) {
    TweenLocalPosition* car = m_ElevatorCollider.Get();
    if (!car) return;
    Transform* t = car->GetTransform();
    // The spacing takes the first floor's height for all floors: a height of 10 puts the car for
    // floor 2 at local y 2 * 10.5 = 21.
    float h0 = m_FloorRects.empty() ? 0.0f : m_FloorRects[0].height;
    Vector3 local = t->GetLocalPosition();
    Vector3 to{local.x, float(floor) * (h0 + kFloorGap), local.z};
    if (immediate) {
        t->SetLocalPosition(to);
        return;
    }
    car->delay = kCarStartDelay;
    // Starting from the car's present position lets a second call during a move continue from
    // there without a jump.
    car->from = local;
    car->to = to;
    car->Reset();
    car->SetEnabled(true);
}

void CameraControll::FastElevatorSwitch(int floor) {
    if (Camera* cam = m_Camera.Get()) {
        // The old root goes off before the new one goes on. Init passes the floor that is already
        // current, and in the reverse order that floor would end up hidden.
        SetFloorActive(m_CurrentFloor, false);
        m_CurrentFloor = floor;
        SetFloorActive(floor, true);
        Transform* t = cam->GetTransform();
        t->SetPosition(FloorCameraPosition(floor));
    }
    PlayDoors(floor, true);
    MoveCarTo(floor, true);
}

void CameraControll::ElevatorSwitchFloor(int floor, float delay) {
    if (floor < 0 || floor > int(m_FloorRects.size()) - 1) {
        Debug::Log("ret");
        return;
    }
    // The departure doors must be closed before SwitchFloor, which overwrites m_CurrentFloor. The
    // arrival doors are closed too, so that they can open when the ride ends.
    PlayDoors(m_CurrentFloor, false);
    PlayDoors(floor, false);
    SwitchFloor(floor, delay == 0.0f ? 0.0f : kLiftWait, [self = Ref<CameraControll>(this), floor] {
        if (CameraControll* c = self.Get()) c->PlayDoors(floor, true);
    });
}

void CameraControll::SwitchFloor(int floor, float delay, std::function<void()> del) {
    CharSelectionRefactor* shelf = Shelf();
    if (shelf) {
        // The shelf closes before m_CurrentFloor changes, so its camera move is computed from the
        // old floor. That move uses the camera's TweenPosition too, so it has to start before the
        // tween's state is tested below.
        shelf->EnableButton(true);
        if (shelf->m_Opened) {
            shelf->TogglePanel();
            delay = kLiftWait;
        }
    }
    Camera* cam = m_Camera.Get();
    if (!m_Tween && cam) m_Tween = cam->GetComponent<TweenPosition>();
    int old = m_CurrentFloor;
    int count = int(m_FloorRects.size());
    // With four rectangles, a request for 7 becomes 3 and -2 becomes 0.
    m_CurrentFloor = count > 0 ? Mathf::Clamp(floor, 0, count - 1) : 0;
    // The new floor appears now, but the old one stays active until FinishRide, so both can be
    // seen while the camera passes between them.
    ActivateCurrentFloor(m_CurrentFloor);
    Robot::FloorChange();

    TweenPosition* tween = m_Tween.Get();
    m_RideDone = std::move(del);
    if (tween && cam) {
        Vector3 here = cam->GetTransform()->GetPosition();
        if (tween->IsEnabled()) {
            // A ride (or the shelf's camera move) is under way: turn toward the newest floor.
            tween->from = here;
            // A retarget skips the waiting leg and goes straight to FinishRide. Input is left as
            // it is, since a ride under way has already switched it off.
            tween->to = FloorCameraPosition(m_CurrentFloor);
            tween->delay = 0;
            tween->duration = kSecondLeg;
            tween->onFinished = [self = Ref<CameraControll>(this)] {
                if (CameraControll* c = self.Get()) c->FinishRide();
            };
        } else {
            if (InputProcess* inputs = Inputs()) {
                inputs->ForceUpAll();
                inputs->m_InputsEnabled = false;
            }
            tween->from = here;
            // The first leg aims at the old floor's height. A camera already there stands still
            // for `delay` seconds, which makes this leg the wait before the glide.
            tween->to = FloorCameraPosition(old);
            tween->duration = delay;
            tween->onFinished = [self = Ref<CameraControll>(this)] {
                if (CameraControll* c = self.Get()) c->SecondLeg();
            };
        }
        tween->Reset();
        tween->SetEnabled(true);
    }
    MoveCarTo(m_CurrentFloor, false);
    // Ordered objects inside the car, inactive ones included, take the new floor at the start of
    // the ride; one on the car object itself is left alone.
    if (TweenLocalPosition* car = m_ElevatorCollider.Get())
        for (OrderedObject* o : car->GetComponentsInChildren<OrderedObject>(true))
            if (o->GetGameObject() != car->GetGameObject()) o->m_Floor(m_CurrentFloor);
}

// The target is read when this leg starts, not when the ride was requested, so it uses whatever
// floor is current by then.
void CameraControll::SecondLeg() {
    TweenPosition* tween = m_Tween.Get();
    Camera* cam = m_Camera.Get();
    if (!tween || !cam) return;
    tween->from = cam->GetTransform()->GetPosition();
    tween->to = FloorCameraPosition(m_CurrentFloor);
    tween->delay = 0;
    tween->duration = kSecondLeg;
    tween->onFinished = [self = Ref<CameraControll>(this)] {
        if (CameraControll* c = self.Get()) c->FinishRide();
    };
    tween->Reset();
    tween->SetEnabled(true);
}

void CameraControll::FinishRide() {
    if (InputProcess* inputs = Inputs()) inputs->m_InputsEnabled = true;
    DeactivateUnneededFloors();
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // another ride can store its own completion without having it wiped afterwards.
    std::function<void()> done = std::move(m_RideDone);
    m_RideDone = nullptr;
    if (done) done();
}

void CameraControll::SetFloorSide(Intro::FloorSide side) {
    // Lets the side be set before Init has found a camera. Once m_Camera is known, the search is
    // skipped.
    if (!m_Camera) {
        Transform* parent = GetTransform()->GetParent();
        Transform* grand = parent ? parent->GetParent() : nullptr;
        Transform* found = nullptr;
        if (grand) {
            found = grand->Find("Main Camera");
        } else if (parent) {
            // The world root sits at the top of the scene: its parent's parent is the scene itself.
            for (GameObject* root : GetGameObject()->GetScene().GetRootGameObjects())
                if (root->GetName() == "Main Camera") found = root->GetTransform();
        }
        if (!found) throw SceneError("CameraControll: no \"Main Camera\" under " + GetName() + "'s grandparent");
        Camera* cam = found->GetComponent<Camera>();
        if (!cam) throw SceneError("CameraControll: \"Main Camera\" has no camera");
        m_Camera = cam;
    }
    Transform* t = m_Camera->GetTransform();
    Vector3 local = t->GetLocalPosition();
    // Writes local x directly, without LimitPosition, so both side values have to fit the pan
    // limits already.
    local.x = side == Intro::FloorSide::Right ? CameraControll::kRightSideX : CameraControll::kLeftSideX;
    t->SetLocalPosition(local);
}
