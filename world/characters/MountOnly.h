#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"

#include <string>
#include <vector>

namespace engine {
class Collider2D;
}

// A prop that mounts on tagged objects that are not characters (jewellery on a stand, money in a till): the
// accepted objects it overlaps while dragged are its targets, and on release it sits on the nearest one it can
// see. It expects a GravityObject on its object; put it before that component so its release comes first.
class MountOnly : public InteractableObject {
public:
    float m_Timer = 0;
    bool m_IsUnmountable = false;
    engine::Ref<engine::GameObject> m_CurrentMount;
    float m_MinDistance = 1;
    std::vector<std::string> m_AvailableTags;
    bool m_IsMounted = false;
    std::vector<engine::Ref<engine::GameObject>> m_Targets;
    engine::Vector3 m_Position{};
    engine::Vector3 m_Rotation{};
    engine::Vector3 m_Scale{1, 1, 1};

    static void Reflect(engine::Reflector<MountOnly>& r);

    // The mount pose on the current target.
    virtual void ApplyMountVisual();
    virtual void ResetVisual() {}
    // The nearest target within m_MinDistance (2D) that a ray from the prop toward it meets first, the prop's
    // own colliders passed through; none when no target qualifies.
    virtual void SetClosestTarget();
    // Pressed, not mounted, not yet a target, and g's tag is accepted.
    virtual bool CanAddToTarget(engine::GameObject* g);

    // Mounted and unmountable: it comes off (gravity, ordering, no parent) before the base press.
    void ActionDown(engine::Vector3 mousePosition) override;
    // On the nearest target when there is one (gravity and ordering off, under it, in its pose).
    void ActionUp(engine::Vector3 mousePosition) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override { OverlapEnter(c); }
    void OnTriggerStay2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

    void OverlapEnter(engine::Collider2D* c);
};
