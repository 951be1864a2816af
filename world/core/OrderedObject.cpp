/*
 * Derives an object's depth from its place on a floor, a rectangle taken from the camera
 * controller. The floor under a point is searched and stored, the point is clamped so that the
 * collider fits, and its relative place on the floor becomes z. OrderObject applies the result to
 * the transform, while GetOrderedPosition returns it but may still change the stored floor. That
 * floor index is shared by all ordered components of the object.
 */
#include "world/core/OrderedObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/ObjectBottom.h"

using namespace engine;

// Each step in the layer's value lowers the base by 5, so a value of 2 gives -10; Elevator is the
// exception.
float ZLayerBase(ZLayer layer) { return layer == ZLayer::Elevator ? 45.0f : -5.0f * float(int(layer)); }

namespace floors {

// Right and top edges are excluded, so a point on the edge shared by two adjoining floors belongs
// to one of them only.
bool Contains(const Rect& r, float x, float y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

int LastContaining(const std::vector<Rect>& rects, float x, float y) {
    int found = -1;
    // There is no early exit: where floors overlap, the later one in the list wins.
    for (size_t i = 0; i < rects.size(); ++i)
        if (Contains(rects[i], x, y)) found = int(i);
    return found;
}

std::pair<Vector3, Vector3> Corners(const std::vector<Rect>& rects, int floor, const std::string& name,
                                    const std::string& className) {
    // The -1 of a failed search ends here as well. The line is logged before the throw, so those
    // who catch OrderError can stay silent.
    if (floor < 0 || size_t(floor) >= rects.size()) {
        std::string line = name + " (" + className + ") order";
        Debug::LogError(line);
        throw OrderError(line);
    }
    const Rect& r = rects[size_t(floor)];
    return {Vector3{r.x, r.y, 0}, Vector3{r.x + r.width, r.y + r.height, 0}};
}

}  // namespace floors

void OrderedObject::Reflect(Reflector<OrderedObject>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_PFloor", &OrderedObject::m_PFloor);
    r.Field("m_CanOrder", &OrderedObject::m_CanOrder);
    r.Field("m_DontUseGravityOnStart", &OrderedObject::m_DontUseGravityOnStart);
}

CameraControll* OrderedObject::m_CameraControll() {
    // Nothing is stored while there is no App, so the lookup is repeated on later calls until it
    // succeeds.
    if (!m_PrivateCameraControll)
        if (App* app = App::_Instance.Get()) m_PrivateCameraControll = app->m_Camera;
    return m_PrivateCameraControll.Get();
}

void OrderedObject::m_CameraControll(CameraControll* value) { m_PrivateCameraControll = value; }

ObjectBottom* OrderedObject::m_Bottom() {
    if (!m_PrivateBottom) m_PrivateBottom = GetComponent<ObjectBottom>();
    return m_PrivateBottom.Get();
}

void OrderedObject::m_Bottom(ObjectBottom* value) { m_PrivateBottom = value; }

const std::vector<Rect>* OrderedObject::FloorRects() {
    CameraControll* cam = m_CameraControll();
    return cam ? &cam->m_FloorRects : nullptr;
}

void OrderedObject::OnSceneStart() {
    FindFloor(GetTransform()->GetPosition());
    m_CameraControll();
    m_Bottom();
    if (m_CanOrder && m_DontUseGravityOnStart) OrderObject(ZLayer::Idle);
}

int OrderedObject::m_Floor() {
    // A floor found by the search below is returned but not stored; storing is left to FindFloor.
    if (m_PFloor != -1) return m_PFloor;
    Vector3 p = GetTransform()->GetPosition();
    return GetFloor(p);
}

void OrderedObject::m_Floor(int value) {
    for (OrderedObject* o : GetComponents<OrderedObject>()) o->m_PFloor = value;
}

void OrderedObject::FindFloor(Vector3 position) {
    int f = GetFloor(position);
    // A point outside every floor leaves the stored floor alone, so an object moved off its floor
    // is later clamped back onto it.
    if (f != -1) m_Floor(f);
}

int OrderedObject::GetFloor(Vector3 position) {
    const std::vector<Rect>* rects = FloorRects();
    return rects ? floors::LastContaining(*rects, position.x, position.y) : -1;
}

std::pair<Vector3, Vector3> OrderedObject::GetCorners(Vector3, int floor) {
    // Stands in when there is no camera controller: with no floors in the list, Corners takes its
    // error path instead of a null pointer being read.
    static const std::vector<Rect> none;
    const std::vector<Rect>* rects = FloorRects();
    return floors::Corners(rects ? *rects : none, floor, GetName(), GetTypeName());
}

Vector3 OrderedObject::GetOrderedPosition(Vector3 v, ZLayer layer, int) {
    // Must come before m_Floor(), so that the corners belong to the floor under v and not to the
    // one the object was on. The integer argument is ignored.
    FindFloor(v);
    int f = m_Floor();
    auto corners = GetCorners(v, f);
    const Vector3 c0 = corners.first, c1 = corners.second;
    Vector3 p = LimitColliderBounds(v, corners);
    ObjectBottom* bottom = m_Bottom();
    Vector3 b = bottom ? bottom->m_Center : Vector3{};
    float fx = (p.x + b.x - c0.x) / (c1.x - c0.x);
    float fy = (p.y + b.y - c0.y) / (c1.y - c0.y);
    // Lower and further right means a smaller z. On a floor from (0, 0) to (10, 5), a bottom
    // centre at (2, 1) gives fx 0.2 and fy 0.2, so z is the base - 8 - 2. Within the floor the
    // result stays between the base - 20 and the base.
    float z = ZLayerBase(layer) - 10.0f * (1.0f - fy) - 10.0f * fx;
    return Vector3{p.x, p.y, z};
}

Vector3 OrderedObject::LimitColliderBounds(Vector3 pos, std::pair<Vector3, Vector3> corners) {
    Collider2D* col = GetComponent<Collider2D>();
    if (!col) return pos;
    Bounds bounds = col->GetBounds();
    Vector3 c = bounds.center, e = bounds.extents;
    // Corrects for a collider that sits above or below the object's position. With its centre 0.5
    // above, extent 1 and a floor from 0 to 10, shift is -0.5 and y may run from 0.5 to 8.5, which
    // keeps the collider between 0 and 10.
    float shift = GetTransform()->GetPosition().y - c.y;
    const Vector3 c0 = corners.first, c1 = corners.second;
    float x = Mathf::Clamp(pos.x, c0.x + e.x, c1.x - e.x);
    float y = Mathf::Clamp(pos.y, c0.y + e.y + shift, c1.y - e.y + shift);
    return Vector3{x, y, pos.z};
}

// Clamps the position itself and takes no account of the collider's size.
Vector3 OrderedObject::LimitCameraBounds(Vector3 pos, std::pair<Vector3, Vector3> corners) {
    return Vector3{Mathf::Clamp(pos.x, corners.first.x, corners.second.x),
                   Mathf::Clamp(pos.y, corners.first.y, corners.second.y), pos.z};
}

// m_CanOrder is not tested here; OnSceneStart tests it before calling.
void OrderedObject::OrderObject(ZLayer layer) {
    Transform* t = GetTransform();
    Vector3 r;
    try {
        r = GetOrderedPosition(t->GetPosition(), layer, m_Floor());
    } catch (const OrderError&) {
        return;  // logged; the object keeps its position
    }
    // The ordered z takes no account of the parent, so its depth is added: -10 under a parent at
    // -3 becomes -13.
    if (Transform* parent = t->GetParent()) r.z += parent->GetPosition().z;
    t->SetPosition(r);
}

void OrderedObject::EnableOrder(bool value) {
    // Written to all ordered components because each one reads its own copy of the flag.
    for (OrderedObject* o : GetComponents<OrderedObject>()) o->m_CanOrder = value;
}
