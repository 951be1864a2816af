#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/GravityObject.h"
#include "world/core/InteractableObject.h"

// The toy car's push button: held, it drives the car along its road until the road ends, where the car stops
// with a crash puff (once per arrival).
class ToyMashineController : public InteractableObject {
public:
    engine::Ref<engine::Transform> m_Car;
    engine::Ref<engine::Transform> m_WheelL;
    engine::Ref<engine::Transform> m_WheelR;
    engine::Ref<GravityObject> m_CarGravity;
    float m_Dirrection = 1;
    float m_Speed = 3;
    float m_PressedPosition = 0.18f;
    engine::Vector3 m_InitPosition{};
    bool m_Hit = false;
    engine::Ref<engine::ParticleSystem> m_ParticleFront;
    int m_Mask = 0;

    static void Reflect(engine::Reflector<ToyMashineController>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void MoveCar();
    void CarHit();
};
