#pragma once

#include "world/characters/SnapperHolder.h"

// A holder that locks potatoes in: a snapped potato loses its box collider and cannot be picked out.
class PotatoSnapper : public SnapperHolder {
public:
    static void Reflect(engine::Reflector<PotatoSnapper>& r) { r.Base<SnapperHolder>(); }

    void OnSnapped(Snapper* g) override;
};
