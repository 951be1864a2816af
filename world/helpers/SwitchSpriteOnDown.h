#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "world/core/InteractableObject.h"

#include <memory>

// Shows its pressed sprite while pressed; released where a partner takes it over, it keeps it.
class SwitchSpriteOnDown : public InteractableObject {
public:
    engine::Ref<engine::SpriteRenderer> m_Renderer;
    std::shared_ptr<engine::Sprite> m_InitSprite;
    std::shared_ptr<engine::Sprite> m_Sprite;

    static void Reflect(engine::Reflector<SwitchSpriteOnDown>& r);

    void SetDownSprite();
    void SetInitSprite();
    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
};
