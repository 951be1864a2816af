#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A hose piece of the robot's vacuum cleaner: stays on the line from the vacuum head towards the robot's arm,
// m_Radius from the head.
class RobotVacum : public engine::MonoBehaviour {
public:
    static constexpr const char* kHeadPath = "Robot_Vacum2/Robot_Vacum";

    engine::Ref<engine::Transform> m_Arm;
    engine::Ref<engine::Transform> m_Vacum;
    float m_Radius = 0;

    static void Reflect(engine::Reflector<RobotVacum>& r);

    // m_Radius from the piece's current distance to the head.
    void CalcRadius();

protected:
    void Start() override;
    void LateUpdate() override;
};
