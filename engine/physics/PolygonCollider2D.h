#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// A closed, solid outline through `points` (local, offset added); it may be concave.
class PolygonCollider2D : public Collider2D {
public:
    static void Reflect(Reflector<PolygonCollider2D>& r) {
        r.template Base<Collider2D>();
        r.Field("points", &PolygonCollider2D::points_);
    }

    const std::vector<Vector2>& GetPoints() const { return points_; }
    // Fewer than 3 points leave nothing to hit.
    void SetPoints(std::vector<Vector2> points) {
        points_ = std::move(points);
        ShapeChanged();
    }
    int GetTotalPointCount() const { return int(points_.size()); }

    void BuildWorldShape(Shape2D& out) const override;

private:
    // A unit square until set, as a freshly added collider would be.
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
