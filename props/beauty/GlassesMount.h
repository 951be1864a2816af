#pragma once

#include "world/characters/MountRefactor.h"

// Glasses: they sit under the head's "Eyes", at the height of its "EyesOpen", and heal nothing.
class GlassesMount : public MountRefactor {
public:
    static void Reflect(engine::Reflector<GlassesMount>& r) { r.Base<MountRefactor>(); }

    void SetParent(engine::Transform* t) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;
};
