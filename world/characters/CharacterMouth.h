#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace engine {
class SpriteRenderer;
}
class Character;

// The mouth sprite, chosen by events of the mouth animations.
class CharacterMouth : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> m_Renderer;
    // Set by the character when it first uses its mouth animator.
    engine::Ref<Character> m_Character;

    static void Reflect(engine::Reflector<CharacterMouth>& r);

    // Entry ID of the character's mouth sprites; an index outside them, or no character, changes nothing.
    void SetMouthSprite(int ID);

protected:
    void Start() override;
};
