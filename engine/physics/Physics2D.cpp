/*
 * Turns 2D queries into calls on the current runtime's Physics2DWorld and its candidates into
 * public results. Overlap queries first build a probe shape, and the single-result forms take the
 * front of the sorted list. The world is looked up anew on each call, so no state is held here.
 * Ray results hold the collider through a Ref, whereas overlap results are plain pointers.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace engine {
namespace {

Physics2DWorld& World() { return Runtime::Current().Service<Physics2DWorld>(); }

RaycastHit2D ToHit(const Physics2DWorld::Candidate& c, float length) {
    RaycastHit2D h;
    h.collider = Ref<Collider2D>(c.collider);
    h.point = c.point;
    h.normal = c.normal;
    h.distance = c.distance;
    // The guard avoids dividing by an infinite or zero length: 3 along a cast of 12 gives 0.25.
    h.fraction = std::isfinite(length) && length > 0 ? c.distance / length : 0.0f;
    return h;
}

Shape2D BoxShape(Vector2 center, Vector2 size, float angle) {
    Shape2D s;
    float hw = std::fabs(size.x) * 0.5f, hh = std::fabs(size.y) * 0.5f;
    // Negative sizes were made positive above, so only NaN fails here. The shape returned then has
    // kind None and overlaps nothing.
    if (!(hw >= 0) || !(hh >= 0)) return s;
    float rad = angle * 0.017453292f, c = std::cos(rad), sn = std::sin(rad);
    s.kind = ShapeKind::Polygon;
    const Vector2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    // Rotates each corner, then shifts it: for size (4,2) at 90 degrees the corner (2,-1) lands at
    // about (1,2) from the centre. At angle 0 opposite corners share exact coordinates, which the
    // aligned-box shortcut needs.
    for (Vector2 k : corners) s.points.push_back(Vector2{center.x + k.x * c - k.y * sn, center.y + k.x * sn + k.y * c});
    // A rectangle stays convex when turned, so the flag is set without running UpdateConvex.
    s.convex = true;
    return s;
}

std::vector<Collider2D*> Colliders(const std::vector<Physics2DWorld::Candidate>& found) {
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (const auto& c : found) out.push_back(c.collider);
    return out;
}

}  // namespace

Transform* RaycastHit2D::GetTransform() const {
    Collider2D* c = collider.Get();
    return c ? c->GetTransform() : nullptr;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                const GameObject* ignore) {
    Physics2DWorld::Candidate c{};
    if (!World().Raycast(origin, direction, distance, layerMask, ignore, c)) return {};
    return ToHit(c, distance);
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask, const GameObject* ignore) {
    Physics2DWorld::Candidate c{};
    if (!World().RayIntersection(ray.origin, ray.direction, distance, layerMask, c, ignore)) return {};
    // The point is where the ray crosses the collider's depth plane. The normal is only the xy
    // part of the reversed direction, so it is usually shorter than 1.
    return ToHit(c, distance);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    Shape2D probe;
    probe.kind = ShapeKind::Circle;
    probe.center = point;
    // A circle of radius 0 reduces the overlap test to the point being inside a shape or at
    // distance 0 from its outline.
    probe.radius = 0;
    return Colliders(World().Overlap(probe, layerMask, nullptr));
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    auto all = OverlapBoxAll(point, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
    return Colliders(World().Overlap(BoxShape(point, size, angle), layerMask, nullptr));
}

std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D* collider, int layerMask) {
    if (!collider) return {};
    Shape2D probe;
    collider->BuildWorldShape(probe);
    // The collider is passed as the exclusion, since its own shape would otherwise be found.
    return Colliders(World().Overlap(probe, layerMask, collider));
}

void RegisterPhysicsComponents(TypeRegistry& registry) {
    // The strings are the names scene files use, so renaming one breaks the scenes that contain
    // it.
    registry.Add<BoxCollider2D>("BoxCollider2D");
    registry.Add<CircleCollider2D>("CircleCollider2D");
    registry.Add<PolygonCollider2D>("PolygonCollider2D");
    registry.Add<EdgeCollider2D>("EdgeCollider2D");
    registry.Add<Rigidbody2D>("Rigidbody2D");
}

}  // namespace engine
