/*
 * Computes clamped positions and depths from the camera controller's floor rectangles, which Init
 * must have made reachable.
 */
#include "world/core/Zorder.h"

#include "engine/core/Mathf.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"

using namespace engine;

void Zorder::Reflect(Reflector<Zorder>& r) {
    r.Base<MainComponent>();
    r.Field("m_CameraControll", &Zorder::m_CameraControll);
}

void Zorder::Init() {
    if (App* app = App::_Instance.Get()) m_CameraControll = app->m_Camera;
}

std::pair<Vector3, Vector3> Zorder::GetCorners(Vector3, int floor) {
    // Without a camera the empty list leads to the same logged OrderError as an unknown floor.
    static const std::vector<Rect> none;
    CameraControll* cam = m_CameraControll.Get();
    return floors::Corners(cam ? cam->m_FloorRects : none, floor, GetName(), GetTypeName());
}

Vector3 Zorder::GetOrderedPosition(Vector3 v, ZLayer layer, int floor) {
    auto [c0, c1] = GetCorners(v, floor);
    float x = Mathf::Clamp(v.x, c0.x, c1.x);
    float y = Mathf::Clamp(v.y, c0.y, c1.y);
    float fx = (x - c0.x) / (c1.x - c0.x);
    float fy = (y - c0.y) / (c1.y - c0.y);
    // On a floor from (0, 0) to (20, 10), Idle at (5, 5) gives fx 0.25, fy 0.5 and z = 0 - 5 - 3 =
    // -8.
    return Vector3{x, y, ZLayerBase(layer) - 10.0f * (1.0f - fy) - 4.0f * (1.0f - fx)};
}
