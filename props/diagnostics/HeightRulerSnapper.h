#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "props/diagnostics/HeightRuler.h"
#include "world/characters/SnapperHolder.h"

// The height ruler's stand, where a patient is placed to be measured.
class HeightRulerSnapper : public SnapperHolder {
public:
    // The snapped patient's "HeightTop", found on snapping.
    engine::Ref<engine::Transform> m_CharacterTop;
    // The ruler's head piece.
    engine::Ref<HeightRuler> m_HeightTop;

    static void Reflect(engine::Reflector<HeightRulerSnapper>& r);

    void AddSnappEvent(Snapper* go) override { SnapperHolder::AddSnappEvent(go); }
    // The base sound, then the head piece's moves stop.
    void PlaySnapSound() override;
    void OnSnapped(Snapper* g) override;

    // The head piece to the top of its border, at most 3 per second (by name; nothing starts it).
    engine::Sequence MoveTowardsTop();
    // The head piece to the snapped patient's "HeightTop" (by name; nothing starts it).
    engine::Sequence MoveTowardsHead();

private:
    engine::Sequence MoveHeadTo(bool toTop);
};
