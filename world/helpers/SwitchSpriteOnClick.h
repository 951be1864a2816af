#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/render/SpriteRenderer.h"
#include "world/core/InteractableObject.h"

#include <memory>

// Shows its clicked sprite on a click and, after m_DeactivateTime (when above 0), its idle sprite again; a new
// click restarts the wait.
class SwitchSpriteOnClick : public InteractableObject {
public:
    engine::Ref<engine::SpriteRenderer> m_Renderer;
    std::shared_ptr<engine::Sprite> m_IdleSprite;
    std::shared_ptr<engine::Sprite> m_ClickedSprite;
    float m_DeactivateTime = 0;

    static void Reflect(engine::Reflector<SwitchSpriteOnClick>& r);

    engine::Sequence ResetSprite();
    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;
};
