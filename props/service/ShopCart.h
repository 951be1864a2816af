#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/characters/Snapper.h"
#include "world/tweens/TweenRotation.h"

// The shop cart: its bag holder ("ShopBagHolder") swings up while the child carries the cart and back down
// when it is put down; given to a character's hand, it stays up.
class ShopCart : public Snapper {
public:
    static constexpr float kHolderUp = 90;

    engine::Ref<TweenRotation> m_RotationTween;

    static void Reflect(engine::Reflector<ShopCart>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void AnimateHolder(bool pickup);
};
