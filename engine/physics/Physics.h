#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Ray.h"

#include <limits>

namespace engine {

class Transform;

// Result of a 3D cast; stays empty because no 3D colliders exist.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Transform> transform;
};

// 3D queries. The world is 2D, so there are no 3D colliders: every cast meets nothing, returns
// false and leaves hit untouched.
class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool Raycast(Vector3, Vector3, float = Infinity, int = DefaultRaycastLayers) { return false; }
    static bool Raycast(Vector3, Vector3, RaycastHit&, float = Infinity, int = DefaultRaycastLayers) { return false; }
    static bool Raycast(const Ray&, RaycastHit&, float = Infinity, int = DefaultRaycastLayers) { return false; }
};

}  // namespace engine
