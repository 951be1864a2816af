#pragma once

#include "engine/core/Sequence.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/InteractableObject.h"
#include "world/core/SoundManager.h"
#include "world/helpers/ChangableObject.h"

#include <vector>

namespace engine {
class Collider2D;
}

// The food machine: a food let go over its intake is drawn in and shrinks away, the machine steams, and a
// dish chosen by the recipes pops out and lands beside its template 3 s after the release.
class FoodExchanger : public InteractableObject {
public:
    static constexpr float kReach = 5;
    static constexpr float kIntakeSeconds = 0.3f;
    static constexpr float kMachineSeconds = 2.4f;
    static constexpr float kOutputSeconds = 0.3f;
    static constexpr float kSpread = 0.2f;
    // The machine's animator state played on a tap and for each dish.
    static constexpr const char* kAnimationState = "Work";

    CustomSoundType m_Sound = CustomSoundType::Null;
    engine::Ref<engine::ParticleSystem> m_ParticleTop;  // "Particle_flow": the puff at the intake
    engine::Ref<engine::ParticleSystem> m_Particles;    // "Particle": the steam
    std::vector<ChangableObject> m_Changables;
    // The output template of the dish being made; none when idle.
    engine::Ref<engine::GameObject> m_CreateObject;
    // The food over the intake seen last.
    engine::Ref<engine::GameObject> m_CurrentTargetObject;
    engine::Ref<engine::Transform> m_DestroyPosition;
    engine::Ref<engine::Transform> m_CreatePosition;
    // Idle: takes food.
    bool m_CanChange = true;

    static void Reflect(engine::Reflector<FoodExchanger>& r);

    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;

    // The released food (still existing): its sound, and the first recipe taking its sprite starts a dish.
    void Exchange(engine::GameObject* food);
    // The food glides into the intake and shrinks; AnimateMashine when it is in.
    void DestroyObject(engine::GameObject* food);
    void AnimateMashine(engine::GameObject* food);
    void CreateObject();
    engine::Sequence AnimateParticle();

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
    void OnDisable() override;

private:
    void PlayMachine();
};
