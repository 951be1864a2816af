/*
 * Lets a held bottle feed a baby through trigger contact with its mouth slot. Entering stores the
 * baby and schedules StartDrink; leaving the slot or letting go of the bottle runs StopDrink.
 * m_InTrigger links these paths and keeps a stop from running twice for one contact.
 */
#include "props/baby_care/Milk.h"

#include "engine/physics/Collider2D.h"
#include "props/baby_care/SootherSnapperHolder.h"
#include "world/tweens/TweenRotation.h"

using namespace engine;

namespace {
constexpr float kDrinkDelay = 0.3f;
constexpr float kTiltSeconds = 0.3f;
constexpr float kDrinkAngle = 45;

SootherSnapperHolder* MouthOf(Collider2D* c) { return c ? c->GetGameObject()->GetComponent<SootherSnapperHolder>() : nullptr; }
}  // namespace

void Milk::Reflect(Reflector<Milk>& r) {
    r.Base<InteractableObject>();
    r.Field("m_InTrigger", &Milk::m_InTrigger);
    r.Field("m_Baby", &Milk::m_Baby);
    r.Method("StartDrink", &Milk::StartDrink);
    r.Method("StopDrink", &Milk::StopDrink);
    r.Method("Rotate", &Milk::Rotate);
}

void Milk::OnTriggerEnter2D(Collider2D* c) {
    SootherSnapperHolder* mouth = MouthOf(c);
    if (!mouth) return;
    m_InTrigger = true;
    m_Baby = mouth->m_Baby;
    // The delayed call is not cancelled by StopDrink, so StartDrink checks m_InTrigger again: a
    // bottle that enters at 0 s and leaves for good at 0.2 s does nothing at 0.3 s.
    Invoke("StartDrink", kDrinkDelay);
}

void Milk::OnTriggerExit2D(Collider2D* c) {
    if (MouthOf(c) && m_InTrigger) StopDrink();
}

void Milk::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    if (m_InTrigger) StopDrink();
}

void Milk::StartDrink() {
    if (!m_InTrigger) return;
    Rotate(kDrinkAngle);
    if (Baby* b = m_Baby.Get()) b->PlayMouthAnimation(BabyEmotion::Eat);
}

void Milk::StopDrink() {
    Rotate(0);
    // The baby must be told before m_Baby is cleared below.
    if (Baby* b = m_Baby.Get()) b->PlayMouthAnimation(BabyEmotion::Idle);
    m_InTrigger = false;
    m_Baby = nullptr;
}

void Milk::Rotate(float angle) { TweenRotation::Begin(GetGameObject(), kTiltSeconds, Vector3{0, 0, angle}); }
