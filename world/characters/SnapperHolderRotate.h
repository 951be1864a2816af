#pragma once

#include "world/characters/SnapperHolder.h"

// A holder that straightens its snapper: the local z angle becomes 0, x and y stay.
class SnapperHolderRotate : public SnapperHolder {
public:
    static void Reflect(engine::Reflector<SnapperHolderRotate>& r) { r.Base<SnapperHolder>(); }

    void OnSnapped(Snapper* g) override;
};
