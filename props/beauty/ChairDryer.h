/*
 * Extends AnimationSnapper with a Character reference and its own snap and release handling;
 * HairDryer refers to this chair through m_Chair.
 */
#pragma once

#include "engine/core/Ref.h"
#include "world/characters/AnimationSnapper.h"
#include "world/characters/Character.h"

// The salon chair under the hood dryer.
class ChairDryer : public AnimationSnapper {
public:
    engine::Ref<Character> m_Character;

    static void Reflect(engine::Reflector<ChairDryer>& r);

    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
};
