#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

// The bottom of an ordered object: its centre as an offset from the object's position, and its width. The
// side points lie along the world x axis whatever the object's rotation.
class ObjectBottom : public engine::MonoBehaviour {
public:
    engine::Vector3 m_Center{};
    float m_Width = 0.5f;

    static void Reflect(engine::Reflector<ObjectBottom>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Center", &ObjectBottom::m_Center);
        r.Field("m_Width", &ObjectBottom::m_Width);
    }

    engine::Vector3 GetCenterPoint() const;
    engine::Vector3 GetLeftSidePoint() const;
    engine::Vector3 GetRightSidePoint() const;
    // 0 left, 1 centre, 2 right; (0, 0, 0) for any other index.
    engine::Vector3 GetPointByIndex(int i) const;
};
