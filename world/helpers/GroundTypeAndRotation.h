#pragma once

#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

// One kind of ground under an AngleDependingOnGround: the ground layers it applies to and the pose and bottom
// to take there.
struct GroundTypeAndRotation {
    int m_Mask = 0;
    engine::Vector3 m_Angle{};
    engine::Vector3 m_GroundCenter{};
    float m_GroundWidth = 0;

    static void Reflect(engine::Reflector<GroundTypeAndRotation>& r) {
        r.Field("m_Mask", &GroundTypeAndRotation::m_Mask);
        r.Field("m_Angle", &GroundTypeAndRotation::m_Angle);
        r.Field("m_GroundCenter", &GroundTypeAndRotation::m_GroundCenter);
        r.Field("m_GroundWidth", &GroundTypeAndRotation::m_GroundWidth);
    }
};
