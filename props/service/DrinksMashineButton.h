#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/InteractableObject.h"
#include "world/core/SoundManager.h"

#include <vector>

// The drinks machine's run button: a click runs its particles and its run sound for a second.
class DrinksMashineButton : public InteractableObject {
public:
    static constexpr float kRunTime = 1;

    engine::Ref<engine::ParticleSystem> m_Particle;
    CustomSoundType m_SoundRun = CustomSoundType::Null;

    static void Reflect(engine::Reflector<DrinksMashineButton>& r);

    void ActionClick(engine::Vector3 mousePosition) override;
    engine::Sequence EnableParticles();

protected:
    // A run cut short (the floor left) stops its particles and sound.
    void OnDisable() override;

private:
    // The run's sound object gone, the particles off.
    void Stop(engine::GameObject* sound);
    std::vector<engine::Ref<engine::GameObject>> m_RunSounds;
};
