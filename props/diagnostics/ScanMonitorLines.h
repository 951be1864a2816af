#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

// A monitor's moving line: every frame placed between m_MinPos and m_MaxPos and turned, from two values the
// scene's animation drives, each with a phase and wrapped into [0, 1).
class ScanMonitorLines : public engine::MonoBehaviour {
public:
    float m_Value = 0;
    float m_StartingValue = 0;
    float m_ClampedValue = 0;
    float m_RotateValue = 0;
    float m_RotateStartingValue = 0;
    float m_RotateClampedValue = 0;
    engine::Vector3 m_MaxPos{};
    engine::Vector3 m_MinPos{};

    static void Reflect(engine::Reflector<ScanMonitorLines>& r);

    // Places and turns the line from the current values.
    void Apply();

protected:
    void Update() override { Apply(); }
};
