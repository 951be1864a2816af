#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "world/characters/ClothesSnapper.h"

// The full-body cast: worn, its five pieces go onto the wearer's head, hands and feet, the recorded shoes hide
// and a broken arm or leg is cured; taken off, everything goes back.
class CastClothesSnapper : public ClothesSnapper {
public:
    engine::Ref<engine::Transform> m_Head, m_LeftHand, m_RightHand, m_LeftFoot, m_RightFoot;
    engine::Vector3 m_HeadPos{}, m_LeftHandPos{}, m_RightHandPos{}, m_LeftFootPos{}, m_RightFootPos{};
    engine::Vector3 m_HeadRot{}, m_LeftHandRot{}, m_RightHandRot{}, m_LeftFootRot{}, m_RightFootRot{};

    static void Reflect(engine::Reflector<CastClothesSnapper>& r);

    // The pieces under the parts holder and their first local placements.
    void OnSceneStart() override;
    // A wearer without a rig path keeps that piece where it is.
    void OnClothesApplied(Character* c) override;
    void OnClothesRemoved(Character* c) override;
};
