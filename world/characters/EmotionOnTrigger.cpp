/*
 * Links a dragged prop to the face it touches: the collider it enters leads through a HatTrigger
 * to the Character, which gets the expression and, with m_CloseEyes, the eye animator's "Close"
 * flag. Entering counts only while the prop is pressed; leaving has no such test, so the eyes open
 * again even after the prop was let go.
 */
#include "world/characters/EmotionOnTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "world/characters/HatTrigger.h"
#include "world/core/MovingObject.h"

using namespace engine;

void EmotionOnTrigger::Reflect(Reflector<EmotionOnTrigger>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_CloseEyes", &EmotionOnTrigger::m_CloseEyes);
    r.Field("m_Emotion", &EmotionOnTrigger::m_Emotion);
}

void EmotionOnTrigger::OnTriggerEnter2D(Collider2D* c) {
    MovingObject* self = GetComponent<MovingObject>();
    if (!self || !self->m_Pressed || !c) return;
    HatTrigger* head = c->GetGameObject()->GetComponent<HatTrigger>();
    Character* ch = head ? head->m_Parent.Get() : nullptr;
    if (!ch) return;
    // A playing sound holds back only the expression; the eyes below still close.
    if (!ch->IsPlayingSound()) ch->PlayFacialExpressionFast(m_Emotion, Color{0, 0, 0, 0}, nullptr);
    if (m_CloseEyes)
        if (Animator* eyes = ch->m_EyeAnimator()) eyes->SetBool("Close", true);
}

void EmotionOnTrigger::OnTriggerExit2D(Collider2D* c) {
    if (!m_CloseEyes || !c) return;
    HatTrigger* head = c->GetGameObject()->GetComponent<HatTrigger>();
    Character* ch = head ? head->m_Parent.Get() : nullptr;
    if (!ch) return;
    if (Animator* eyes = ch->m_EyeAnimator()) eyes->SetBool("Close", false);
}
