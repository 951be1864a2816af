#pragma once

#include "world/characters/MountRefactor.h"

// Medical gloves: mirrored on the left hand; they switch no colliders and heal nothing.
class GlovesMount : public MountRefactor {
public:
    static void Reflect(engine::Reflector<GlovesMount>& r) { r.Base<MountRefactor>(); }

    void ApplyMountVisual(CharacterTrigger* ct) override;
};
