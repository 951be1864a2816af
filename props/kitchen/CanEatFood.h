#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "world/characters/Character.h"

#include <vector>

// Whether a food may be eaten: raw pizza waits for the oven, and some characters refuse some foods.
class CanEatFood : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<Character>> m_CharactersWontEat;
    bool m_Eatable = true;

    static void Reflect(engine::Reflector<CanEatFood>& r);

    // Cooked (or never needing it) and not refused by the character.
    bool CanEat(Character* character) const;
    // The character does not refuse the food, cooked or not.
    bool CharacterEat(Character* character) const;
};
