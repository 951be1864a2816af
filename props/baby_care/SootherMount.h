#pragma once

#include "engine/core/Ref.h"
#include "world/characters/MountRefactor.h"
#include "world/tweens/TweenLocalPosition.h"

// The soother worn on a character's mouth mount: sucked (a tween and its sound) while worn.
class SootherMount : public MountRefactor {
public:
    // The sucking motion.
    engine::Ref<TweenLocalPosition> m_Tween;

    static void Reflect(engine::Reflector<SootherMount>& r);

    void ResetVisual(CharacterTrigger* ct) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;

    // On: the own audio source plays; the tween is reset and runs exactly while on.
    void EnableSootherAnimation(bool value);
    // Restarts the tween forward and plays the own source (for tween and animation events).
    void PlaySootherSound();
};
