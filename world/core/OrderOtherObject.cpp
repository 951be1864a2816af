/*
 * Lends this object's depth to another for the length of a hold. The press stores the other's
 * position, each held frame copies the z across, and the release restores z alone, so movement in
 * x and y during the hold survives.
 */
#include "world/core/OrderOtherObject.h"

#include "engine/core/Transform.h"

using namespace engine;

void OrderOtherObject::Reflect(Reflector<OrderOtherObject>& r) {
    r.Base<InteractableObject>();
    r.Field("m_ObjectToOrder", &OrderOtherObject::m_ObjectToOrder);
    r.Field("m_Line", &OrderOtherObject::m_Line);
}

void OrderOtherObject::OnSceneStart() {
    InteractableObject::OnSceneStart();
    if (GameObject* o = m_ObjectToOrder.Get()) m_InitPosition = o->GetTransform()->GetPosition();
}

void OrderOtherObject::ActionDown(Vector3 mousePosition) {
    // Read before the base call, whose Down callback could already move the other object.
    if (GameObject* o = m_ObjectToOrder.Get()) m_InitPosition = o->GetTransform()->GetPosition();
    InteractableObject::ActionDown(mousePosition);
}

void OrderOtherObject::ActionStay(Vector3 mousePosition) {
    // The base call goes first, so a depth change made by a Hold callback is copied in the same
    // frame.
    InteractableObject::ActionStay(mousePosition);
    if (GameObject* o = m_ObjectToOrder.Get()) {
        Vector3 p = o->GetTransform()->GetPosition();
        o->GetTransform()->SetPosition(Vector3{p.x, p.y, GetTransform()->GetPosition().z});
    }
}

void OrderOtherObject::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    if (GameObject* o = m_ObjectToOrder.Get()) {
        Vector3 p = o->GetTransform()->GetPosition();
        o->GetTransform()->SetPosition(Vector3{p.x, p.y, m_InitPosition.z});
    }
}
