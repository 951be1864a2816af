#pragma once

#include "engine/core/Transform.h"
#include "world/characters/MountRefactor.h"

// A single leg cast (its mount type says the side): its foot piece goes onto the receiver's "Leg3" and the
// shoe of that side, if the wearer has one recorded, hides.
class LegCastMount : public MountRefactor {
public:
    engine::Ref<engine::Transform> m_FootPart;  // "Cast_Leg_R2"
    engine::Vector3 m_InitFootRotation{};
    engine::Vector3 m_InitFootPosition{};
    engine::Vector3 m_FootPosition{};

    static void Reflect(engine::Reflector<LegCastMount>& r);

    void OnSceneStart() override;
    // The foot piece back; the shoe shows again unless the body cast is worn.
    void ResetVisual(CharacterTrigger* ct) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;
};
