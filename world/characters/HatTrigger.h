#pragma once

#include "world/characters/CharacterTrigger.h"

// The head receiver of every character; the head props of the hospital reach their patient through it.
class HatTrigger : public CharacterTrigger {
public:
    static void Reflect(engine::Reflector<HatTrigger>& r) { r.Base<CharacterTrigger>(); }

    void MountObject(MountRefactor* mount, bool playExpression) override {
        CharacterTrigger::MountObject(mount, playExpression);
    }
};
