#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Ray.h"

#include <limits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class TypeRegistry;

// Result of a 2D query. Empty (no collider, distance 0, point (0, 0)) when nothing was met.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
    float distance = 0;
    float fraction = 0;  // distance / the cast's length; 0 for an unlimited cast

    explicit operator bool() const { return collider.IsValid(); }
    // Null when empty or the collider is gone.
    Collider2D* GetCollider() const { return collider.Get(); }
    Transform* GetTransform() const;
};

// 2D queries of the current runtime's colliders. Every query sees the colliders as they are now (moves
// made earlier in the frame count) and hits triggers too. Colliders that are disabled, on inactive
// objects or with nothing to hit are never met.
class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Nearest collider along the ray; a ray that starts inside a collider meets it at distance 0 (the
    // point is the origin, the normal faces back along the ray). Equal distances go to the collider
    // registered first. A zero direction meets only colliders holding the origin; a negative distance
    // counts as 0. With `ignore`, the colliders on that object are passed through.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers, const GameObject* ignore = nullptr);
    // The collider a 3D ray (a camera ray) meets first, each collider taken as its shape in the plane
    // z = its depth: for a camera looking along +z the one nearest to the camera (smallest z) wins,
    // whatever the order of the scene. Distance is along the ray; a ray parallel to the planes meets nothing.
    // With `ignore`, the colliders on that object are passed through.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Infinity,
                                           int layerMask = DefaultRaycastLayers, const GameObject* ignore = nullptr);

    // Colliders holding the point (an edge only when the point lies on it); the nearest to the viewer (smallest z) first, then
    // by registration order. Null / empty when none.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    // Colliders overlapping a box of `size` centred on `point`, turned by `angle` degrees; order as above.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);
    // Other colliders overlapping `collider`'s shape (itself excluded; it need not be enabled).
    static std::vector<Collider2D*> OverlapCollider(const Collider2D* collider, int layerMask = AllLayers);
};

// Scene-file names of the physics components.
void RegisterPhysicsComponents(TypeRegistry& registry);

}  // namespace engine
