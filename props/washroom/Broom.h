#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"

namespace engine {
class Collider2D;
}

// The broom: sweeping sounds louder the faster it moves, and each sweep over a spill ("Fallen") fades it.
class Broom : public InteractableObject {
public:
    float m_Volume = 0;  // the smoothed sweeping volume
    engine::Vector3 m_LastPosition{};
    engine::Ref<engine::AudioSource> m_AudioSource;  // own

    static constexpr float kFadeStep = 0.2f;

    static void Reflect(engine::Reflector<Broom>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    // The volume moves half way to min(speed / 10, 1) each frame; a frame without time changes nothing.
    void ActionStay(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;

protected:
    // A spill loses 0.2 of its alpha and is destroyed at 0.
    void OnTriggerEnter2D(engine::Collider2D* c) override;
};
