#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "props/beauty/ChairDryer.h"
#include "world/core/InteractableObject.h"
#include "world/core/SoundManager.h"
#include "world/tweens/TweenLocalPosition.h"

// The hood dryer over the salon chair: a click lowers it; over a seated character it blows for 1.5 s and
// leaves him a random afro in the colour of his hair, then rises.
class HairDryer : public InteractableObject {
public:
    static constexpr const char* kHairPath = "Body1/Spine1/Spine2/Spine3/Head 1/Hair";
    static constexpr float kBlowTime = 1.5f;

    CustomSoundType m_Sound = CustomSoundType::Null;
    ExpressionType m_Emotion = ExpressionType::Neutral;
    bool m_IsRaised = true;
    engine::Vector3 m_RaisedPosition{};
    engine::Vector3 m_LoweredPosition{};
    engine::Ref<TweenLocalPosition> m_Tween;
    engine::Ref<ChairDryer> m_Chair;
    engine::ParticleSystem::EmissionModule m_Particle;
    engine::ParticleSystem::EmissionModule m_Particle2;
    bool makingAfro = false;

    static void Reflect(engine::Reflector<HairDryer>& r);

    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;

    void TogglePosition(bool raised, bool afterAfro);
    engine::Sequence MakeAfro();
    // The afro for c: his visible hair parts hidden, one "Afro" part shown in their colour.
    static void GiveAfro(Character* c);

protected:
    // A blow cut short (the floor left) must not lock the hood.
    void OnDisable() override;

private:
    void Blow(bool on);
};
