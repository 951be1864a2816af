#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

class Character;

// A reflex hammer: held onto a character it animates and the character looks surprised.
class Hammer : public InteractableObject {
public:
    engine::Ref<Character> m_Character;
    engine::Ref<engine::Animator> m_Animator;

    static void Reflect(engine::Reflector<Hammer>& r) { r.Base<InteractableObject>(); }
    void OnSceneStart() override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
