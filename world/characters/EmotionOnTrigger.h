#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "world/characters/Character.h"

namespace engine {
class Collider2D;
}

// A prop that makes a face react when it is brought to the head: the character's immediate expression
// (unless it is making a sound) and, with m_CloseEyes, its eyes shut while the prop stays there.
class EmotionOnTrigger : public engine::MonoBehaviour {
public:
    bool m_CloseEyes = false;
    ExpressionType m_Emotion = ExpressionType::Neutral;

    static void Reflect(engine::Reflector<EmotionOnTrigger>& r);

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
