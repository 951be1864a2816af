#pragma once

#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

#include <vector>

// A collider on a child that passes its touches to its parent's interactables; it handles none itself.
class ChildCollider : public InteractableObject {
public:
    std::vector<engine::Ref<InteractableObject>> m_Parent;

    static void Reflect(engine::Reflector<ChildCollider>& r);

    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
};
