#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Rect.h"
#include "props/diagnostics/XRaySnapper.h"

#include <memory>

// The dentist chair's patient slot: an X-ray table whose patient sits on the moving seat ("Chair_Main"),
// takes the backrest's tilt and a collider of the seat's shape.
class DentistChairSnapper : public XRaySnapper {
public:
    engine::Ref<engine::Transform> m_MovingPart;  // "Chair_Main"
    engine::Rect m_ColliderSettings{};            // offset x, offset y, width, height
    engine::Rect m_InitColliderSettings{};
    bool m_ChangeTexture = false;
    std::shared_ptr<engine::Texture2D> m_Organs;
    std::shared_ptr<engine::Texture2D> m_Baby;
    std::shared_ptr<engine::Material> m_BodyMaterial;

    static void Reflect(engine::Reflector<DentistChairSnapper>& r);

    // A patient preset in the scene sits with the tilt 0.5.
    void OnSceneStart() override;
    // Always a 0.4 s glide onto the seat; the patient sits under "Chair_Main" at once.
    void MoveToHolder(engine::GameObject* g, engine::Vector3 offset, bool fast) override;
    void OnSnapped(Snapper* g) override;
    // The patient's own collider back.
    void OnReleased(Snapper* g) override;
};
