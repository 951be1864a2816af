/*
 * Runs a robot that cycles through named modes and, in the "Follow" mode, drives along its floor's
 * waypoints after the camera. A mode change sets m_NextState, starts the icon and face changes,
 * then calls DisableFunction to leave m_CurrentState and ApplyFunction to enter the new one.
 * Update moves the robot at most one waypoint at a time; a difference between the current and
 * target indexes means it is travelling, and it also decides the lean and the wheel direction.
 * OnSceneStart must have resolved the child objects before any of this works.
 */
#include "world/effects/Robot.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/SpriteRenderer.h"
#include "world/camera/CameraControll.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterTrigger.h"
#include "world/characters/LimitedPositionMount.h"
#include "world/characters/Snapper.h"
#include "world/characters/SnapperHolder.h"
#include "world/core/App.h"
#include "world/core/GravityManager.h"
#include "world/core/ObjectBottom.h"
#include "world/core/SoundManager.h"
#include "world/effects/RobotPath.h"
#include "world/effects/RobotSounds.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenSpriteColor.h"

#include <cmath>

using namespace engine;

namespace {
constexpr float kArrowDistance = 1.0f;
constexpr float kIconSeconds = 0.3f;
// Longer than kIconSeconds, so the outgoing icon has finished its 0.3 second slide before the
// incoming one starts.
constexpr float kIconDelay = 0.5f;
// Distance in x and y within which a waypoint counts as reached.
constexpr float kArrive = 0.1f;
constexpr float kLean = 5.0f;
// Degrees per second, so leaning from upright to the full 5 degrees takes a quarter of a second.
constexpr float kLeanSpeed = 20.0f;
constexpr float kWheelSpeed = -8.0f;
constexpr float kIdlePitch = 0.6f;
constexpr const char* kVacuumHead = "Robot_Body/VacumCleaner/Arm1/Robot_Vacum/Robot_Vacum2/Robot_Vacum";
constexpr const char* kMaskPath =
    "AirMask/Arm1/Robot_AirMask1/Robot_AirMask2/Robot_AirMask3/Robot_AirMask4/Breath/BreathMask";

// Null when there is no app or it has no sound manager; callers test the result and stay silent
// then.
SoundManager* Sounds() {
    App* app = App::_Instance.Get();
    return app ? app->m_Sounds.Get() : nullptr;
}

CameraControll* Cameras() {
    App* app = App::_Instance.Get();
    return app ? app->m_Camera.Get() : nullptr;
}

// Screen position of the last touch in the list, or of the mouse when nothing touches the screen.
Vector3 PointerScreen() {
    const std::vector<Touch>& touches = Input::GetTouches();
    if (touches.empty()) return Input::GetMousePosition();
    return Vector3{touches.back().position.x, touches.back().position.y, 0};
}

// Leaves out z, which here carries drawing depth and would distort distances along the floor.
float Distance2D(Vector3 a, Vector3 b) { return Vector2::Distance(Vector2{a.x, a.y}, Vector2{b.x, b.y}); }
}  // namespace

void Robot::Reflect(Reflector<Robot>& r) {
    r.Base<GravityObject>();
    r.Field("m_WheelsMaterial", &Robot::m_WheelsMaterial);
    r.Field("m_FloorPaths", &Robot::m_FloorPaths);
    r.Field("m_FollowSpeed", &Robot::m_FollowSpeed);
    r.Field("m_AnimationStates", &Robot::m_AnimationStates);
    r.Field("m_AnimationStatesPlay", &Robot::m_AnimationStatesPlay);
    r.Field("m_Colors", &Robot::m_Colors);
    r.Field("m_Sound", &Robot::m_Sound);
    r.Method("NextFunction", &Robot::NextFunction);
    r.Method("PrevFunction", &Robot::PrevFunction);
    r.Method("SwitchLogo", &Robot::SwitchLogo);
    r.Method("ResetLogo", &Robot::ResetLogo);
    r.Method("SwitchToFollow", &Robot::SwitchToFollow);
    for (const char* path : {"Robot_Body", "Robot_Body/Robot_Head/Robot_FaceColor", "Robot_Body/Robot_Head/Robot_Face",
                             "Robot_Body/Icons", "NextFunction", "PrevFunction"})
        r.RequireChild(path);
}

// Finds a child by path, from this object when from is null. It throws with the full path instead
// of returning null, so callers use the result without a test.
GameObject* Robot::Under(const std::string& path, Transform* from) const {
    Transform* base = from ? from : GetTransform();
    Transform* t = base->Find(path);
    if (!t) throw SceneError(base->GetGameObject()->GetPath() + ": missing child \"" + path + "\"");
    return t->GetGameObject();
}

// ---- first frame ----

void Robot::OnSceneStart() {
    GravityObject::OnSceneStart();
    // FloorChange reaches the robot through this reference.
    m_Instance = this;
    Transform* body = Under("Robot_Body")->GetTransform();
    m_Body = body;
    m_FaceColor = Under("Robot_Head/Robot_FaceColor", body);
    m_Animator = body->GetGameObject()->GetComponent<Animator>();
    // The handlers hold a Ref instead of the bare pointer, so a press that arrives after the robot
    // is destroyed does nothing.
    Ref<Robot> self(this);
    auto arrow = [&](const char* name, void (Robot::*press)()) {
        GameObject* g = Under(name);
        InteractableObject* i = g->GetComponent<InteractableObject>();
        if (!i) throw SceneError(g->GetPath() + ": no InteractableObject");
        i->AddEvent(ActionType::Down, GetGameObject(), [self, press] {
            if (Robot* r = self.Get()) (r->*press)();
        }, kArrowDistance);
    };
    arrow("NextFunction", &Robot::NextFunction);
    arrow("PrevFunction", &Robot::PrevFunction);
    GameObject* mask = Under(kMaskPath, body);
    m_BreathMask = mask->GetComponent<LimitedPositionMount>();
    if (!m_BreathMask) throw SceneError(mask->GetPath() + ": no breath mask");
    m_RideSound = GetComponent<AudioSource>();
    m_IconObjs.clear();
    Transform* icons = Under("Icons", body)->GetTransform();
    // The names must run from 1 to the number of children without a gap: three children need
    // Robot_Icon1, Robot_Icon2 and Robot_Icon3, and a child with another name makes Under throw.
    // The faces follow the same rule.
    for (int i = 1; i <= icons->GetChildCount(); ++i)
        m_IconObjs.emplace_back(Under("Robot_Icon" + std::to_string(i), icons));
    m_FaceObjs.clear();
    Transform* faces = Under("Robot_Head/Robot_Face", body)->GetTransform();
    for (int j = 1; j <= faces->GetChildCount(); ++j) {
        GameObject* f = Under("Robot_Smile" + std::to_string(j), faces);
        // A face without a sprite renderer is stored as null to keep the later indexes aligned
        // with the modes; SwitchFace skips it.
        m_FaceObjs.emplace_back(f->GetComponent<SpriteRenderer>());
    }
    InitPosition();
    // Comes last because it uses the icon list filled above, and the face list once its coroutine
    // gets past the delay.
    SwitchToFollow();
}

// ---- floor ----

int Robot::m_Floor() { return m_PFloor; }

void Robot::m_Floor(int value) {
    // Passes the floor to the ordered objects below the robot, inactive ones included, so its
    // parts are sorted on the same floor. It writes the field directly and does not go through
    // their setters.
    for (OrderedObject* o : GetComponentsInChildren<OrderedObject>(true)) o->m_PFloor = value;
    m_PFloor = value;
}

// Returns a path with at least one waypoint entry, or null. The entries themselves can still be
// null.
RobotPath* Robot::CurrentPath() {
    const int floor = m_Floor();
    RobotPath* path = floor >= 0 && size_t(floor) < m_FloorPaths.size() ? m_FloorPaths[size_t(floor)].Get() : nullptr;
    if (path && !path->m_WayPoints.empty()) return path;
    // ProcessFollow asks every frame while following, so the warning is given once and repeated
    // only after a different floor has been found missing.
    if (m_MissingPathFloor != floor) {
        m_MissingPathFloor = floor;
        Debug::LogWarning(GetGameObject()->GetPath() + ": no waypoints for floor " + std::to_string(floor) +
                          "; the robot stands still");
    }
    return nullptr;
}

// Picks the waypoint nearest to the camera, not to the robot; this is what makes the robot follow
// the view. Without a camera it measures from the origin. Equal distances keep the lower index,
// and 0 is also the answer when there is no path or no live waypoint, so callers still check both.
int Robot::GetClosestWayPoint() {
    RobotPath* path = CurrentPath();
    if (!path) return 0;
    CameraControll* cam = Cameras();
    const Vector3 c = cam ? cam->GetCameraPosition() : Vector3{};
    int best = -1;
    float bestD = 0;
    for (size_t i = 0; i < path->m_WayPoints.size(); ++i) {
        Transform* w = path->m_WayPoints[i].Get();
        if (!w) continue;
        const float d = Distance2D(w->GetPosition(), c);
        if (best < 0 || d < bestD) {
            best = int(i);
            bestD = d;
        }
    }
    return best < 0 ? 0 : best;
}

void Robot::InitPosition() {
    m_TargetWayPointIndex = GetClosestWayPoint();
    m_CurrentWayPointIndex = m_TargetWayPointIndex;
    RobotPath* path = CurrentPath();
    Transform* w = path ? path->m_WayPoints[size_t(m_TargetWayPointIndex)].Get() : nullptr;
    if (!w) return;
    ObjectBottom* bottom = m_Bottom();
    // Subtracting the bottom's centre puts the robot's base, not its pivot, on the waypoint.
    GetTransform()->SetPosition(w->GetPosition() - (bottom ? bottom->m_Center : Vector3{}));
}

// ---- modes ----

void Robot::SwitchToFollow() {
    // Set first, because both SwitchFace and ApplyFunction read the new mode from here.
    m_NextState = kFollow;
    SwitchLogo(-1);
    StartCoroutine(SwitchFace(false));
    DisableFunction();
    ApplyFunction();
}

// Ignores arrow presses that come within kArrowGuard seconds of the last accepted one. A refused
// press does not restart the wait.
bool Robot::CanChangeFunction() { return Time::GetTime() - m_ButtonPressedTime > kArrowGuard; }

void Robot::NextFunction() {
    if (!CanChangeFunction()) return;
    m_ButtonPressedTime = Time::GetTime();
    if (SoundManager* s = Sounds()) s->PlayOneShot(CustomSoundType::RobotClick);
    // Wraps at the end: with four modes, 3 is followed by 0. The mode list must not be empty, as
    // its size is the divisor.
    m_NextState = (m_NextState + 1) % int(m_AnimationStates.size());
    SwitchLogo(1);
    StartCoroutine(SwitchFace(true));
    DisableFunction();
    ApplyFunction();
}

void Robot::PrevFunction() {
    if (!CanChangeFunction()) return;
    m_ButtonPressedTime = Time::GetTime();
    if (SoundManager* s = Sounds()) s->PlayOneShot(CustomSoundType::RobotClick);
    m_NextState = m_NextState - 1;
    // Stepping back from 0 lands on the last mode, for example 3 of four.
    if (m_NextState < 0) m_NextState = int(m_AnimationStates.size()) - 1;
    SwitchLogo(-1);
    StartCoroutine(SwitchFace(true));
    DisableFunction();
    ApplyFunction();
}

// Undoes the mode in m_CurrentState, so it has to run before ApplyFunction overwrites that index.
// An index outside the mode list throws.
void Robot::DisableFunction() {
    const std::string& leaving = m_AnimationStates.at(size_t(m_CurrentState));
    if (Animator* a = m_Animator.Get()) a->SetBool(leaving, false);
    m_IsFollowingValue = false;
    if (AudioSource* s = m_RideSound.Get()) s->Stop();
    if (leaving == "Vacum") TweenLocalPosition::Begin(Under(kVacuumHead), 0.4f, Vector3{});
    LimitedPositionMount* mask = m_BreathMask.Get();
    CharacterTrigger* trigger = mask ? mask->m_Trigger.Get() : nullptr;
    // Without a trigger the mask is not on anyone, and there is nothing more to undo.
    if (!trigger) return;
    // Fetched before the calls that take the mask off, so the face can still be reset afterwards.
    Character* patient = trigger->m_Parent.Get();
    trigger->RemoveCurrentMount(nullptr, true);
    trigger->ReleaseObject(mask, false);
    if (patient) patient->PlayFacialExpressionFast(ExpressionType::Neutral, Color{0, 0, 0, 0}, nullptr);
    // The handlers are removed before the closing ActionUp, so that release does not run them.
    mask->RemoveAllEvents(ActionType::Down);
    mask->RemoveAllEvents(ActionType::Up);
    trigger->m_MountedObject = nullptr;
    mask->ActionUp(PointerScreen());
}

void Robot::ApplyFunction() {
    m_CurrentState = m_NextState;
    const std::string& mode = m_AnimationStates.at(size_t(m_CurrentState));
    if (Animator* a = m_Animator.Get()) a->SetBool(mode, true);
    // The other modes need no more than their animator flag here. The comparison is by name, so
    // the list entry at kFollow has to read "Follow" for SwitchToFollow to start the driving.
    if (mode != "Follow") return;
    m_IsFollowingValue = true;
    if (AudioSource* s = m_RideSound.Get()) {
        s->SetPitch(kIdlePitch);
        s->Play();
    }
    // Equal indexes mean standing still: the robot sets off once the camera comes nearer to
    // another waypoint.
    m_CurrentWayPointIndex = m_TargetWayPointIndex = GetClosestWayPoint();
}

Sequence Robot::SwitchFace(bool useSound) {
    // Copied before the wait, so a second press during the delay does not change which face this
    // run shows.
    const int n = m_NextState;
    co_await WaitForSeconds{kFaceDelay};
    // Sounds, faces and colours are each checked against their own length, so any of these lists
    // may be shorter than the mode list.
    if (useSound && size_t(n) < m_Sound.size())
        if (SoundManager* s = Sounds()) s->PlayOneShot(m_Sound[size_t(n)]);
    for (const Ref<SpriteRenderer>& f : m_FaceObjs)
        if (SpriteRenderer* s = f.Get()) s->SetEnabled(false);
    if (size_t(n) < m_FaceObjs.size())
        if (SpriteRenderer* s = m_FaceObjs[size_t(n)].Get()) s->SetEnabled(true);
    if (GameObject* face = m_FaceColor.Get(); face && size_t(n) < m_Colors.size())
        TweenSpriteColor::Begin(face, 0.5f, m_Colors[size_t(n)]);
}

// ---- icons ----

void Robot::SlideIcon(int index, Vector3 from, Vector3 to, float delay, bool hideAtEnd) {
    if (index < 0 || size_t(index) >= m_IconObjs.size()) return;
    GameObject* icon = m_IconObjs[size_t(index)].Get();
    if (!icon) return;
    UITweener::OnFinished done;
    if (hideAtEnd) {
        Ref<GameObject> ref(icon);
        done = [ref] {
            if (GameObject* g = ref.Get()) g->SetActive(false);
        };
    } else {
        icon->SetActive(true);
        // Placed at its start at once, because the tween waits for the delay and the icon would
        // otherwise be visible at its old position.
        icon->GetTransform()->SetLocalPosition(from);
    }
    TweenLocalPosition::Begin(icon, delay, kIconSeconds, from, to, done, UITweener::Method::Linear);
}

void Robot::SwitchLogo(int step) {
    const int n = int(m_IconObjs.size());
    if (n == 0) return;
    // The old icon leaves towards the side of step and the new one enters from the opposite side,
    // so both travel in the same direction.
    SlideIcon(m_Index, Vector3{}, Vector3{float(step) * kIconStep, 0, 0}, 0, true);
    // The second remainder handles the negative result C++ gives for -1 % n: from 0 with step -1
    // and four icons, -1 becomes 3. The index is stepped separately from the mode, so icons and
    // modes stay paired only while their counts match.
    m_Index = ((m_Index + step) % n + n) % n;
    SlideIcon(m_Index, Vector3{-float(step) * kIconStep, 0, 0}, Vector3{}, kIconDelay, false);
}

// Returns to icon 0 from whatever index is shown. Both slides use the positive side: the old icon
// leaves there and the first one comes in from there.
void Robot::ResetLogo() {
    if (m_IconObjs.empty()) return;
    SlideIcon(m_Index, Vector3{}, Vector3{kIconStep, 0, 0}, 0, true);
    m_Index = 0;
    SlideIcon(0, Vector3{kIconStep, 0, 0}, Vector3{}, kIconDelay, false);
}

void Robot::FloorChange() {
    Robot* r = m_Instance.Get();
    // An absent or inactive robot keeps its mode and logo.
    if (!r || !r->GetGameObject()->IsActiveInHierarchy()) return;
    r->DisableFunction();
    // The change of floor puts the robot back in the first mode, and ResetLogo below brings the
    // icon to the same index.
    r->m_NextState = 0;
    r->StartCoroutine(r->SwitchFace(false));
    r->ApplyFunction();
    r->ResetLogo();
}

// ---- touches ----

void Robot::ActionDown(Vector3 mousePosition) {
    GravityObject::ActionDown(mousePosition);
    LimitedPositionMount* mask = m_BreathMask.Get();
    // True just when the press begins with the breath mask mounted; a missing mask gives false.
    m_LimitRadius = mask && mask->m_IsMounted;
}

void Robot::ActionUp(Vector3 mousePosition) {
    GravityObject::ActionUp(mousePosition);
    // A drag may have left the robot anywhere, so both indexes restart from the waypoint nearest
    // the camera instead of the one it was heading for.
    m_CurrentWayPointIndex = m_TargetWayPointIndex = GetClosestWayPoint();
}

// ---- driving ----

void Robot::Update() {
    // Runs before the lean, which reads the waypoint indexes this step may change.
    ProcessFollow();
    ProcessLean();
}

void Robot::ProcessFollow() {
    // A robot that is pressed, or that a snapper holds, is being moved by something else and must
    // not drive.
    if (!m_IsFollowingValue || m_Pressed) return;
    if (Snapper* s = GetComponent<Snapper>(); s && s->m_Parent.Get()) return;
    RobotPath* path = CurrentPath();
    if (!path) return;
    const int last = int(path->m_WayPoints.size()) - 1;
    // Limits the target to a neighbour of the current waypoint, so the robot passes along the path
    // instead of cutting across it: at 2 with the camera nearest to 6, the target is 3.
    const int t = Mathf::Clamp(GetClosestWayPoint(), std::max(0, m_CurrentWayPointIndex - 1),
                               std::min(last, m_CurrentWayPointIndex + 1));
    m_TargetWayPointIndex = t;
    AudioSource* motor = m_RideSound.Get();
    if (t == m_CurrentWayPointIndex) {
        // m_Riding remembers the motor's state, so the pitch changes only when driving starts or
        // stops.
        if (m_Riding) {
            m_Riding = false;
            if (motor) motor->SetPitch(kIdlePitch);
        }
        return;
    }
    if (!m_Riding) {
        m_Riding = true;
        if (motor) motor->SetPitch(1);
    }
    std::vector<RaycastHit2D> rays = GravityManager::GetRays(this, Vector3{});
    Transform* me = GetTransform();
    if (rays.size() > 1)
        if (Collider2D* c = rays[1].GetCollider(); c && c->GetTransform() != me->GetParent()) me->SetParent(c->GetTransform());
    Transform* w = path->m_WayPoints[size_t(t)].Get();
    // The closest-waypoint search skips null entries, but the clamp can still land on one; the
    // robot then stays where it is.
    if (!w) return;
    ObjectBottom* bottom = m_Bottom();
    const Vector3 goal = w->GetPosition() - (bottom ? bottom->m_Center : Vector3{});
    const float dt = Time::GetDeltaTime();
    Vector3 p = me->GetPosition();
    // MoveTowards stops at the goal, so a long frame cannot overshoot. At speed 2 and a frame of
    // 0.02 seconds the step is 0.04 units.
    Vector2 xy = Vector2::MoveTowards(Vector2{p.x, p.y}, Vector2{goal.x, goal.y}, dt * m_FollowSpeed);
    Vector3 n{xy.x, xy.y, 0};
    try {
        n.z = GetOrdered(n, ZLayer::Idle, m_Floor()).z;
    } catch (const OrderError&) {
        // Logged already; it drives on at depth 0.
    }
    me->SetPosition(n);
    // Reaching the waypoint makes it the current one, which lets the next frame's clamp open up
    // its far neighbour.
    if (Distance2D(n, goal) < kArrive) m_CurrentWayPointIndex = t;
    if (Material* m = m_WheelsMaterial.get()) {
        Vector2 off = MaterialProperties::GetTextureOffset(*m);
        // The index difference gives the direction: driving to a higher index, -1 times -8 over
        // 0.02 seconds adds 0.16 to the offset. On the arrival frame the difference is 0 and the
        // wheels stop. fmod keeps the offset between -1 and 1, so it does not grow and lose
        // precision.
        float x = std::fmod(off.x + dt * float(m_CurrentWayPointIndex - t) * kWheelSpeed, 1.0f);
        MaterialProperties::SetTextureOffset(*m, MaterialProperties::kMainTex, Vector2{x, 0});
    }
}

void Robot::ProcessLean() {
    Transform* body = m_Body.Get();
    if (!body) return;
    float lean = 0;
    // Outside the follow mode the target stays 0, so a leaning robot straightens up.
    if (m_IsFollowingValue) {
        if (m_CurrentWayPointIndex < m_TargetWayPointIndex) lean = -kLean;
        else if (m_CurrentWayPointIndex > m_TargetWayPointIndex) lean = kLean;
    }
    // Works on angles rather than plain numbers: a body at 355 degrees returns to upright through
    // 5 degrees, not backwards through 355.
    float a = Mathf::MoveTowardsAngle(body->GetLocalEulerAngles().z, lean, kLeanSpeed * Time::GetDeltaTime());
    body->SetLocalEulerAngles(Vector3{0, 0, a});
}

// ---- arm sounds ----

void RobotSounds::PlayShow() {
    // Shares the lookup above with the robot, so without a sound manager the arm moves silently.
    if (SoundManager* s = Sounds()) s->PlayOneShot(CustomSoundType::RobotExtend);
}

void RobotSounds::PlayHide() {
    if (SoundManager* s = Sounds()) s->PlayOneShot(CustomSoundType::RobotContract);
}
