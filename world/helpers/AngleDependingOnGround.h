#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/core/GravityObject.h"
#include "world/helpers/GroundTypeAndRotation.h"

#include <vector>

class MountRefactor;

// A falling object whose tilt and bottom depend on the kind of ground under it (a note lying flat on a table,
// upright in a till), chosen by the ground's layer from a table whose last matching entry wins.
class AngleDependingOnGround : public GravityObject {
public:
    engine::Ref<MountRefactor> m_Mount;
    engine::Vector3 m_TargetAngle{};
    engine::Vector3 m_TargetCenter{};
    float m_TargetWidth = 0;
    std::vector<GroundTypeAndRotation> m_Rotations;

    static constexpr float kDegreesPerSecond = 300.0f;
    static constexpr float kBottomSpeed = 2.0f;

    static void Reflect(engine::Reflector<AngleDependingOnGround>& r);

    // Targets from the ground 100 units below the bottom centre (layers of m_Mask); unchanged when the ray meets
    // nothing or no entry matches.
    void CalculateRotation();

    void OnSceneStart() override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;

protected:
    // Turns toward the target angle at 300 degrees a second and moves the bottom toward its targets at 2 a
    // second, unless mounted or holding a patient in its slot.
    void Update() override;
};
