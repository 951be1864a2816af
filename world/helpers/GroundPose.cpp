// Ground-dependent pose: the pose by ground kind, the landing pose and the random landing area.
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "world/characters/AnimationSnapper.h"
#include "world/characters/MountRefactor.h"
#include "world/core/ObjectBottom.h"
#include "world/helpers/AngleDependingOnGround.h"
#include "world/helpers/RandomGroundPosition.h"
#include "world/helpers/RotateOnGround.h"
#include "world/tweens/TweenRotation.h"

#include <algorithm>

using namespace engine;

namespace {
// How far down ground is looked for; ground further away counts as none.
constexpr float kRayLength = 100.0f;
constexpr float kTurnSeconds = 0.1f;
}  // namespace

void AngleDependingOnGround::Reflect(Reflector<AngleDependingOnGround>& r) {
    r.Base<GravityObject>();
    r.Field("m_TargetAngle", &AngleDependingOnGround::m_TargetAngle);
    r.Field("m_TargetCenter", &AngleDependingOnGround::m_TargetCenter);
    r.Field("m_TargetWidth", &AngleDependingOnGround::m_TargetWidth);
    r.Field("m_Rotations", &AngleDependingOnGround::m_Rotations);
}

void AngleDependingOnGround::OnSceneStart() {
    GravityObject::OnSceneStart();
    EnableOrder(true);
    // Takes the first targets from the ground below at scene start, so Update does not have to
    // wait for a drag to learn them.
    CalculateRotation();
    m_Mount = GetComponent<MountRefactor>();
}

// Only sets the targets; Update moves the actual pose towards them. When the ray hits nothing, or
// no entry covers the layer it hit, the previous targets stay.
void AngleDependingOnGround::CalculateRotation() {
    ObjectBottom* bottom = m_Bottom();
    Vector3 p = bottom ? bottom->GetCenterPoint() : GetTransform()->GetPosition();
    RaycastHit2D hit = Physics2D::Raycast(Vector2{p.x, p.y}, Vector2{0, -1}, kRayLength, m_Mask);
    Collider2D* c = hit.GetCollider();
    if (!c) return;
    const int layer = c->GetGameObject()->GetLayer();
    for (const GroundTypeAndRotation& e : m_Rotations) {
        // m_Mask has one bit per layer: ground on layer 9 matches a mask with bit 9 set, such as
        // 512. The cast to unsigned keeps the shift well behaved when bit 31 is set.
        if (((unsigned(e.m_Mask) >> layer) & 1u) == 0) continue;
        // The loop goes on after a match, so of several entries covering the same layer the last
        // one wins.
        m_TargetAngle = e.m_Angle;
        m_TargetCenter = e.m_GroundCenter;
        m_TargetWidth = e.m_GroundWidth;
    }
}

void AngleDependingOnGround::ActionStay(Vector3 mousePosition) {
    MovingObject::ActionStay(mousePosition);
    // Looks again while the object is held, so it already turns to suit the ground it is dragged
    // over and not only after release.
    CalculateRotation();
}

void AngleDependingOnGround::ActionUp(Vector3 mousePosition) {
    GravityObject::ActionUp(mousePosition);
    CalculateRotation();
}

void AngleDependingOnGround::Update() {
    // While mounted, or while its own AnimationSnapper holds something, the object keeps its
    // rotation and bottom. Targets can still change meanwhile and are approached once neither
    // holds.
    if (MountRefactor* m = m_Mount.Get(); m && m->m_IsMounted) return;
    if (AnimationSnapper* slot = GetComponent<AnimationSnapper>(); slot && slot->m_HoldingObject) return;
    const float dt = Time::GetDeltaTime();
    Transform* t = GetTransform();
    // The step is scaled by the frame time, so the turning speed does not depend on the frame
    // rate, and RotateTowards stops at the target without overshooting.
    t->SetLocalRotation(
        Quaternion::RotateTowards(t->GetLocalRotation(), Quaternion::Euler(m_TargetAngle), kDegreesPerSecond * dt));
    if (ObjectBottom* bottom = m_Bottom()) {
        bottom->m_Center = Vector3::MoveTowards(bottom->m_Center, m_TargetCenter, kBottomSpeed * dt);
        float w = bottom->m_Width, step = kBottomSpeed * dt;
        // Moves by at most one step and lands exactly on the target: from 1.0 towards 1.5 with
        // steps of 0.2 it goes 1.2, 1.4, 1.5.
        bottom->m_Width = w < m_TargetWidth ? std::min(w + step, m_TargetWidth) : std::max(w - step, m_TargetWidth);
    }
}

void RotateOnGround::Reflect(Reflector<RotateOnGround>& r) {
    r.Base<InteractableObject>();
    r.Field("m_InitRotation", &RotateOnGround::m_InitRotation);
    r.Field("m_RotateBack", &RotateOnGround::m_RotateBack);
    r.Field("m_SmoothRotation", &RotateOnGround::m_SmoothRotation);
    r.Field("m_Rotation", &RotateOnGround::m_Rotation);
    r.Method("Rotate", &RotateOnGround::Rotate);
}

void RotateOnGround::OnSceneStart() {
    InteractableObject::OnSceneStart();
    // With m_RotateBack set, the angles at scene start replace whatever m_InitRotation was loaded
    // with.
    if (m_RotateBack) m_InitRotation = GetTransform()->GetLocalEulerAngles();
    if (GravityObject* g = GetComponent<GravityObject>()) {
        // The delegate stays with the GravityObject, which may outlive this component, so it holds
        // a Ref and checks it before turning. Assigning it replaces a delegate set earlier.
        Ref<RotateOnGround> self(this);
        g->m_HitGroundDelegate = [self] {
            if (RotateOnGround* r = self.Get()) r->Rotate();
        };
    }
}

void RotateOnGround::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    RotateBack();
}

void RotateOnGround::Rotate() {
    if (m_SmoothRotation) TweenRotation::Begin(GetGameObject(), kTurnSeconds, m_Rotation);
    else GetTransform()->SetEulerAngles(m_Rotation);
}

void RotateOnGround::RotateBack() {
    // Without m_RotateBack the landing pose stays when the object is picked up.
    if (!m_RotateBack) return;
    if (m_SmoothRotation) TweenRotation::Begin(GetGameObject(), kTurnSeconds, m_InitRotation);
    else GetTransform()->SetLocalEulerAngles(m_InitRotation);
}

// Centre and height are world units; the object's scale is not applied. With the object at y 2,
// m_Center.y 1 and m_Height 4, the range is 1 to 5.
float RandomGroundPosition::GetRandomHeight() {
    float y = GetTransform()->GetPosition().y + m_Center.y;
    return Random::Range(y - m_Height / 2, y + m_Height / 2);
}

// Same range with its top capped at the hit point: for 1 to 5, a hitpointY of 3 gives 1 to 3,
// while 8 changes nothing.
float RandomGroundPosition::GetRandomHeight(float hitpointY) {
    float y = GetTransform()->GetPosition().y + m_Center.y;
    return Random::Range(y - m_Height / 2, std::min(y + m_Height / 2, hitpointY));
}

float RandomGroundPosition::GetRandomWidth() {
    float x = GetTransform()->GetPosition().x + m_Center.x;
    return Random::Range(x - m_Width / 2, x + m_Width / 2);
}
