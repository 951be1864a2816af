#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"  // defines the lifecycle probe TypeInfoOf needs
#include "engine/core/Bounds.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Shape2D.h"

#include <cstdint>

namespace engine {

class Physics2DWorld;
class Rigidbody2D;

// Base of the 2D colliders. A collider takes part in queries and triggers while it is enabled and its
// object is active in the hierarchy; it lies in the plane z = its transform's world z.
class Collider2D : public Behaviour {
public:
    static void Reflect(Reflector<Collider2D>& r) {
        r.template Base<Behaviour>();
        r.Field("isTrigger", &Collider2D::isTrigger_);
        r.Field("offset", &Collider2D::offset_);
    }

    bool IsTrigger() const { return isTrigger_; }
    // A collider that stops being a trigger leaves its trigger pairs at the next fixed step.
    void SetIsTrigger(bool value) {
        isTrigger_ = value;
        ShapeChanged();
    }
    // Shift of the shape in the object's local space.
    Vector2 GetOffset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // World box of the shape (z extent 0, centre z = the collider's plane), also while disabled; a
    // shape with nothing to hit gives a zero box at the object's position.
    Bounds GetBounds() const;
    // True when the world point lies inside or on the shape (never for an edge collider).
    bool OverlapPoint(Vector2 point) const;
    // True when both colliders take part in physics and their shapes share a point.
    bool IsTouching(const Collider2D* other) const;
    // The Rigidbody2D on this object or the nearest ancestor; null when none.
    Rigidbody2D* GetAttachedRigidbody() const;
    // The world z of the collider's plane.
    float GetDepth() const;

    // Builds the world outline; ShapeKind::None when there is nothing to hit.
    virtual void BuildWorldShape(Shape2D& out) const = 0;

protected:
    // Concrete colliders call this when a shape field changes.
    void ShapeChanged();
    Vector2 WorldPoint(Vector2 local) const;  // local point (offset added) -> world xy

    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    friend class Physics2DWorld;
    bool isTrigger_ = false;
    Vector2 offset_{0, 0};
    Physics2DWorld* world_ = nullptr;  // set while registered
    int proxy_ = -1;
};

}  // namespace engine
