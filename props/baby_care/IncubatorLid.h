#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "props/furniture/TwoStateToggle.h"
#include "world/core/SoundManager.h"

#include <vector>

class IncubatorSnapperHolder;

// The incubator's lid: a tap opens or closes it; closed over a baby it makes the baby untouchable (its
// diaper and child colliders excepted).
class IncubatorLid : public TwoStateToggle<> {
public:
    CustomSoundType m_OpenSound = CustomSoundType::Null;
    CustomSoundType m_CloseSound = CustomSoundType::Null;
    bool m_Open = true;
    // The lid's own touch area.
    engine::Ref<engine::BoxCollider2D> m_Collider;
    engine::Ref<IncubatorSnapperHolder> m_Holder;
    // The baby's colliders remembered while the lid is closed.
    std::vector<engine::Ref<engine::Collider2D>> m_CollRef;

    static void Reflect(engine::Reflector<IncubatorLid>& r);

    void ActionDown(engine::Vector3 mousePosition) override;

protected:
    bool& ToggleState() override { return m_Open; }
    void OnEnable() override;
};
