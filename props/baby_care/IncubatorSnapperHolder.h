#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "props/baby_care/BabySnapperHolder.h"

class IncubatorLid;

// The incubator's baby slot: takes the baby only while the lid is open; its screen shows while a baby is in,
// its monitor while empty.
class IncubatorSnapperHolder : public BabySnapperHolder {
public:
    engine::Ref<engine::GameObject> m_ScreenInfo;
    engine::Ref<IncubatorLid> m_Lid;
    engine::Ref<engine::GameObject> m_Monitor;

    static void Reflect(engine::Reflector<IncubatorSnapperHolder>& r);

    // Only while the lid is open.
    void AddSnappEvent(Snapper* go) override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
};
