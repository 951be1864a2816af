#pragma once

#include "world/characters/SelfAnimating.h"

// The hula hoop: spins with its sound while worn, lies flat on the floor after a fall.
class Circle : public SelfAnimating {
public:
    static void Reflect(engine::Reflector<Circle>& r);

    void ActionDown(engine::Vector3 mousePosition) override;
    void DropSound() override;
    void ResetVisual(CharacterTrigger* ct) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;
};
