#pragma once

#include "world/characters/CharacterTrigger.h"

// The receiver of sets of teeth in the mouth.
class MouthToothTrigger : public CharacterTrigger {
public:
    static void Reflect(engine::Reflector<MouthToothTrigger>& r) { r.Base<CharacterTrigger>(); }
};
