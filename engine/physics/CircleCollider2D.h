#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset; its radius scales with the larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    static void Reflect(Reflector<CircleCollider2D>& r) {
        r.template Base<Collider2D>();
        r.Field("radius", &CircleCollider2D::radius_);
    }

    float GetRadius() const { return radius_; }
    // A radius of 0 or less leaves nothing to hit.
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

    void BuildWorldShape(Shape2D& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
