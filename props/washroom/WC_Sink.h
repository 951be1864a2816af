#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/InteractableObject.h"

// The sink's tap: each tap starts or stops the water and its sound.
class WC_Sink : public InteractableObject {
public:
    engine::Ref<engine::GameObject> m_On;  // may be null
    engine::Ref<engine::ParticleSystem> m_Water;

    static void Reflect(engine::Reflector<WC_Sink>& r);

    // No base click handling.
    void ActionClick(engine::Vector3 mousePosition) override;
};
