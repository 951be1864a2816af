#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "world/characters/AnimatingMirrorMount.h"

#include <vector>

// A smartphone: the holder talks; it lies flat on the floor and stands up when picked or held.
class Smartphone : public AnimatingMirrorMount {
public:
    enum class SpriteType { Ground = 0, Picked = 1 };

    std::vector<engine::Ref<engine::SpriteRenderer>> m_Sprites;

    static void Reflect(engine::Reflector<Smartphone>& r);

    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ResetVisual(CharacterTrigger* ct) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;
    void EnableSprite(SpriteType t);

protected:
    void OnEnable() override;
};
