#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"

// A draggable world object: follows the finger at its grab offset, lifts by m_PickOffset once the drag has
// really begun (after 0.3 s or 0.05 units), may be held in a box or a circle, may follow at a limited speed,
// and takes the Selected depth while dragged. A short press that barely moved stays a click.
class MovingObject : public InteractableObject {
public:
    bool m_CanDrag = true;
    bool m_CanOrderWhileDragging = true;
    bool m_CanBeHolding = true;
    engine::Vector3 m_StartDragPosition{};
    bool m_StartedOffset = false;
    bool m_LockPickPosition = false;
    engine::Vector3 m_StartDragOffset{};
    engine::Vector3 m_PickOffset{0, 0.2f, 0};
    int m_LimiterCount = 0;
    bool m_LimitRadius = false;
    engine::Ref<engine::Transform> m_CenterObj;
    float m_Radius = 0;
    bool m_LimitBorder = false;
    engine::Vector2 m_MinXY{};
    engine::Vector2 m_MaxXY{};
    // Most world units per second toward the finger; 0 follows at once.
    float m_Speed = 0;

    static void Reflect(engine::Reflector<MovingObject>& r);

    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    // The base rule and a 2D move below 0.1 since the press.
    bool CanClick() override;

    // Starts the pick-up lift once per drag (a 0.2 s tween of m_StartDragOffset).
    virtual void ProcessOffset();
    // Moves toward finger - m_StartDragOffset through the limits and the speed.
    virtual void ProcessMovement(engine::Vector3 mousePosition);
    // Inside the circle of m_Radius around m_CenterObj while limited; a missing centre leaves v unchanged.
    virtual engine::Vector3 GetRadiusLimitPosition(engine::Vector3 v);

    // x and y clamped into the box when m_LimitBorder; z kept.
    engine::Vector3 GetBoarderLimitPosition(engine::Vector3 v);
    // The depth rule on the floor m_Floor (not searched again); the parent's z is not added. Throws
    // OrderError (after logging) when the object has no floor.
    engine::Vector3 GetOrdered(engine::Vector3 v, ZLayer layer, int floor);
    bool IsLimited() const { return m_LimiterCount > 0; }
    // One radius-limit request (true) or its withdrawal (false).
    void LimitRadius(bool value);

protected:
    // The world point the main camera maps the screen point to; the point itself without a main camera.
    static engine::Vector3 ScreenToWorld(engine::Vector3 screen);
};
