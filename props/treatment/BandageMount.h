/*
 * Declares a mount that overrides MountRefactor's scene start, visual reset and mount visual, with
 * one renderer and two sprites as their shared state.
 */
#pragma once

#include "engine/core/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "world/characters/MountRefactor.h"

#include <memory>

// A bandage: worn, it shows its wrapped sprite.
class BandageMount : public MountRefactor {
public:
    engine::Ref<engine::SpriteRenderer> m_Renderer;
    // Shared ownership keeps each sprite alive while this object holds it.
    std::shared_ptr<engine::Sprite> m_InitSprite;
    std::shared_ptr<engine::Sprite> m_MountSprite;

    static void Reflect(engine::Reflector<BandageMount>& r);

    void OnSceneStart() override;
    void ResetVisual(CharacterTrigger* ct) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;
};
