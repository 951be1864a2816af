#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// An open line through `points` (local, offset added). It has no inside: rays and shapes meet it only
// where they cross a segment, and point queries never find it.
class EdgeCollider2D : public Collider2D {
public:
    static void Reflect(Reflector<EdgeCollider2D>& r) {
        r.template Base<Collider2D>();
        r.Field("points", &EdgeCollider2D::points_);
    }

    const std::vector<Vector2>& GetPoints() const { return points_; }
    // Fewer than 2 points leave nothing to hit.
    void SetPoints(std::vector<Vector2> points) {
        points_ = std::move(points);
        ShapeChanged();
    }
    int GetPointCount() const { return int(points_.size()); }

    void BuildWorldShape(Shape2D& out) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
