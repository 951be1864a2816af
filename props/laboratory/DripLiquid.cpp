// The drip container's drops.

#include "props/laboratory/DripLiquid.h"

using namespace engine;

void DripLiquid::Reflect(Reflector<DripLiquid>& r) {
    r.Base<LiquidContainer>();
    r.Field("m_Dripping", &DripLiquid::m_Dripping);
    r.RequireField("m_Dripping", &DripLiquid::m_Dripping);
}

void DripLiquid::Emit(bool on) {
    if (ParticleSystem* p = m_Dripping.Get()) p->GetEmission().SetEnabled(on);
}

void DripLiquid::ActionDown(Vector3 mousePosition) {
    LiquidContainer::ActionDown(mousePosition);
    // ActionUp stops the emission but leaves m_IsDripping as it was. After a second grab the flag
    // can still be true, and ActionStay would then see no change, so the drops are switched on
    // here.
    if (m_Value > 0) Emit(true);
}

void DripLiquid::ActionStay(Vector3 mousePosition) {
    LiquidContainer::ActionStay(mousePosition);
    // Emission is switched only when the flag and the level disagree, so running dry or being
    // refilled each cause one switch rather than one per frame.
    if (m_IsDripping && m_Value <= 0) {
        Emit(false);
        m_IsDripping = false;
    } else if (!m_IsDripping && m_Value > 0) {
        Emit(true);
        m_IsDripping = true;
    }
}

void DripLiquid::ActionUp(Vector3 mousePosition) {
    LiquidContainer::ActionUp(mousePosition);
    Emit(false);
}

void DripLiquid::StartDripping(Color colour) {
    ParticleSystem* p = m_Dripping.Get();
    if (!p) return;
    p->GetMain().SetStartColor(colour);
    // A system that is already playing only gets the new colour.
    if (!p->IsPlaying()) p->Play();
}
