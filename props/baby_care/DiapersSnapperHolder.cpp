/*
 * Controls what a diaper slot accepts and what happens to the diaper's colliders there, and slides
 * an object down from the slot to the ground. A diaper loses its colliders on snapping and gets
 * them back on release or through ReplaceOld. The slide is a free function that works on any
 * object and hands it to gravity at the end.
 */
#include "props/baby_care/DiapersSnapperHolder.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "props/baby_care/Diapers.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/core/ObjectBottom.h"
#include "world/tweens/TweenPosition.h"

using namespace engine;

namespace {
constexpr float kRayAbove = 0.1f;
constexpr float kRayLength = 100;
constexpr float kAboveFloorBottom = 0.2f;
constexpr float kSlideSeconds = 0.2f;

Diapers* DiaperOf(Snapper* g) { return g ? g->GetGameObject()->GetComponent<Diapers>() : nullptr; }
}  // namespace

void diaper_slot::TweenMountDown(SnapperHolder* slot, Baby* baby, GameObject* g, Vector3 offset) {
    if (!slot || !g) return;
    Vector3 from = g->GetTransform()->GetPosition();
    Vector3 babyPos = baby ? baby->GetTransform()->GetPosition() : slot->GetTransform()->GetPosition();
    ObjectBottom* bottom = baby ? baby->m_Bottom() : nullptr;
    // The ray starts just below the baby's bottom centre and goes straight down, so start.y minus
    // the hit distance is the landing height. With the baby at y 1.0 and a centre of -0.3 it
    // starts at 0.6; a hit 1.6 away gives y -1.0.
    Vector2 start{from.x, babyPos.y + (bottom ? bottom->m_Center.y : 0.0f) - kRayAbove};
    GravityObject* gravity = g->GetComponent<GravityObject>();
    int mask = gravity ? gravity->m_Mask : Physics2D::DefaultRaycastLayers;
    RaycastHit2D hit = Physics2D::Raycast(start, Vector2{0, -1}, kRayLength, mask, g);
    float y = start.y - hit.distance;
    App* app = App::_Instance.Get();
    if (CameraControll* cam = app ? app->m_Camera.Get() : nullptr) {
        Rect floor = cam->GetCurrentFloorRect();
        // A slot already below the floor rectangle's y ignores the ray result and lands 0.2 above
        // that y.
        if (slot->GetTransform()->GetPosition().y < floor.y) y = floor.y + kAboveFloorBottom;
    }
    Vector3 target{from.x, y, babyPos.z - 0.1f};
    // The callback holds a Ref and checks it, because the object may be gone before the 0.2 s
    // slide ends.
    Ref<GravityObject> landing(gravity);
    TweenPosition::Begin(g, kSlideSeconds, target, from + offset, [landing] {
        if (GravityObject* go = landing.Get()) go->ApplyGravity(true);
    }, UITweener::Method::EaseOut);
}

void DiapersSnapperHolder::AddSnappEvent(Snapper* go) {
    Transform* parent = GetTransform()->GetParent();
    // A parent without a Snapper counts as a baby in no holder, so the base still gets the event.
    Snapper* babySnapper = parent ? parent->GetGameObject()->GetComponent<Snapper>() : nullptr;
    if (babySnapper && babySnapper->m_Parent.Get()) return;
    SnapperHolder::AddSnappEvent(go);
}

void DiapersSnapperHolder::ReplaceOld(Snapper* old) {
    // PackItUp also turns the colliders back on, undoing what OnSnapped did to this diaper.
    if (Diapers* d = DiaperOf(old)) d->PackItUp();
}

void DiapersSnapperHolder::OnSnapped(Snapper* g) {
    SnapperHolder::OnSnapped(g);
    if (Diapers* d = DiaperOf(g)) d->EnableColliders(false);
    Smile();
}

void DiapersSnapperHolder::OnReleased(Snapper* g) {
    SnapperHolder::OnReleased(g);
    if (Diapers* d = DiaperOf(g)) d->EnableColliders(true);
}
