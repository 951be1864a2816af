#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/core/GravityObject.h"

#include <string>

namespace engine {
class Collider2D;
}

// A stackable object (plates, boxes): one of the same kind dropped or falling onto it sits on its
// "SnapPoint". Names that differ only in their digits are of one kind.
class PlaceSameObjetOnAnother : public GravityObject {
public:
    engine::Ref<PlaceSameObjetOnAnother> m_SnappedTop;
    engine::Ref<PlaceSameObjetOnAnother> m_SnappedBelow;
    engine::Ref<engine::Transform> m_SnapPoint;
    // Overlapping objects of its kind.
    int m_InTrigger = 0;

    static void Reflect(engine::Reflector<PlaceSameObjetOnAnother>& r);

    // The base start, then the child "SnapPoint" (a SceneError naming the path when it is missing).
    void OnSceneStart() override;
    // Re-seats an object lying on another (pressed state cleared); else the base release.
    void ActionUp(engine::Vector3 mousePosition) override;

    // Puts this on target's SnapPoint in 0.4 s (nothing while no object of its kind overlaps); a running
    // fall stops, gravity comes back on once seated.
    void SnapToObject(PlaceSameObjetOnAnother* target);
    // The name without its decimal digits.
    static std::string Kind(const std::string& name);

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    PlaceSameObjetOnAnother* SameKind(engine::Collider2D* c);
    void StopFalling();
    // The object the pending stacking Up event targets.
    engine::Ref<PlaceSameObjetOnAnother> m_OfferedTarget;
};
