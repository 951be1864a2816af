#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

// While this object is held, another object takes its depth; on release the other goes back to the depth it
// had at the press.
class OrderOtherObject : public InteractableObject {
public:
    engine::Ref<engine::GameObject> m_ObjectToOrder;
    engine::Vector3 m_InitPosition{};
    engine::Ref<engine::Component> m_Line;  // a line drawer set in the scene; not used here

    static void Reflect(engine::Reflector<OrderOtherObject>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
};
