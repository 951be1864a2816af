#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

// A pose inside a bag, kept as scene data; nothing reads it.
class InBagPosition : public engine::MonoBehaviour {
public:
    engine::Vector3 m_Position{};
    engine::Vector3 m_Rotation{};

    static void Reflect(engine::Reflector<InBagPosition>& r) {
        r.Field("m_Position", &InBagPosition::m_Position);
        r.Field("m_Rotation", &InBagPosition::m_Rotation);
    }
};
