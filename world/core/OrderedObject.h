#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class CameraControll;
class ObjectBottom;

// Depth bands: a dragged object (Selected) is drawn in front of resting ones.
enum class ZLayer { Idle = 0, Selected = 1, ForeGround = 2, Elevator = 3 };

// Base depth of a band: 45 for Elevator, -5 x value for the others.
float ZLayerBase(ZLayer layer);

// Ordering asked for an object without a floor; the error line has been logged already.
class OrderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace floors {
// x >= rect x, x < rect x + width, y >= rect y, y < rect y + height.
bool Contains(const engine::Rect& rect, float x, float y);
// The last rectangle holding the point, or -1.
int LastContaining(const std::vector<engine::Rect>& rects, float x, float y);
// Corners c0 and c1 of floor `floor`; logs "<name> (<Class>) order" as an error and throws OrderError
// when there is no such floor.
std::pair<engine::Vector3, engine::Vector3> Corners(const std::vector<engine::Rect>& rects, int floor,
                                                    const std::string& name, const std::string& className);
}  // namespace floors

// Every world object: knows its floor and takes its depth from where its bottom stands in the floor's
// rectangle (lower and further right is nearer, smaller z).
class OrderedObject : public engine::MonoBehaviour {
public:
    int m_PFloor = -1;
    bool m_CanOrder = true;
    bool m_DontUseGravityOnStart = true;
    std::vector<engine::Vector3> m_Corners = std::vector<engine::Vector3>(2);
    engine::Ref<CameraControll> m_PrivateCameraControll;
    engine::Ref<ObjectBottom> m_PrivateBottom;

    static void Reflect(engine::Reflector<OrderedObject>& r);

    // The root's camera controller (App::_Instance->m_Camera), cached on first use; null without a root.
    CameraControll* m_CameraControll();
    void m_CameraControll(CameraControll* value);
    // The object's ObjectBottom, cached on first use; null when it has none.
    ObjectBottom* m_Bottom();
    void m_Bottom(ObjectBottom* value);

    // First frame: finds the floor, caches, and orders Idle unless the object falls at start.
    virtual void OnSceneStart();
    // Ordered position for `v`; the floor is found again from v (the argument is unused). Throws OrderError
    // (after logging) when v lies on no floor.
    virtual engine::Vector3 GetOrderedPosition(engine::Vector3 v, ZLayer layer, int floor);
    // The preset floor, else the last floor rectangle holding the position, else -1.
    virtual int m_Floor();
    // Writes the floor to every OrderedObject of the object.
    virtual void m_Floor(int value);

    // Moves the object to its ordered position (parent's world z added); an object without a floor logs and
    // keeps its position.
    void OrderObject(ZLayer layer);
    void EnableOrder(bool value);
    // Writes the last floor holding (x, y); writes nothing when none does.
    void FindFloor(engine::Vector3 position);
    int GetFloor(engine::Vector3 position);
    std::pair<engine::Vector3, engine::Vector3> GetCorners(engine::Vector3 position, int floor);
    // Keeps the 2D collider's box inside the corners vertically and its half width from the sides; an object
    // without a collider gets pos back.
    engine::Vector3 LimitColliderBounds(engine::Vector3 pos, std::pair<engine::Vector3, engine::Vector3> corners);
    engine::Vector3 LimitCameraBounds(engine::Vector3 pos, std::pair<engine::Vector3, engine::Vector3> corners);

protected:
    void Start() override { OnSceneStart(); }

private:
    const std::vector<engine::Rect>* FloorRects();
};
