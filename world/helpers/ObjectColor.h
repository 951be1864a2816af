#pragma once

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// Pure data: the crumb colour of a food or toothbrush object.
class ObjectColor : public engine::MonoBehaviour {
public:
    engine::Color m_Color{1, 1, 1, 1};

    static void Reflect(engine::Reflector<ObjectColor>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Color", &ObjectColor::m_Color);
    }
};
