#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/InteractableObject.h"

#include <vector>

class FillWaterToGlass;

// The water dispenser: a tap serves a new cup that slides under the tap and fills; a vessel already standing
// under the tap is filled as well. A cup can't be dragged away before it is full.
class WaterDispenser : public InteractableObject {
public:
    static constexpr const char* kCupPath = "GlassReference";
    static constexpr const char* kStreamPath = "Particle";
    static constexpr float kTapRay = 0.5f;
    static constexpr float kPourDelay = 0.4f;
    // Level steps of 0.01, one a frame: 0.00 through 1.00.
    static constexpr int kFillFrames = 101;

    engine::Color m_Color{0.6f, 0.85f, 1, 1};
    // The hidden cup template.
    engine::Ref<engine::GameObject> m_CoffeCupReference;
    engine::Ref<engine::ParticleSystem> m_Particle;
    int m_MaskWater = 0;

    static void Reflect(engine::Reflector<WaterDispenser>& r);

    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;

    engine::Sequence CreateCup();
    // Fills any vessel through its own level and colour; the stream always ends.
    engine::Sequence EnableParticles(engine::GameObject* glass);

protected:
    // A fill cut short (the floor left) must not leave a cup that can never be dragged, nor the tap running.
    void OnDisable() override;

private:
    void Stream(bool on);
    void ReleaseCup(engine::GameObject* glass);
    std::vector<engine::Ref<engine::GameObject>> m_Filling;
};
