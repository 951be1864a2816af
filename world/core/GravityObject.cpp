/*
 * Ties touch and scene-start events to falls that the root's GravityManager runs, and plays sounds
 * through the root's SoundManager. A release runs the base handler and then asks for a fall; the
 * manager reports back through SetFalling, DropSound and m_HitGroundDelegate. Gravity and falling
 * flags are written to every GravityObject on the same GameObject so that they agree. The ground
 * queries cast new rays and change nothing.
 */
#include "world/core/GravityObject.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "world/core/App.h"
#include "world/core/GravityManager.h"

using namespace engine;

namespace {
GravityManager* Manager() {
    App* app = App::_Instance.Get();
    return app ? app->m_Gravity.Get() : nullptr;
}
SoundManager* Sounds() {
    App* app = App::_Instance.Get();
    return app ? app->m_Sounds.Get() : nullptr;
}
}  // namespace

void GravityObject::Reflect(Reflector<GravityObject>& r) {
    r.Base<MovingObject>();
    r.Field("m_PickSound", &GravityObject::m_PickSound);
    r.Field("m_DropSound", &GravityObject::m_DropSound);
    r.Field("m_UseGravity", &GravityObject::m_UseGravity);
    r.Field("m_DisabledGravity", &GravityObject::m_DisabledGravity);
    r.Field("m_CanRecycle", &GravityObject::m_CanRecycle);
    r.Field("m_CanChangeFloor", &GravityObject::m_CanChangeFloor);
    r.Field("m_CanChangeParent", &GravityObject::m_CanChangeParent);
    r.Field("m_Mask", &GravityObject::m_Mask);
    r.Field("m_FallMethod", &GravityObject::m_FallMethod);
    r.Method("EnableGravity", &GravityObject::EnableGravity);
}

void GravityObject::ApplyGravity(bool withsound) {
    // m_UseGravity is not tested here but by the callers below, so a direct call drops the object
    // even when that flag is off.
    if (m_DisabledGravity) return;
    if (GravityManager* g = Manager()) g->ApplyGravity(this, withsound, Vector3{});
}

void GravityObject::PickSound() {
    if (SoundManager* s = Sounds()) s->PlayOneShot(m_PickSound);
}

void GravityObject::DropSound() {
    if (SoundManager* s = Sounds()) s->PlayOneShot(m_DropSound);
}

void GravityObject::OnSceneStart() {
    MovingObject::OnSceneStart();
    m_Collider = GetComponent<Collider2D>();
    // m_DontUseGravityOnStart holds back just this first fall; a later release does not look at
    // it.
    if (m_UseGravity && !m_DontUseGravityOnStart && !m_DisabledGravity) ApplyGravity(false);
}

void GravityObject::ActionDown(Vector3 mousePosition) {
    MovingObject::ActionDown(mousePosition);
    PickSound();
}

void GravityObject::ActionUp(Vector3 mousePosition) {
    // The base handler finishes first, so the ground is sought from wherever it leaves the object.
    MovingObject::ActionUp(mousePosition);
    if (m_UseGravity && !m_DisabledGravity) ApplyGravity(true);
}

void GravityObject::EnableGravity(bool value) {
    // Each component tests its own flag in ActionUp, so changing one alone would let another still
    // start the fall.
    for (GravityObject* g : GetComponents<GravityObject>()) g->m_UseGravity = value;
}

void GravityObject::SetFalling(bool value) {
    for (GravityObject* g : GetComponents<GravityObject>()) g->m_IsFalling = value;
}

float GravityObject::GetGroundDistance() {
    return GravityManager::GetMinimumDistance(GravityManager::GetRays(this, Vector3{}));
}

GameObject* GravityObject::GetGroundObject() {
    return GetGroundObject(GravityManager::GetRays(this, Vector3{}));
}

GameObject* GravityObject::GetGroundObject(const std::vector<RaycastHit2D>& hits) {
    const RaycastHit2D* best = nullptr;
    for (const RaycastHit2D& h : hits)
        if (!best || h.distance <= best->distance) best = &h;
    if (!best) return nullptr;
    Collider2D* c = best->GetCollider();
    return c ? c->GetGameObject() : nullptr;
}

void GravityObject::MoveToAmbulance(Transform* g) {
    if (!g) return;
    Transform* t = GetTransform();
    t->SetParent(g);
    // Read after the parent is set, since the local position is relative to the new parent.
    Vector3 local = t->GetLocalPosition();
    t->SetLocalPosition(Vector3{local.x, local.y, -1});
    Ref<GravityObject> self(this);
    AddEvent(ActionType::Up, GetGameObject(), [self] {
        GravityObject* o = self.Get();
        if (!o) return;
        App* app = App::_Instance.Get();
        // The floor is looked up at release, not when the event is added, so a floor change in
        // between is respected. Without a floor object the parent is cleared.
        GameObject* root = app ? app->GetCurrentFloorObject() : nullptr;
        o->GetTransform()->SetParent(root ? root->GetTransform() : nullptr);
        o->RemoveEvent(ActionType::Down, o->GetGameObject());
    }, 1);
}
