#pragma once

// Scene components that move, turn or scale an object by a fixed rule.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

// A pillow on the line from A to B, sitting at B.
class PillowRotation : public engine::MonoBehaviour {
public:
    engine::Vector3 m_Offset{};
    engine::Vector3 m_InitPosition{};
    engine::Ref<engine::Transform> m_PointA;
    engine::Ref<engine::Transform> m_PointB;
    static void Reflect(engine::Reflector<PillowRotation>& r);

protected:
    void Start() override;
    void Update() override;
};

// Turns its world angles at the given speeds (degrees per second).
class Rotate : public engine::MonoBehaviour {
public:
    engine::Vector3 m_Angle{};
    float m_SpeedY = 50;
    float m_SpeedX = 0;
    float m_SpeedZ = 0;
    static void Reflect(engine::Reflector<Rotate>& r);

protected:
    void Start() override;
    void Update() override;
};

// Turns about its own z axis at m_Speed degrees per second.
class RotatingElement : public engine::MonoBehaviour {
public:
    float m_Speed = 0;
    static void Reflect(engine::Reflector<RotatingElement>& r);

protected:
    void Update() override;
};

// Shrinks as its facing turns away from the camera's: full size up to 2 degrees, 1/90 at 180.
class ScaleByAngle : public engine::MonoBehaviour {
public:
    float m_Offset = 0;
    static void Reflect(engine::Reflector<ScaleByAngle>& r);

protected:
    void Start() override;
    void Update() override;
};

// Grows or shrinks toward a uniform scale at m_Speed a second.
class ScaleTarget : public engine::MonoBehaviour {
public:
    float m_Target = 1;
    float m_Speed = 0;
    static void Reflect(engine::Reflector<ScaleTarget>& r);

protected:
    void Update() override;
};

// Keeps its first local position against animations and parents.
class FreezeLocalPos : public engine::MonoBehaviour {
public:
    engine::Vector3 m_inPos{};
    static void Reflect(engine::Reflector<FreezeLocalPos>& r);

protected:
    void Start() override;
    void LateUpdate() override;
};

// Keeps its forward axis on a target.
class LookAt : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> m_Target;
    static void Reflect(engine::Reflector<LookAt>& r);

protected:
    void Update() override;
};

// Runs its animator at a random speed from 0.7 to 1.3, so copies of one animation run out of step.
class AnimatorRandomSpeed : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<AnimatorRandomSpeed>& r);

protected:
    void Start() override;
};
