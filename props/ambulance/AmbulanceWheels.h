#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// A wheel that turns by m_Speed degrees per world unit of sideways travel, the same way either way.
class AmbulanceWheels : public engine::MonoBehaviour {
public:
    float m_Speed = 1;
    float m_Delta = 0;
    float m_LastX = 0;

    static void Reflect(engine::Reflector<AmbulanceWheels>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Speed", &AmbulanceWheels::m_Speed);
    }

protected:
    void Start() override;
    void Update() override;
};
