#pragma once

#include "engine/core/Ref.h"
#include "world/characters/LimitedPositionMount.h"

class Robot;

// A breath mask on a hose, in the ambulance and at the end of the robot's air-mask arm; on the robot's mask the
// robot may not change floor while the mask is on a patient.
class BreathMaskCar : public LimitedPositionMount {
public:
    engine::Ref<Robot> m_Robot;

    static void Reflect(engine::Reflector<BreathMaskCar>& r);

    void ResetVisual(CharacterTrigger* ct) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;
};
