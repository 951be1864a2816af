/*
 * Swings the bag holder by restarting one TweenRotation, found at scene start, with its two ends
 * swapped for each direction. A press runs it up, and a release runs it down unless an Up partner
 * is a character's trigger. Without the tween the swing is skipped and Snapper's own handling
 * still follows.
 */
#include "props/service/ShopCart.h"

#include "engine/core/Transform.h"
#include "world/characters/ArmsUpMount.h"
#include "world/characters/CharacterTrigger.h"

using namespace engine;

void ShopCart::Reflect(Reflector<ShopCart>& r) {
    r.Base<Snapper>();
    r.RequireChild("ShopBagHolder");
}

void ShopCart::OnSceneStart() {
    if (Transform* t = GetTransform()->Find("ShopBagHolder"))
        m_RotationTween = t->GetGameObject()->GetComponent<TweenRotation>();
    Snapper::OnSceneStart();
}

void ShopCart::ActionDown(Vector3 mousePosition) {
    GetTransform()->SetLocalEulerAngles(Vector3{0, 0, 0});
    AnimateHolder(true);
    Snapper::ActionDown(mousePosition);
}

void ShopCart::ActionUp(Vector3 mousePosition) {
    bool toHand = false;
    // The holder stays up only if the cart has an ArmsUpMount and a live partner in the Up table
    // carries a CharacterTrigger.
    if (GetComponent<ArmsUpMount>())
        if (PartnerTable* ups = Table(ActionType::Up))
            for (const auto& [partner, action] : *ups)
                if (GameObject* g = partner.Get(); g && g->GetComponent<CharacterTrigger>()) toHand = true;
    if (!toHand) AnimateHolder(false);
    Snapper::ActionUp(mousePosition);
}

void ShopCart::AnimateHolder(bool pickup) {
    TweenRotation* t = m_RotationTween.Get();
    if (!t) return;
    t->from = Vector3{0, 0, pickup ? 0 : kHolderUp};
    t->to = Vector3{0, 0, pickup ? kHolderUp : 0};
    t->Reset();
    t->SetEnabled(true);
}
