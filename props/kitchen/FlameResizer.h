#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "world/tweens/TweenScale.h"

#include <vector>

namespace engine {
class Collider2D;
}

// The wood fire: a log dropped on it makes the flames grow; they die down again a step a second.
class FlameResizer : public engine::MonoBehaviour {
public:
    static constexpr float kLogGain = 0.4f;
    static constexpr float kDecayStep = 0.1f;
    static constexpr float kRest = 0.2f;
    static constexpr float kMaxDecayed = 1.3f;
    static constexpr float kMaxFed = 1.4f;
    static constexpr float kLogHold = 3;
    static constexpr float kLogReach = 5;

    // Seconds until the next decay step.
    float m_Timer = 5;
    // The flames' size factor.
    float m_Multiplier = 0.1f;
    std::vector<float> m_InitMinValue;
    std::vector<float> m_InitMaxValue;
    // The flames' pulsing tweens, from the direct children.
    std::vector<engine::Ref<TweenScale>> m_Tweens;

    static void Reflect(engine::Reflector<FlameResizer>& r);

    void IncreaseFlames();
    // One decay step; kept for the scene, nothing in the world calls it.
    void DecreaseFlames();

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    // The pulse bounds move toward their sizes at the current factor, at most one scale unit a second.
    void SizeFlames();
};
