#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/characters/MountRefactor.h"
#include "world/core/GravityObject.h"

// The cart of the breath mask and the heart-rate clip: kept within reach of both tether points, and on its
// floor while either is worn.
class ShockMaskPulseDevice : public GravityObject {
public:
    engine::Ref<MountRefactor> m_BreathMask;
    engine::Ref<MountRefactor> m_HeartBeatClip;
    // The second tether point.
    engine::Ref<engine::Transform> m_CenterObj2;

    static void Reflect(engine::Reflector<ShockMaskPulseDevice>& r);

    void ActionDown(engine::Vector3 mousePosition) override;
    // Within m_Radius of m_CenterObj, then of m_CenterObj2 (in the plane); v when not limited.
    engine::Vector3 GetRadiusLimitPosition(engine::Vector3 v) override;
};
