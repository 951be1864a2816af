#pragma once

#include "world/characters/SnapperHolder.h"

// A holder that takes a snapper in only within m_MinDistance (2D) and always glides it in; its take-out
// gives ordering back but leaves the parent, gravity and the snapper reference as they are.
class SnapperHolderDistance : public SnapperHolder {
public:
    float m_MinDistance = 1;

    static void Reflect(engine::Reflector<SnapperHolderDistance>& r) {
        r.Base<SnapperHolder>();
        r.Field("m_MinDistance", &SnapperHolderDistance::m_MinDistance);
    }

    void SnapDelegate(Snapper* go, bool init) override;
};
