#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "world/core/InteractableObject.h"

// The flush handle: one flush runs 2 s; taps during it only move the handle picture.
class WC_Flush : public InteractableObject {
public:
    engine::Ref<engine::ParticleSystem> m_WaterL;
    engine::Ref<engine::ParticleSystem> m_WaterR;
    engine::Ref<engine::SpriteRenderer> m_This;    // the handle at rest
    engine::Ref<engine::SpriteRenderer> m_Active;  // pressed
    bool m_Playing = false;

    static constexpr float kFlushSeconds = 2.0f;

    static void Reflect(engine::Reflector<WC_Flush>& r);

    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    // The flush alone, without the base click handling.
    void ActionClick(engine::Vector3 mousePosition) override;
    // Called by name when a flush has run.
    void ResetPlay() { m_Playing = false; }

private:
    // Sound and water unless a flush runs already.
    void Flush();
};
