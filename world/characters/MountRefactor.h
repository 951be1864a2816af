#pragma once

#include "engine/core/Vector3.h"
#include "world/characters/Character.h"
#include "world/characters/SickMode.h"
#include "world/core/GravityObject.h"
#include "world/core/SoundManager.h"
#include "world/effects/Particles.h"

#include <string>

class CharacterTrigger;

// The kind of place a prop is worn on.
enum class MountType {
    Hat = 0, Glasses, Beard, Shoes, Necklace, RightHand, LeftHand, BothHands, Instrument, Body, LeftLeg, RightLeg,
    Tooth, Gloves, Mouth, Ears
};

// A prop worn or held on a character's body-part receiver: mounted in its pose under the receiver when
// released near an accepting one, heals its condition there, and comes off at the next touch.
class MountRefactor : public GravityObject {
public:
    ExpressionType m_Emotion = ExpressionType::Neutral;
    bool m_CanUnmount = true;
    bool m_HasEffect = false;
    ParticleType m_EffectType = ParticleType::ClothesWear;
    bool m_HasMountSound = false;
    CustomSoundType m_SoundType = CustomSoundType::Null;
    MountType m_Type = MountType::Hat;
    bool m_IsMounted = false;
    // Child path below the character to hang the prop on; "" = the receiver itself.
    std::string m_CustomParentPath;
    engine::Ref<CharacterTrigger> m_Trigger;
    engine::Vector3 m_Position{};
    engine::Vector3 m_Rotation{};
    engine::Vector3 m_Scale{1, 1, 1};
    engine::Vector3 m_InitRotation{};
    engine::Vector3 m_InitScale{1, 1, 1};
    bool m_UseManualInitScale = false;
    engine::Vector3 m_ManualInitScale{1, 1, 1};
    bool m_UseManualInitRotation = false;
    engine::Vector3 m_ManualInitRotation{};
    ConditionType m_HealingType = ConditionType::None;
    bool m_CanKillMyAnim = false;

    static void Reflect(engine::Reflector<MountRefactor>& r);

    // Puts the prop under t (a null t: at the top of the scene), keeping its world placement.
    virtual void SetParent(engine::Transform* t);
    virtual bool CanMount(CharacterTrigger* ct);
    // Trigger cleared, the initial angles and scale back, colliders back on; the position stays.
    virtual void ResetVisual(CharacterTrigger* ct);
    // The mount pose under the receiver, colliders of a permanent prop off, and the owner healed of
    // m_HealingType (only a matching condition heals).
    virtual void ApplyMountVisual(CharacterTrigger* ct);
    virtual void MountSound();
    // Particles at the prop + (0, 0, -0.1) for 2 s.
    virtual void MountEffect();
    // The pose turned half round about y and mirrored in x and z; no healing.
    virtual void ApplyReversedMountVisual(CharacterTrigger* ct);

    // Every 2D collider of a prop that cannot be unmounted on or off; removable props keep theirs.
    void EnableColliders(bool value);

    void OnSceneStart() override;

protected:
    // The initial angles and scale.
    void Awake() override;
};
