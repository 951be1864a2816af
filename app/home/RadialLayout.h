#pragma once
#include "engine/core/MonoBehaviour.h"

// Places its children on an arc: child k at (cos a × fDistance, sin a × fDistance, 0) with pivot and anchors
// at the centre, where a = StartAngle + k × (MaxAngle − MinAngle) / (children − 1), degrees.
class RadialLayout : public engine::MonoBehaviour {
public:
    float fDistance = 100.0f;
    float MinAngle = 0.0f;
    float MaxAngle = 360.0f;
    float StartAngle = 0.0f;

    static void Reflect(engine::Reflector<RadialLayout>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("fDistance", &RadialLayout::fDistance);
        r.Field("MinAngle", &RadialLayout::MinAngle);
        r.Field("MaxAngle", &RadialLayout::MaxAngle);
        r.Field("StartAngle", &RadialLayout::StartAngle);
    }

    // Lays the children out now; nothing without children.
    void CalculateRadial();

protected:
    void LateUpdate() override { CalculateRadial(); }
};
