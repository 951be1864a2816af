#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "world/characters/AnimatingMirrorMount.h"
#include "world/tweens/TweenPosition.h"

#include <memory>

// The receiver of the corded desk phone: held, it makes the character talk and keeps him (and the chair or
// bed he sits in) within the cord's radius; let go anywhere but on a hand, it springs back to its cradle.
class PhoneTop : public AnimatingMirrorMount {
public:
    // The cradle, in world space.
    engine::Vector3 m_StartPosition{};
    engine::Ref<TweenPosition> m_TweenReturn;
    std::shared_ptr<engine::Sprite> m_DownSprite;
    std::shared_ptr<engine::Sprite> m_UpSprite;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;

    static void Reflect(engine::Reflector<PhoneTop>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ResetVisual(CharacterTrigger* ct) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;

    // The resting look and a glide to the cradle (the tween's own duration and curve).
    void EnableTweenReturn();
    void PlayReturnSound();

protected:
    void OnEnable() override;

private:
    void Tether(GravityObject* g, bool on);
};
