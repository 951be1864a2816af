#pragma once
#include "app/seams/IParentalGate.h"

#include "engine/core/MonoBehaviour.h"

// The grown-ups' gate until the account screens exist: every attempt is refused at once (nothing behind
// the gate opens), and the refusal is logged.
class ParentalGateStandIn : public engine::MonoBehaviour, public IParentalGate {
public:
    int refusals = 0;

    static void Reflect(engine::Reflector<ParentalGateStandIn>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("refusals", &ParentalGateStandIn::refusals);
    }

    void ShowParentalControl(Action passed, Action refused, bool alreadyInPlatformUI) override;
    void HideParentPanel() override {}

protected:
    void Awake() override {
        if (!IParentalGate::Current()) IParentalGate::SetCurrent(this);
    }
};
