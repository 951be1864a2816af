#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "world/characters/Snapper.h"

// A tool that fits the medical kit: turned to m_RotateOffset inside, back to its starting pose when taken out.
class InMedKitPosition : public Snapper {
public:
    engine::Vector3 m_InitRotation{};  // local Euler angles at start
    engine::Vector3 m_RotateOffset{};  // local Euler angles inside a container

    static void Reflect(engine::Reflector<InMedKitPosition>& r) {
        r.Base<Snapper>();
        r.Field("m_InitRotation", &InMedKitPosition::m_InitRotation);
        r.Field("m_RotateOffset", &InMedKitPosition::m_RotateOffset);
    }

    void OnSceneStart() override {
        Snapper::OnSceneStart();
        m_InitRotation = GetTransform()->GetLocalEulerAngles();
    }
    void OnReleased(SnapperHolder* sh) override {
        Snapper::OnReleased(sh);
        GetTransform()->SetLocalEulerAngles(m_InitRotation);
    }
};
