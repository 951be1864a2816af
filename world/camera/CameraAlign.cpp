/*
 * Start records the object's own position and the main camera's transform. Update then copies the
 * camera's x, y or both plus an offset into m_Position, clamps x and writes the result back. An
 * axis that m_AllignType does not select keeps its value from Start, apart from the clamp on x, so
 * moving the transform from elsewhere is overwritten while alignment runs.
 */
#include "world/camera/CameraAlign.h"

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"

using namespace engine;

namespace {
CameraControll* WorldCamera() {
    App* app = App::_Instance.Get();
    return app ? app->m_Camera.Get() : nullptr;
}
}  // namespace

void CameraAlign::Reflect(Reflector<CameraAlign>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_OffsetX", &CameraAlign::m_OffsetX);
    r.Field("m_OffsetY", &CameraAlign::m_OffsetY);
    r.Field("m_AllignType", &CameraAlign::m_AllignType);
}

void CameraAlign::Start() {
    m_Transform = GetTransform();
    m_Position = GetTransform()->GetPosition();
    if (Camera* main = Camera::GetMain()) m_Camera = main->GetTransform();
}

void CameraAlign::Allign() {
    Camera* main = Camera::GetMain();
    if (!main) return;
    // Start may have run before a main camera existed, so the transform is picked up here later.
    if (!m_Camera) m_Camera = main->GetTransform();
    CameraControll* world = WorldCamera();
    if (world && !world->m_EnabledMovement) return;
    Vector3 c = m_Camera->GetPosition();
    if (m_AllignType == AllignType::Y || m_AllignType == AllignType::All) m_Position.y = c.y + m_OffsetY;
    if (m_AllignType == AllignType::X || m_AllignType == AllignType::All) m_Position.x = c.x + m_OffsetX;
    ClampPosition(m_Position);
    GetTransform()->SetPosition(m_Position);
}

void CameraAlign::ClampPosition(Vector3& pos) {
    CameraControll* world = WorldCamera();
    if (!world) return;
    Rect r = world->GetCurrentFloorRect();
    pos.x = Mathf::Clamp(pos.x, r.x, r.x + r.width);
}
