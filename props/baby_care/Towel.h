#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"

namespace engine {
class Collider2D;
}

// The towel: rubbed over a wet baby or character it dries them once, with a rubbing sound that follows the
// speed of the rub.
class Towel : public InteractableObject {
public:
    static constexpr const char* kBabyWetPath = "WetParticle";
    static constexpr const char* kCharacterWetPath = "Body1/WetParticle";

    // The drying sound.
    engine::Ref<engine::AudioSource> m_CleanSound;
    // Template of the drying effect.
    engine::Ref<engine::GameObject> m_Particle;
    // Own rubbing sound, enabled while pressed.
    engine::Ref<engine::AudioSource> m_Source;
    // The baby or character being rubbed.
    engine::Ref<engine::Collider2D> m_Over;
    engine::Vector3 m_LastPositionSound{};
    float m_SoundVolume = 0;

    static void Reflect(engine::Reflector<Towel>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    // While over a target, the rubbing volume follows the speed (a fifth of the way per frame, at most 0.25).
    void ActionStay(engine::Vector3 mousePosition) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    // Dries the wet particle under `target` at `path` when it emits: the drying sound and a 2 s effect at
    // `at`.
    void Dry(engine::GameObject* target, const char* path, engine::Vector3 at);
};
