#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/core/OrderedObject.h"

#include <functional>
#include <utility>
#include <vector>

class GravityObject;

enum class ActionType { Down = 0, Up = 1, Click = 2, Hold = 3 };

using ActionDelegate = std::function<void()>;

// A partner's callback and the largest 2D distance between the two objects at which it may fire.
struct ActionAndDistance {
    ActionDelegate m_Action;
    float m_Distance = 0;
};

// Base of every touchable world object: pressed state, click rule and the partner tables through which other
// objects (holders, receivers) react when this one is pressed, held, released or clicked.
class InteractableObject : public OrderedObject {
public:
    // Partners in order of registration; a partner appears at most once per table.
    using PartnerTable = std::vector<std::pair<engine::Ref<engine::GameObject>, ActionAndDistance>>;

    engine::Ref<GravityObject> m_GravityObj;
    bool m_IsHolding = false;
    bool m_CanInteract = true;
    bool m_Pressed = false;
    float m_PressedTime = 0;
    PartnerTable m_ExtraDownEvent;
    PartnerTable m_ExtraUpEvent;
    PartnerTable m_ExtraClickEvent;
    PartnerTable m_ExtraHoldEvent;

    static void Reflect(engine::Reflector<InteractableObject>& r);

    // The object's GravityObject, looked up again once the cached one is gone; null when it has none.
    GravityObject* m_GravityObject();
    void m_GravityObject(GravityObject* value);

    // Press: pressed, time noted, the nearest Down partner fires whatever its distance.
    virtual void ActionDown(engine::Vector3 mousePosition);
    // Release: not pressed, a click when CanClick, then the nearest Up partner within its distance.
    virtual void ActionUp(engine::Vector3 mousePosition);
    // Held: the nearest Hold partner within its distance.
    virtual void ActionStay(engine::Vector3 mousePosition);
    // The nearest Click partner within its distance.
    virtual void ActionClick(engine::Vector3 mousePosition);
    // Less than 0.3 s of game time since the press.
    virtual bool CanClick();

    // Registers on the object's first InteractableObject; a partner already in that table keeps its first
    // registration. A null partner is ignored.
    void AddEvent(ActionType type, engine::GameObject* g, ActionDelegate del, float distance);
    void RemoveEvent(ActionType type, engine::GameObject* g);
    bool IsKeyExists(ActionType type, engine::GameObject* g);
    // A type above 3 does nothing.
    void RemoveAllEvents(ActionType type);
    void RemoveAllEvents();
    // m_CanInteract on every interactable of the object, and every 2D collider of it on or off.
    void EnableInteraction(bool value);
    // m_Pressed on every interactable of the object.
    void SetPressed(bool value);
    // The nearest candidate's action, or null. Candidates lie within their distance in x and y (all of them
    // with ignoreDistance); the best is the nearest in 3D, ties keep the earlier. Destroyed partners are
    // skipped.
    ActionDelegate GetClosestEvent(const PartnerTable& table, bool ignoreDistance, bool useRaycast);

protected:
    // The table of `type` on the object's first interactable; null for an unknown type.
    PartnerTable* Table(ActionType type);
    InteractableObject* FirstInteractable();
    static void Fire(const ActionDelegate& action) {
        if (action) action();
    }
};
