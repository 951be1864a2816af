#pragma once

#include "props/baby_care/DiaperSlot.h"
#include "world/characters/SnapperHolder.h"

// The diaper slot, the baby's child "DiapersHolder": takes a diaper only while the baby lies in no holder; a
// worn diaper cannot be touched.
class DiapersSnapperHolder : public DiaperSlot<SnapperHolder> {
public:
    static constexpr const char* kSlotName = "DiapersHolder";

    static void Reflect(engine::Reflector<DiapersSnapperHolder>& r) { r.Base<DiaperSlot<SnapperHolder>>(); }

    // Only while the baby (the Snapper on the slot's parent) is in no holder.
    void AddSnappEvent(Snapper* go) override;
    // Base, the diaper's colliders off, the baby smiles.
    void OnSnapped(Snapper* g) override;
    // Base, the diaper's colliders on.
    void OnReleased(Snapper* g) override;

protected:
    void ReplaceOld(Snapper* old) override;
};
