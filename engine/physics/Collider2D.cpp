/*
 * Ties a collider's enabled lifetime to its registration in the Physics2DWorld service and answers
 * geometric questions about it. Enabling registers it, disabling or destroying removes it, and
 * world_ tells the two states apart. Bounds, point and touch tests build a new outline on each
 * call, so they don't depend on registration or on what the world has stored.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <typeinfo>

namespace engine {

void Collider2D::ShapeChanged() {
    // An unregistered collider has no proxy to mark, so the setters also work while it is
    // disabled.
    if (world_) world_->MarkShapeDirty(proxy_);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

Vector2 Collider2D::WorldPoint(Vector2 local) const {
    // The offset is added before the transform, so it turns and scales with the object: offset (1,
    // 0) at scale 2 lands 2 units from the position.
    Vector3 p = GetTransform()->TransformPoint(Vector3{local.x + offset_.x, local.y + offset_.y, 0});
    return Vector2{p.x, p.y};
}

float Collider2D::GetDepth() const { return GetTransform()->GetPosition().z; }

Bounds Collider2D::GetBounds() const {
    Shape2D s;
    BuildWorldShape(s);
    float z = GetDepth();
    if (s.kind == ShapeKind::None) {
        Vector3 p = GetTransform()->GetPosition();
        return Bounds{p, Vector3{0, 0, 0}};
    }
    Aabb2 b = s.Bounds();
    return Bounds::FromMinMax(Vector3{b.min.x, b.min.y, z}, Vector3{b.max.x, b.max.y, z});
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    Shape2D s;
    BuildWorldShape(s);
    return Geometry2D::Contains(s, point);
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    // Activity is checked here because the shapes can be built for disabled colliders too.
    if (!other || other == this || !IsActiveAndEnabled() || !other->IsActiveAndEnabled()) return false;
    Shape2D a, b;
    BuildWorldShape(a);
    other->BuildWorldShape(b);
    return Geometry2D::Overlap(a, b);
}

// The walk starts at the collider's own object, so a body there wins over one on a parent.
Rigidbody2D* Collider2D::GetAttachedRigidbody() const {
    // Rigidbody2D is final, so an exact type check per component finds it without casts.
    for (const Transform* t = GetTransform(); t; t = t->GetParent()) {
        const GameObject* go = t->GetGameObject();
        for (int i = 0, n = go->GetComponentCount(); i < n; ++i) {
            Component* c = go->GetComponentAt(i);
            if (c && typeid(*c) == typeid(Rigidbody2D)) return static_cast<Rigidbody2D*>(c);
        }
    }
    return nullptr;
}

void Collider2D::OnComponentEnable() {
    // A repeated enable must not register the collider twice.
    if (world_) return;
    Runtime::Current().Service<Physics2DWorld>().Add(this);
}

void Collider2D::OnComponentDisable() {
    if (world_) world_->Remove(this);
}

void Collider2D::OnComponentDestroy() {
    if (world_) world_->Remove(this);
}

}  // namespace engine
