#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "world/characters/AnimatingMount.h"

#include <vector>

// A magazine with a look for lying, held by the finger and read by a character.
class Magazine : public AnimatingMount {
public:
    enum class SpriteType { Ground = 0, Picked = 1, Mounted = 2 };

    std::vector<engine::Ref<engine::SpriteRenderer>> m_Sprites;

    static void Reflect(engine::Reflector<Magazine>& r);

    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void EnableSprite(SpriteType t);
};
