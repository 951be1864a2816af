// World outlines of the concrete colliders.
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider2D::BuildWorldShape(Shape2D& out) const {
    float hw = std::fabs(size_.x) * 0.5f, hh = std::fabs(size_.y) * 0.5f;
    // Written as a negated test so that a NaN size also ends as None. The points keep their old
    // content then, so read the kind first.
    if (!(hw > 0) || !(hh > 0)) {
        out.kind = ShapeKind::None;
        return;
    }
    out.kind = ShapeKind::Polygon;
    out.points.resize(4);
    // Corners go round in order: size (2, 1) gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5)
    // before WorldPoint.
    out.points[0] = WorldPoint({-hw, -hh});
    out.points[1] = WorldPoint({hw, -hh});
    out.points[2] = WorldPoint({hw, hh});
    out.points[3] = WorldPoint({-hw, hh});
    out.convex = true;
}

void CircleCollider2D::BuildWorldShape(Shape2D& out) const {
    Vector3 s = GetTransform()->GetLossyScale();
    // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale
    // (2, -3) becomes 1.5.
    float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
    if (!(r > 0)) {
        out.kind = ShapeKind::None;
        return;
    }
    out.kind = ShapeKind::Circle;
    out.points.clear();
    out.center = WorldPoint({0, 0});
    out.radius = r;
}

void PolygonCollider2D::BuildWorldShape(Shape2D& out) const {
    if (points_.size() < 3) {
        out.kind = ShapeKind::None;
        return;
    }
    out.kind = ShapeKind::Polygon;
    out.points.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) out.points[i] = WorldPoint(points_[i]);
    // Reads the world points, so it has to follow the loop that fills them.
    out.UpdateConvex();
}

void EdgeCollider2D::BuildWorldShape(Shape2D& out) const {
    // Two points already make a segment; no closing one is added.
    if (points_.size() < 2) {
        out.kind = ShapeKind::None;
        return;
    }
    out.kind = ShapeKind::Chain;
    out.points.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) out.points[i] = WorldPoint(points_[i]);
}

}  // namespace engine
