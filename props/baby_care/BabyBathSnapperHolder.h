#pragma once

#include "engine/core/Ref.h"
#include "props/baby_care/BabySnapperHolder.h"

// The bath's baby slot: shut while the bath's character slot holds someone; the baby splashes in and comes
// out dripping.
class BabyBathSnapperHolder : public BabySnapperHolder {
public:
    // The bath's character slot.
    engine::Ref<SnapperHolder> m_Other;

    static void Reflect(engine::Reflector<BabyBathSnapperHolder>& r);

    void SnapDelegate(Snapper* go, bool init) override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
};
