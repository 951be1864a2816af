#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "world/characters/AnimationSnapper.h"

#include <vector>

// The seat on the yoga ball: each new sitter takes the next sitting pose; the ball's animator knows whether
// someone sits on it ("Snapper").
class YogaBallSnapper : public AnimationSnapper {
public:
    int m_Random = 0;
    std::vector<engine::Rect> m_ColliderSettings;
    engine::Rect m_InitColliderSettings{};
    // The ball's animator, on the seat's parent.
    engine::Ref<engine::Animator> m_Animator;

    static void Reflect(engine::Reflector<YogaBallSnapper>& r);

    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;

protected:
    void OnEnable() override;
};
