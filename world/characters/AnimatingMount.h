#pragma once

#include "world/characters/MountRefactor.h"

#include <string>

// A mount that poses the character while it is held (phones, magazines, weights): its pose bool is set on the
// character exactly while it is mounted, optionally locking the character's animation.
class AnimatingMount : public MountRefactor {
public:
    bool m_LockingAnimation = false;
    std::string m_AnimationStateName;

    static void Reflect(engine::Reflector<AnimatingMount>& r);

    void ApplyMountVisual(CharacterTrigger* ct) override;
    void ResetVisual(CharacterTrigger* ct) override;
    // The pose bool on ct's character (and the lock when locking); "" does nothing, nor does a receiver
    // without a character.
    virtual void SetAnimationState(CharacterTrigger* ct, bool value);
};
