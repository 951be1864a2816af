#pragma once

#include "world/characters/AnimatingMount.h"
#include "world/characters/SickMode.h"

enum class MirrorHand { Left = 0, Right = 1 };

// A pose-holding hand prop that mirrors itself into the other hand: on the other side the pose bool gets
// "_Mirror" and the other arm's condition heals.
class AnimatingMirrorMount : public AnimatingMount {
public:
    bool m_FlipHandSprite = false;
    // The hand the plain pose is made for.
    MirrorHand m_MirrorHand = MirrorHand::Right;
    // Healed from a right-side receiver (m_HealingType from a left one).
    ConditionType m_MirrorHealing = ConditionType::None;

    static void Reflect(engine::Reflector<AnimatingMirrorMount>& r);

    // A receiver whose object name holds "Left" is the left side, any other the right side.
    static MirrorHand SideOf(CharacterTrigger* ct);

    void SetAnimationState(CharacterTrigger* ct, bool value) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;
    void ResetVisual(CharacterTrigger* ct) override;

private:
    void FlipHandSprite(CharacterTrigger* ct, bool flipped);
};
