#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` around the offset, turned and scaled with the object.
class BoxCollider2D : public Collider2D {
public:
    static void Reflect(Reflector<BoxCollider2D>& r) {
        r.template Base<Collider2D>();
        r.Field("size", &BoxCollider2D::size_);
    }

    Vector2 GetSize() const { return size_; }
    // Negative sizes count by their magnitude; a zero width or height leaves nothing to hit.
    void SetSize(Vector2 size) {
        size_ = size;
        ShapeChanged();
    }

    void BuildWorldShape(Shape2D& out) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
