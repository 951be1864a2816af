#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "world/core/MainComponent.h"

#include <vector>

class GravityObject;

// Finds the ground under a released object with three downward rays (left, centre, right bottom points),
// tweens it down to the nearest ground or lands it at once, gives it the ground's depth and parent, and
// pushes an overhanging object back over its support. Keeps the base Init.
class GravityManager : public MainComponent {
public:
    // Objects whose fall has started and not yet landed.
    std::vector<engine::Ref<engine::GameObject>> m_FallingObjects;

    // Length of the ground rays and of the push-back ray.
    static constexpr float kRayLength = 100.0f;

    static void Reflect(engine::Reflector<GravityManager>& r) { r.Base<MainComponent>(); }

    // A full fall; the lift cabin is no ground while an object that may not change floor looks for it.
    void ApplyGravity(GravityObject* go, bool useSounds, engine::Vector3 offset);
    // A fall onto `predefinedHit`; a running fall of go is never restarted.
    void ApplyGravity(GravityObject* go, const std::vector<engine::RaycastHit2D>& hits,
                      const engine::RaycastHit2D& predefinedHit, bool useSounds, engine::Vector3 offset);
    // The three ground rays, left, centre, right; a ray that meets nothing is an empty hit (distance 0).
    static std::vector<engine::RaycastHit2D> GetRays(GravityObject* go, engine::Vector3 offset);
    static float GetMinimumDistance(const std::vector<engine::RaycastHit2D>& rays);
    static float GetMaximumDistance(const std::vector<engine::RaycastHit2D>& rays);
    // The first hit with that distance; an empty hit for an empty list.
    static engine::RaycastHit2D GetMinimumDistanceRay(const std::vector<engine::RaycastHit2D>& rays);
    static engine::RaycastHit2D GetMaximumDistanceRay(const std::vector<engine::RaycastHit2D>& rays);
    void TweenVertical(GravityObject* go, float distance, engine::Vector2 target, const engine::RaycastHit2D& hit,
                       bool useSound);
    // Landing: depth, parent, sound, the landing callbacks. Nothing hit: ordered in place, no sound, no callbacks.
    void HitGround(GravityObject* go, const engine::RaycastHit2D& hit, bool useSounds);
    // Push-back when the two side rays differ by 0.3 or more (only without an offset).
    void TweenHorizontal(const std::vector<engine::RaycastHit2D>& hits, float distance, GravityObject* go,
                         engine::Vector3 offset);
    // Slides go sideways by `offset` with the fall's timing.
    void TweenHorizontal(GravityObject* go, float offset);
    // Not called by the world; the hit with the smallest distance, the later winning ties.
    void CalcDistanceAndTarget(float& dist, engine::Vector2& targ, engine::RaycastHit2D& hit,
                               const std::vector<engine::RaycastHit2D>& hits);
    bool IsAlreadyFalling(GravityObject* go);
    // Switches the lift cabin's collider off (false, only for an object that may not change floor) or on.
    void EnableElevator(GravityObject* go, bool value);
    void OrderObject(GravityObject* go, const engine::RaycastHit2D& hit);

    // Fall duration for a distance: clamp(d / 10, 0.1, 2), or clamp(d / 5, 0.1, 2) for BounceIn.
    static float FallDuration(float distance, bool bounce);
};
