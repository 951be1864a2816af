// The blood bag's two looks.

#include "props/laboratory/BloodBag.h"

#include "world/characters/LiquidContainer.h"
#include "world/characters/SnapperHolder.h"

using namespace engine;

void BloodBag::Reflect(Reflector<BloodBag>& r) {
    r.Base<Snapper>();
    r.Field("m_StateUp", &BloodBag::m_StateUp);
    r.Field("m_StateDown", &BloodBag::m_StateDown);
    r.RequireField("m_StateUp", &BloodBag::m_StateUp);
    r.RequireField("m_StateDown", &BloodBag::m_StateDown);
    r.RequireComponent<LiquidContainer>();
}

// Shows exactly one of the two looks: true turns m_StateUp on and m_StateDown off, false the
// reverse. A reference that is null is skipped.
void BloodBag::ChangeState(bool up) {
    if (GameObject* g = m_StateUp.Get()) g->SetActive(up);
    if (GameObject* g = m_StateDown.Get()) g->SetActive(!up);
}

void BloodBag::ActionDown(Vector3 mousePosition) {
    Snapper::ActionDown(mousePosition);
    ChangeState(true);
}

void BloodBag::ActionUp(Vector3 mousePosition) {
    Snapper::ActionUp(mousePosition);
    // The base release runs first, and m_Parent is read only afterwards: a bag that has a holder
    // by then keeps the hanging look, one without goes to the lying look.
    ChangeState(m_Parent.Get() != nullptr);
}
