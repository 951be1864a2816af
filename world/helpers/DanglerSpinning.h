#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "world/core/InteractableObject.h"

// A hanging toy that spins with a swipe (at most m_MaxSpeed) and after release runs down to a slow turn (1) in
// the last swipe's direction.
class DanglerSpinning : public InteractableObject {
public:
    float m_CurrentSpeed = 0;
    float m_TargetSpeed = 0;
    float m_MaxSpeed = 12;
    engine::Ref<engine::Animator> m_Animator;

    static void Reflect(engine::Reflector<DanglerSpinning>& r);

    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    engine::Sequence SlowDown();

private:
    void ShowSpeed();
};
