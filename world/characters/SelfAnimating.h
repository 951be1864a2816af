#pragma once

#include "engine/core/Ref.h"
#include "world/characters/AnimatingMount.h"

namespace engine {
class Animator;
}

// A held prop with its own animation (a hoop): hung on the character's "Body1", its animator runs (and its
// "InHands" is set) only while a character holds it.
class SelfAnimating : public AnimatingMount {
public:
    bool m_LockAnimation = false;
    bool m_DisablinAnimator = true;
    engine::Ref<engine::Animator> m_Animator;

    static void Reflect(engine::Reflector<SelfAnimating>& r);

    void OnSceneStart() override;
    // Under the node "Body1" below t's parent; a missing node is a SceneError naming the path.
    void SetParent(engine::Transform* t) override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;
    void ResetVisual(CharacterTrigger* ct) override;
};
