#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/GravityObject.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenRotation.h"

// The fire extinguisher: sprays with a turned nozzle while held; let go over its holder it glides back onto
// its hook.
class FireExtinguisher : public GravityObject {
public:
    static constexpr const char* kTipPath = "Fire_Tip";
    static constexpr const char* kSprayPath = "Fire_Tip/Particles";

    bool m_InTrigger = false;
    engine::Vector3 m_StartPosition{};
    engine::Ref<engine::ParticleSystem> m_Particles;
    engine::Ref<TweenRotation> m_TweenRotation;
    engine::Ref<TweenPosition> m_TweenReturn;

    static void Reflect(engine::Reflector<FireExtinguisher>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void EnableTweenRotation(bool open);
    void EnableTweenReturn();
};

// The extinguisher's wall hook: tells an extinguisher ("FireExtinguisher" tag) when it is over it.
class FireExtinguisherHolder : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<FireExtinguisherHolder>& r);

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
