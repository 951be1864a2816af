#pragma once

#include "props/baby_care/DiaperSlot.h"
#include "world/characters/RotatingSnapperHolder.h"

// The pampers slot: takes new pampers wherever the baby lies, turning them into place.
class PampersSnapperHolder : public DiaperSlot<RotatingSnapperHolder> {
public:
    static void Reflect(engine::Reflector<PampersSnapperHolder>& r) { r.Base<DiaperSlot<RotatingSnapperHolder>>(); }

    // Base, then the baby smiles.
    void OnSnapped(Snapper* g) override {
        RotatingSnapperHolder::OnSnapped(g);
        Smile();
    }
    void OnReleased(Snapper* g) override { RotatingSnapperHolder::OnReleased(g); }
};
