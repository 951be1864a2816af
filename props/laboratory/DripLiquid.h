#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "world/characters/LiquidContainer.h"
#include "world/characters/LiquidHooks.h"

// The drip container: held and not empty, it drips; it stops once it runs dry and starts again when refilled
// while still held, and stops when let go.
class DripLiquid : public LiquidContainer, public LiquidDrip {
public:
    engine::Ref<engine::ParticleSystem> m_Dripping;
    bool m_IsDripping = false;

    static void Reflect(engine::Reflector<DripLiquid>& r);

    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    // While pouring, the drops take the colour of what it holds.
    void StartDripping(engine::Color colour) override;

private:
    void Emit(bool on);
};
