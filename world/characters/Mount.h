#pragma once

#include "engine/core/Vector3.h"
#include "world/characters/MountRefactor.h"
#include "world/core/GravityObject.h"

class CharacterTrigger;

// The earlier, simpler mount; no receiver of this system mounts it.
class Mount : public GravityObject {
public:
    bool m_IsMounted = false;
    MountType m_Type = MountType::Hat;
    engine::Vector3 m_Position{};
    engine::Vector3 m_Rotation{};
    engine::Vector3 m_Scale{1, 1, 1};
    engine::Vector3 m_StartRotation{};
    engine::Vector3 m_StartScale{1, 1, 1};

    static void Reflect(engine::Reflector<Mount>& r);

    // Takes the floor of the trigger's character, the start angles and scale back.
    virtual void ResetVisual(CharacterTrigger* trigger);
    virtual void ApplyMountVisual(CharacterTrigger* trigger);
    // The pose turned half round about y, mirrored in x and z.
    virtual void ApplyReversedMountVisual(CharacterTrigger* trigger);
    // The one-shot Hand pick sound.
    virtual void PlayMountSound();

    void OnSceneStart() override;
};
