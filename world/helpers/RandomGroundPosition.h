#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

// An area in which props draw random landing points.
class RandomGroundPosition : public engine::MonoBehaviour {
public:
    engine::Vector3 m_Center{};
    float m_Height = 0.5f;
    float m_Width = 0;

    static void Reflect(engine::Reflector<RandomGroundPosition>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Center", &RandomGroundPosition::m_Center);
        r.Field("m_Height", &RandomGroundPosition::m_Height);
        r.Field("m_Width", &RandomGroundPosition::m_Width);
    }

    // Uniform in the area's height (both ends possible).
    float GetRandomHeight();
    // The same, the upper end lowered to hitpointY when that is smaller.
    float GetRandomHeight(float hitpointY);
    // Uniform in the area's width.
    float GetRandomWidth();
};
