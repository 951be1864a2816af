/*
 * Carries a drag from press to release. The press stores the grab offset and the starting
 * position, each held frame first starts the lift if it is due and then places the object, and the
 * release orders it and clears the drag state. m_StartDragOffset links the steps: the lift tween
 * is given it as its start, and the movement subtracts it from the finger's world point. The
 * starting position serves both the lift and the click rule.
 */
#include "world/core/MovingObject.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "world/core/ObjectBottom.h"
#include "world/tweens/TweenStartDragOffset.h"

using namespace engine;

namespace {
constexpr float kLiftAfterSeconds = 0.3f;
constexpr float kLiftAfterDistance = 0.05f;
constexpr float kLiftSeconds = 0.2f;
// Wider than the lift distance, so a quick press that moved the object 0.07 has begun its lift and
// can still count as a click.
constexpr float kClickDistance = 0.1f;

float Distance2D(Vector3 a, Vector3 b) { return Vector2::Distance(Vector2{a.x, a.y}, Vector2{b.x, b.y}); }
}  // namespace

void MovingObject::Reflect(Reflector<MovingObject>& r) {
    r.Base<InteractableObject>();
    r.Field("m_CanDrag", &MovingObject::m_CanDrag);
    r.Field("m_CanOrderWhileDragging", &MovingObject::m_CanOrderWhileDragging);
    r.Field("m_CanBeHolding", &MovingObject::m_CanBeHolding);
    r.Field("m_LockPickPosition", &MovingObject::m_LockPickPosition);
    r.Field("m_PickOffset", &MovingObject::m_PickOffset);
    r.Field("m_LimitRadius", &MovingObject::m_LimitRadius);
    r.Field("m_CenterObj", &MovingObject::m_CenterObj);
    r.Field("m_Radius", &MovingObject::m_Radius);
    r.Field("m_LimitBorder", &MovingObject::m_LimitBorder);
    r.Field("m_MinXY", &MovingObject::m_MinXY);
    r.Field("m_MaxXY", &MovingObject::m_MaxXY);
    r.Field("m_Speed", &MovingObject::m_Speed);
    r.Method("LimitRadius", &MovingObject::LimitRadius);
}

Vector3 MovingObject::ScreenToWorld(Vector3 screen) {
    Camera* cam = Camera::GetMain();
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

void MovingObject::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (!m_CanDrag) return;
    Vector3 position = GetTransform()->GetPosition();
    // Keeping the offset stops the object from jumping to the finger. Grabbed at (2, 3) while
    // standing at (1.5, 2.5), the offset is (0.5, 0.5), and a finger at (4, 3) puts the object at
    // (3.5, 2.5).
    m_StartDragOffset = ScreenToWorld(mousePosition) - position;
    m_StartDragPosition = position;
}

void MovingObject::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    // The base call may fire a Hold callback first; the lift check then sees the position as of
    // the previous move, since ProcessMovement runs last.
    ProcessOffset();
    ProcessMovement(mousePosition);
}

void MovingObject::ActionUp(Vector3 mousePosition) {
    // Runs before the reset and the ordering: the click test needs the object where the drag left
    // it, and a callback that moves the object has its new place ordered below.
    InteractableObject::ActionUp(mousePosition);
    if (!m_CanDrag) return;
    if (m_CanOrder) OrderObject(ZLayer::Idle);
    m_StartDragOffset = Vector3{};
    // Allows the next press to start a lift again.
    m_StartedOffset = false;
}

bool MovingObject::CanClick() {
    return InteractableObject::CanClick() &&
           Distance2D(m_StartDragPosition, GetTransform()->GetPosition()) < kClickDistance;
}

void MovingObject::ProcessOffset() {
    if (m_StartedOffset) return;
    bool begun = Time::GetTime() - m_PressedTime > kLiftAfterSeconds ||
                 Distance2D(m_StartDragPosition, GetTransform()->GetPosition()) > kLiftAfterDistance;
    if (!begun) return;
    m_StartedOffset = true;
    // With the lock, the offset ends at m_PickOffset wherever the object was grabbed. Without it,
    // m_PickOffset is taken off the grab offset: (0.5, 0.5) less (0, 0.2) is (0.5, 0.3), and since
    // the offset is subtracted from the finger, the object ends 0.2 higher.
    if (m_LockPickPosition)
        TweenStartDragOffset::Begin(GetGameObject(), kLiftSeconds, m_StartDragOffset, m_PickOffset);
    else if (m_PickOffset != Vector3{})
        TweenStartDragOffset::Begin(GetGameObject(), kLiftSeconds, m_StartDragOffset,
                                    m_StartDragOffset - m_PickOffset);
}

void MovingObject::ProcessMovement(Vector3 mousePosition) {
    if (!m_CanDrag) return;
    Vector3 t = ScreenToWorld(mousePosition) - m_StartDragOffset;
    // The circle is applied after the box, so it has the last word where the two disagree.
    t = GetRadiusLimitPosition(GetBoarderLimitPosition(t));
    Transform* tr = GetTransform();
    Vector3 n = t;
    // Scaling by the frame time makes the speed independent of the frame rate: speed 5 with a 0.02
    // s frame allows 0.1 units.
    if (m_Speed > 0) n = Vector3::MoveTowards(tr->GetPosition(), t, m_Speed * Time::GetDeltaTime());
    if (m_CanOrderWhileDragging) {
        try {
            n = GetOrdered(n, ZLayer::Selected, m_Floor());
        } catch (const OrderError&) {
            // Logged already; the object follows unordered.
        }
    }
    tr->SetPosition(n);
}

Vector3 MovingObject::GetRadiusLimitPosition(Vector3 v) {
    // Either the scene flag or an outstanding LimitRadius request is enough to limit.
    if (!(m_LimiterCount > 0 || m_LimitRadius)) return v;
    Transform* centre = m_CenterObj.Get();
    if (!centre) return v;
    Vector3 c = centre->GetPosition();
    Vector2 offset{v.x - c.x, v.y - c.y};
    float len = offset.magnitude();
    // Shrinks the offset but keeps its direction: with radius 2, (3, 4) of length 5 becomes (1.2,
    // 1.6).
    if (len > m_Radius && len > 0) offset = offset * (m_Radius / len);
    return Vector3{c.x + offset.x, c.y + offset.y, v.z};
}

Vector3 MovingObject::GetBoarderLimitPosition(Vector3 v) {
    if (!m_LimitBorder) return v;
    return Vector3{Mathf::Clamp(v.x, m_MinXY.x, m_MaxXY.x), Mathf::Clamp(v.y, m_MinXY.y, m_MaxXY.y), v.z};
}

// The integer argument is ignored in favour of m_Floor(). Unlike GetOrderedPosition, this does not
// look for a floor under v, so a dragged object stays clamped to the floor already stored for it.
Vector3 MovingObject::GetOrdered(Vector3 v, ZLayer layer, int) {
    auto corners = GetCorners(v, m_Floor());
    const Vector3 c0 = corners.first, c1 = corners.second;
    Vector3 p = LimitColliderBounds(v, corners);
    ObjectBottom* bottom = m_Bottom();
    Vector3 b = bottom ? bottom->m_Center : Vector3{};
    float fx = (p.x + b.x - c0.x) / (c1.x - c0.x);
    float fy = (p.y + b.y - c0.y) / (c1.y - c0.y);
    return Vector3{p.x, p.y, ZLayerBase(layer) - 10.0f * (1.0f - fy) - 10.0f * fx};
}

// Requests are counted so that several callers can overlap: after two true calls and one false the
// limit still holds. Each false must match an earlier true.
void MovingObject::LimitRadius(bool value) { m_LimiterCount += value ? 1 : -1; }
