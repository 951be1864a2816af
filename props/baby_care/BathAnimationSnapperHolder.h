#pragma once

#include "engine/core/Ref.h"
#include "world/characters/AnimationSnapper.h"

// The bath's character slot: shut while the baby slot holds the baby; the bather stops dripping while in
// and drips again when out.
class BathAnimationSnapperHolder : public AnimationSnapper {
public:
    // The bath's baby slot.
    engine::Ref<SnapperHolder> m_Other;

    static void Reflect(engine::Reflector<BathAnimationSnapperHolder>& r);

    // Always a glide, and only while the baby slot is empty.
    void SnapDelegate(Snapper* go, bool init) override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
};
