/*
 * Turns the phases of a touch into calls on partner callbacks: press, hold, release and click each
 * look up one table and fire at most one callback from it. The tables live on the object's first
 * interactable, so several such components on one object share a single set, while the pressed and
 * interaction flags are written to all of them. A press has to come before its release, because
 * the click rule measures from the time the press stored. GetClosestEvent makes the choice for all
 * four phases.
 */
#include "world/core/InteractableObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "world/core/GravityObject.h"

#include <cmath>
#include <limits>

using namespace engine;

void InteractableObject::Reflect(Reflector<InteractableObject>& r) {
    r.Base<OrderedObject>();
    r.Field("m_IsHolding", &InteractableObject::m_IsHolding);
    r.Field("m_CanInteract", &InteractableObject::m_CanInteract);
    r.Method("EnableInteraction", &InteractableObject::EnableInteraction);
}

GravityObject* InteractableObject::m_GravityObject() {
    if (!m_GravityObj) m_GravityObj = GetComponent<GravityObject>();
    return m_GravityObj.Get();
}

void InteractableObject::m_GravityObject(GravityObject* value) { m_GravityObj = value; }

// m_PressedTime is set on this component alone, whereas SetPressed reaches its siblings too, so
// each component measures its click from its own ActionDown.
void InteractableObject::ActionDown(Vector3) {
    if (!m_CanInteract) return;
    SetPressed(true);
    m_PressedTime = Time::GetTime();
    if (PartnerTable* t = Table(ActionType::Down)) Fire(GetClosestEvent(*t, true, false));
}

void InteractableObject::ActionUp(Vector3 mousePosition) {
    if (!m_CanInteract) return;
    SetPressed(false);
    // The click comes before the Up callback, and the Up table is searched afterwards, so whatever
    // the click callback adds, removes or moves already counts there. CanClick is virtual: a
    // subclass can tighten the rule without touching this order.
    if (CanClick()) ActionClick(mousePosition);
    if (PartnerTable* t = Table(ActionType::Up)) Fire(GetClosestEvent(*t, false, true));
}

void InteractableObject::ActionStay(Vector3) {
    if (!m_CanInteract) return;
    if (PartnerTable* t = Table(ActionType::Hold)) Fire(GetClosestEvent(*t, false, false));
}

void InteractableObject::ActionClick(Vector3) {
    if (!m_CanInteract) return;
    if (PartnerTable* t = Table(ActionType::Click)) Fire(GetClosestEvent(*t, false, false));
}

// Pressed at 10.0 and released at 10.25 is a click; released at 10.5 it is not.
bool InteractableObject::CanClick() { return Time::GetTime() - m_PressedTime < 0.3f; }

InteractableObject* InteractableObject::FirstInteractable() {
    // First in component order: GetComponent would prefer an exact type match.
    auto all = GetComponents<InteractableObject>();
    // The fallback to this keeps the result non-null, so Table can dereference it unchecked.
    return all.empty() ? this : all.front();
}

InteractableObject::PartnerTable* InteractableObject::Table(ActionType type) {
    InteractableObject* first = FirstInteractable();
    switch (type) {
        case ActionType::Down: return &first->m_ExtraDownEvent;
        case ActionType::Up: return &first->m_ExtraUpEvent;
        case ActionType::Click: return &first->m_ExtraClickEvent;
        case ActionType::Hold: return &first->m_ExtraHoldEvent;
    }
    // Reached only by a value cast from outside the enum; callers test for null and then do
    // nothing.
    return nullptr;
}

void InteractableObject::AddEvent(ActionType type, GameObject* g, ActionDelegate del, float distance) {
    PartnerTable* t = Table(type);
    if (!t || !g) return;
    // A second registration is dropped, callback and distance included. To replace a partner's
    // callback, call RemoveEvent first.
    if (IsKeyExists(type, g)) return;
    t->emplace_back(Ref<GameObject>(g), ActionAndDistance{std::move(del), distance});
}

void InteractableObject::RemoveEvent(ActionType type, GameObject* g) {
    PartnerTable* t = Table(type);
    if (!t) return;
    Ref<GameObject> key(g);
    std::erase_if(*t, [&](const auto& e) { return e.first == key; });
}

bool InteractableObject::IsKeyExists(ActionType type, GameObject* g) {
    PartnerTable* t = Table(type);
    if (!t || !g) return false;
    Ref<GameObject> key(g);
    for (const auto& e : *t)
        if (e.first == key) return true;
    return false;
}

void InteractableObject::RemoveAllEvents(ActionType type) {
    if (PartnerTable* t = Table(type)) t->clear();
}

void InteractableObject::RemoveAllEvents() {
    for (ActionType type : {ActionType::Down, ActionType::Up, ActionType::Click, ActionType::Hold})
        RemoveAllEvents(type);
}

void InteractableObject::EnableInteraction(bool value) {
    for (InteractableObject* o : GetComponents<InteractableObject>()) o->m_CanInteract = value;
    // Switching the colliders as well as the flag matters for 2D casts, which can then no longer
    // meet the object through them.
    for (Collider2D* c : GetComponents<Collider2D>()) c->SetEnabled(value);
}

void InteractableObject::SetPressed(bool value) {
    for (InteractableObject* o : GetComponents<InteractableObject>()) o->m_Pressed = value;
}

// Keeps the best candidate so far in a single pass. The range test uses x and y only, the ranking
// uses full 3D distance, so a partner far away in depth can be in range and still lose to one
// nearer in z.
ActionDelegate InteractableObject::GetClosestEvent(const PartnerTable& table, bool ignoreDistance, bool useRaycast) {
    if (table.empty()) return {};
    const Vector3 me = GetTransform()->GetPosition();
    const ActionAndDistance* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [partner, action] : table) {
        GameObject* g = partner.Get();
        if (!g) continue;
        Vector3 other = g->GetTransform()->GetPosition();
        float dx = other.x - me.x, dy = other.y - me.y;
        // The limit is exclusive: a partner offset by (3, 4, 10) is 5 away here, so m_Distance 5
        // rejects it and 6 accepts it, after which it ranks by its 3D distance of about 11.2.
        if (!ignoreDistance && !(std::sqrt(dx * dx + dy * dy) < action.m_Distance)) continue;
        float d = Vector3::Distance(me, other);
        if (useRaycast) {
            RaycastHit hit;
            // A 3D ray runs from this object to the partner and no further. If it meets something
            // else first, the partner is dropped; if it meets nothing, the partner is judged by
            // distance alone below.
            if (Physics::Raycast(me, other - me, hit, d)) {
                Transform* hitT = hit.transform.Get();
                std::string hitName = hitT ? hitT->GetGameObject()->GetName() : std::string();
                Debug::Log("GO " + GetGameObject()->GetName() + " TARGET " + g->GetName() + " HIT " + hitName);
                if (!(hitT && hitT->GetGameObject() == g && d < bestDistance)) continue;
                best = &action;
                bestDistance = d;
                continue;
            }
        }
        if (d < bestDistance) {
            best = &action;
            bestDistance = d;
        }
    }
    // The callback is returned as a copy, so it may remove itself or clear the table while it
    // runs.
    return best ? best->m_Action : ActionDelegate{};
}
